// watcher: starts a program and times, on the real clock, what a user would see and hear of it.
//
//   watcher startup TITLE -- PROGRAM [ARGS...]
//       Prints "first=MS until=MS": milliseconds from the program's exec to its first top-level window mapped,
//       and to its window titled TITLE mapped.
//
//   watcher ring TITLE FAKE_START FAKETIME_LIB -- PROGRAM [ARGS...]    < raw s16le stereo 44100 Hz from parec
//       Runs the program on a clock shifted by libfaketime so that its exec happens at FAKE_START
//       ("YYYY-MM-DD HH:MM:SS[.FRACTION]", local time), and times its ringing from the start of the next minute on that
//       clock. Prints "mapped=MS above=MS painted=MS onscreen=MS sound=MS": the window titled TITLE viewable,
//       its _NET_WM_STATE holding _NET_WM_STATE_ABOVE, its ringing state painted, all three at once, and the
//       first non-silent sample on stdin (the sound sink's monitor). A figure not seen is printed as "none".
//
// Times are taken as events arrive: the X server's map and property events wake the watcher at once; only
// the painting, which sends no event, is polled, every 2 ms. The program is ended with SIGTERM at the end.

#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

extern char **environ;

namespace {

// Alarm's main window at 96 DPI, in pixels of its X window (the menu bar takes the top 18): the background
// left of the controls, and the same spot on the faces of Set Alarm and Cancel Alarm. Ringing shows Cancel.
struct Spot {
    int x, y;
};
constexpr Spot kBackground{3, 60};
constexpr Spot kSetButtonFace{318, 62};
constexpr Spot kCancelButtonFace{318, 94};
constexpr uint32_t kGrey = 0xC0C0C0;

constexpr int kSampleRate = 44100;
constexpr int kBytesPerFrame = 4;     // s16le, two channels
constexpr int kSilenceThreshold = 33; // about -60 dBFS: the keepalive stream's silence is exact zeros
constexpr double kRingingWatch = 3.0; // seconds after the minute's start before giving up

double now()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
}

[[noreturn]] void fail(const std::string &why)
{
    std::fprintf(stderr, "watcher: %s\n", why.c_str());
    std::exit(2);
}

// The program under test. Its exec time is taken just before posix_spawn; it is ended when the watcher ends.
class Child {
public:
    Child(char **argv, const std::vector<std::string> &extraEnvironment)
    {
        std::vector<std::string> environment;
        for (char **entry = environ; *entry; ++entry) {
            const std::string text(*entry);
            const std::string name = text.substr(0, text.find('=') + 1);
            bool replaced = false;
            for (const std::string &extra : extraEnvironment)
                replaced = replaced || extra.compare(0, name.size(), name) == 0;
            if (!replaced)
                environment.push_back(text);
        }
        environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
        std::vector<char *> envp;
        for (std::string &entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);

        m_execTime = now();
        if (posix_spawnp(&m_pid, argv[0], nullptr, nullptr, argv, envp.data()) != 0)
            fail(std::string("cannot start ") + argv[0]);
    }
    ~Child()
    {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    double execTime() const { return m_execTime; }

private:
    pid_t m_pid = 0;
    double m_execTime = 0;
};

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;
template <typename Reply>
ReplyPtr<Reply> owned(Reply *reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

class Display {
public:
    Display()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            fail("cannot open the display");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        // Top-level windows (window manager frames and unmanaged windows) are mapped as children of the root.
        watch(m_root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
        m_clientList = atom("_NET_CLIENT_LIST");
        m_netWmName = atom("_NET_WM_NAME");
        m_netWmState = atom("_NET_WM_STATE");
        m_above = atom("_NET_WM_STATE_ABOVE");
    }
    ~Display() { xcb_disconnect(m_connection); }
    Display(const Display &) = delete;
    Display &operator=(const Display &) = delete;

    int fd() const { return xcb_get_file_descriptor(m_connection); }
    xcb_window_t root() const { return m_root; }

    void watch(xcb_window_t window, uint32_t mask)
    {
        xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }

    // The next event already received, or null; the caller frees it.
    xcb_generic_event_t *nextEvent() { return xcb_poll_for_event(m_connection); }

    std::string title(xcb_window_t window)
    {
        for (xcb_atom_t property : {m_netWmName, xcb_atom_t(XCB_ATOM_WM_NAME)}) {
            auto reply = owned(xcb_get_property_reply(
                m_connection, xcb_get_property(m_connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                nullptr));
            if (reply && reply->format == 8 && xcb_get_property_value_length(reply.get()) > 0)
                return std::string(static_cast<const char *>(xcb_get_property_value(reply.get())),
                                   xcb_get_property_value_length(reply.get()));
        }
        return {};
    }

    // Whether the window, or a window inside it (a client inside its window manager frame), has the title.
    bool holdsTitle(xcb_window_t window, const std::string &wanted, int depth = 2)
    {
        if (title(window) == wanted)
            return true;
        if (depth == 0)
            return false;
        auto tree = owned(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr));
        if (!tree)
            return false;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
            if (holdsTitle(children[i], wanted, depth - 1))
                return true;
        return false;
    }

    // The window manager's client with the title, or 0.
    xcb_window_t clientTitled(const std::string &wanted)
    {
        auto reply = owned(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, m_root, m_clientList, XCB_ATOM_WINDOW, 0, 1024), nullptr));
        if (!reply)
            return 0;
        const auto *clients = static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_window_t));
        for (int i = 0; i < count; ++i)
            if (title(clients[i]) == wanted)
                return clients[i];
        return 0;
    }

    bool isViewable(xcb_window_t window)
    {
        auto reply = owned(
            xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
        return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    bool isAbove(xcb_window_t window)
    {
        auto reply = owned(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, m_netWmState, XCB_ATOM_ATOM, 0, 64), nullptr));
        if (!reply)
            return false;
        const auto *states = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
        for (int i = 0; i < count; ++i)
            if (states[i] == m_above)
                return true;
        return false;
    }

    // The colour on screen at a point of a viewable window, as 0xRRGGBB.
    std::optional<uint32_t> pixel(xcb_window_t window, Spot spot)
    {
        auto reply = owned(xcb_get_image_reply(
            m_connection,
            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, int16_t(spot.x), int16_t(spot.y), 1, 1, ~0u),
            nullptr));
        if (!reply || xcb_get_image_data_length(reply.get()) < 3)
            return std::nullopt;
        const uint8_t *bgr = xcb_get_image_data(reply.get());
        return uint32_t(bgr[2]) << 16 | uint32_t(bgr[1]) << 8 | bgr[0];
    }

private:
    xcb_atom_t atom(const char *name)
    {
        auto reply = owned(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr));
        if (!reply)
            fail(std::string("no atom ") + name);
        return reply->atom;
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_clientList = 0, m_netWmName = 0, m_netWmState = 0, m_above = 0;
};

// Waits until the X connection or, when given, another descriptor has something, or the timeout passes.
void waitForInput(const Display &display, int otherFd, int timeoutMs)
{
    pollfd fds[2] = {{display.fd(), POLLIN, 0}, {otherFd, POLLIN, 0}};
    poll(fds, otherFd >= 0 ? 2 : 1, timeoutMs);
}

bool isMapNotify(const xcb_generic_event_t *event)
{
    return (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
}

std::string milliseconds(double seconds)
{
    if (std::isnan(seconds))
        return "none";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds * 1000);
    return text;
}

int timeStartUp(const std::string &title, char **program)
{
    Display display;
    Child child(program, {});
    const double execTime = child.execTime();
    const double deadline = execTime + 30;
    double firstMap = NAN;
    while (now() < deadline) {
        waitForInput(display, -1, 100);
        while (xcb_generic_event_t *event = display.nextEvent()) {
            const double arrival = now();
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            const bool topLevelMapped = isMapNotify(event) && map->event == display.root();
            const bool wanted = topLevelMapped && display.holdsTitle(map->window, title);
            std::free(event);
            if (!topLevelMapped)
                continue;
            if (std::isnan(firstMap))
                firstMap = arrival - execTime;
            if (wanted) {
                std::printf("first=%s until=%s\n", milliseconds(firstMap).c_str(),
                            milliseconds(arrival - execTime).c_str());
                return 0;
            }
        }
    }
    std::fprintf(stderr, "watcher: no window titled %s was mapped\n", title.c_str());
    return 1; // and the program is ended on the way out
}

// When each frame of the sound sink's monitor reached the sink, from the times its bytes arrived: frame n
// reached it at origin + n / rate, where origin is the latest that every arrival allows (a frame cannot arrive
// before it was played), so no time comes out too early.
class MonitorClock {
public:
    explicit MonitorClock(int fd) : m_fd(fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

    void readAvailable()
    {
        char buffer[65536];
        ssize_t count;
        while ((count = read(m_fd, buffer, sizeof buffer)) > 0) {
            const double arrival = now();
            m_pending.append(buffer, size_t(count));
            const size_t frames = m_pending.size() / kBytesPerFrame;
            for (size_t i = 0; i < frames && m_firstSound < 0; ++i) {
                int16_t samples[2];
                std::memcpy(samples, m_pending.data() + i * kBytesPerFrame, sizeof samples);
                if (std::abs(samples[0]) > kSilenceThreshold || std::abs(samples[1]) > kSilenceThreshold)
                    m_firstSound = m_frames + long(i);
            }
            m_pending.erase(0, frames * kBytesPerFrame);
            m_frames += long(frames);
            m_origin = std::min(m_origin, arrival - double(m_frames) / kSampleRate);
        }
    }

    bool heardSound() const { return m_firstSound >= 0; }
    double firstSoundTime() const { return heardSound() ? m_origin + double(m_firstSound) / kSampleRate : NAN; }

private:
    int m_fd;
    std::string m_pending;
    long m_frames = 0;
    long m_firstSound = -1;
    double m_origin = std::numeric_limits<double>::infinity();
};

bool showsRinging(Display &display, xcb_window_t window)
{
    const auto background = display.pixel(window, kBackground);
    const auto setFace = display.pixel(window, kSetButtonFace);
    const auto cancelFace = display.pixel(window, kCancelButtonFace);
    return background == kGrey && setFace && setFace != kGrey && cancelFace == setFace;
}

int timeRinging(const std::string &title, const std::string &fakeStart, const std::string &fakeTimeLib, char **program)
{
    tm fakeStartTm{};
    fakeStartTm.tm_isdst = -1;
    const char *fraction = strptime(fakeStart.c_str(), "%Y-%m-%d %H:%M:%S", &fakeStartTm);
    if (!fraction || (*fraction && *fraction != '.'))
        fail("FAKE_START is not YYYY-MM-DD HH:MM:SS[.FRACTION]: " + fakeStart);
    tm nextMinuteTm = fakeStartTm;
    const double fakeStartEpoch = double(mktime(&fakeStartTm)) + (*fraction ? std::atof(fraction) : 0.0);
    nextMinuteTm.tm_sec = 0;
    nextMinuteTm.tm_min += 1;
    nextMinuteTm.tm_isdst = -1;
    const time_t fakeMinuteEpoch = mktime(&nextMinuteTm);

    Display display;
    MonitorClock monitor(STDIN_FILENO);
    // The program's clock is the real one plus this offset, which puts its exec at FAKE_START to within the
    // microseconds posix_spawn takes. The minute starts when the real clock plus the offset reaches it.
    const double offset = fakeStartEpoch - now();
    char fakeTime[64];
    std::snprintf(fakeTime, sizeof fakeTime, "FAKETIME=%+.6f", offset);
    // The monotonic clock stays real, as on a desktop, where it bears no relation to the wall clock: faked, it
    // would equal the wall clock, and Qt, which aligns coarse timers to round monotonic times, would tick the
    // time check at each whole second of the faked clock, just as the minute starts.
    const Child child(program, {"LD_PRELOAD=" + fakeTimeLib, fakeTime, "FAKETIME_DONT_FAKE_MONOTONIC=1"});
    const double minuteStart = double(fakeMinuteEpoch) - offset;

    xcb_window_t window = 0;
    double mapped = NAN, above = NAN, painted = NAN;
    while (now() < minuteStart + kRingingWatch) {
        const bool polling = !std::isnan(mapped) && std::isnan(painted);
        waitForInput(display, STDIN_FILENO, polling ? 2 : 50);
        const double moment = now();
        monitor.readAvailable();
        while (xcb_generic_event_t *event = display.nextEvent())
            std::free(event); // any event may be the change looked for: the states are read below
        if (!window && (window = display.clientTitled(title)))
            display.watch(window, XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE);
        if (!window)
            continue;
        if (std::isnan(mapped) && display.isViewable(window))
            mapped = moment;
        if (std::isnan(above) && display.isAbove(window))
            above = moment;
        if (!std::isnan(mapped) && std::isnan(painted) && showsRinging(display, window))
            painted = moment;
        // A little more of the monitor after the sound pins its clock down better.
        if (!std::isnan(painted) && !std::isnan(above) && monitor.heardSound() &&
            moment > monitor.firstSoundTime() + 0.3)
            break;
    }
    const double onScreen = std::isnan(mapped + above + painted) ? NAN : std::max({mapped, above, painted});
    std::printf("mapped=%s above=%s painted=%s onscreen=%s sound=%s\n", milliseconds(mapped - minuteStart).c_str(),
                milliseconds(above - minuteStart).c_str(), milliseconds(painted - minuteStart).c_str(),
                milliseconds(onScreen - minuteStart).c_str(),
                milliseconds(monitor.firstSoundTime() - minuteStart).c_str());
    return 0;
}

[[noreturn]] void usage()
{
    std::fprintf(stderr, "usage: watcher startup TITLE -- PROGRAM [ARGS...]\n"
                         "       watcher ring TITLE FAKE_START FAKETIME_LIB -- PROGRAM [ARGS...] < monitor.raw\n");
    std::exit(2);
}

} // namespace

int main(int argc, char *argv[])
{
    int separator = 1;
    while (separator < argc && std::strcmp(argv[separator], "--") != 0)
        ++separator;
    if (separator >= argc - 1)
        usage();
    char **program = argv + separator + 1;
    const std::vector<std::string> args(argv + 1, argv + separator);
    if (args.size() == 2 && args[0] == "startup")
        return timeStartUp(args[1], program);
    if (args.size() == 4 && args[0] == "ring")
        return timeRinging(args[1], args[2], args[3], program);
    usage();
}
