// alarm-wake: holds the one timer that wakes the computer from suspend for the alarm, for the program that starts
// it. The package gives this file the capability CAP_WAKE_ALARM and nothing more (never setuid), so that the alarm
// program itself needs none; this helper is kept small enough to read in a minute.
//
// Every local account can run it, so it serves only whom systemd itself would give that capability: a caller whose
// real uid is a regular user's (UID_MIN to UID_MAX in /etc/login.defs) with an active session on a seat of this
// computer, not a remote one (logind, through sd-login). Any other caller is refused with one line on standard
// error (status 3) before a timer is made or any input read.
//
//   standard input:  one instant a line, decimal seconds since the epoch (1 to 253402300799, the end of year
//                    9999) and at least 10 seconds ahead, each in place of the one before; nothing else, no spaces
//                    or signs
//   standard output: the instant again, once the timer is set to it
//   end of input:    the program has ended or wants no wake-up: the timer goes with this process (status 0)
//   anything else:   the line is refused with a message on standard error and the helper ends, its timer with it
//                    (status 2), an instant less than 10 seconds ahead too: a timer that near makes a suspend
//                    fail; a timer that cannot be made or set, status 1
//
// Plain C++ without Qt: nothing is loaded that the timer does not need.

#include "platform/wake-helper/WakeRules.h"

#include <linux/capability.h>
#include <systemd/sd-login.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

constexpr long long kLatest = 253402300799;
const char *const kNotANumber = "not a number of seconds since the epoch (decimal digits alone)";

int refuse(unsigned long line, const char *why)
{
    std::fprintf(stderr, "alarm-wake: line %lu: %s\n", line, why);
    return 2;
}

int refuseCaller(uid_t uid, const char *why)
{
    std::fprintf(stderr,
                 "alarm-wake: serves only a regular user with an active session at this computer; uid %lu: %s\n",
                 static_cast<unsigned long>(uid), why);
    return 3;
}

int fail(const char *what)
{
    std::fprintf(stderr, "alarm-wake: %s: %s\n", what, std::strerror(errno));
    return 1;
}

// Setting the timer needs the capability too (the kernel asks at each setting): every other one that the helper
// was started with is given up before any input is read.
bool keepOnlyTheWakeCapability()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct kept[_LINUX_CAPABILITY_U32S_3]{};
    kept[CAP_TO_INDEX(CAP_WAKE_ALARM)].effective = kept[CAP_TO_INDEX(CAP_WAKE_ALARM)].permitted =
        CAP_TO_MASK(CAP_WAKE_ALARM);
    return ::syscall(SYS_capset, &header, kept) == 0 && ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0;
}

// The text of /etc/login.defs, or as much of it as any such file holds; empty where there is none.
std::string loginDefs()
{
    std::string text;
    if (std::FILE *file = std::fopen("/etc/login.defs", "re")) {
        char chunk[4096];
        for (size_t got; text.size() < 1 << 20 && (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
            text.append(chunk, got);
        std::fclose(file);
    }
    return text;
}

// Whether logind counts one of the user's sessions as active, on a seat and not remote: someone at this computer.
bool hasActiveLocalSession(uid_t uid)
{
    char **sessions = nullptr;
    const int count = sd_uid_get_sessions(uid, 1, &sessions);
    bool local = false;
    for (int i = 0; i < count; ++i) {
        char *seat = nullptr;
        if (sd_session_is_remote(sessions[i]) == 0 && sd_session_get_seat(sessions[i], &seat) >= 0)
            local = true;
        std::free(seat);
        std::free(sessions[i]);
    }
    std::free(sessions);
    return local;
}

} // namespace

int main(int argc, char **)
{
    if (argc != 1) {
        std::fprintf(stderr, "alarm-wake: takes no arguments; the alarm program starts it and writes to it\n");
        return 2;
    }
    // The real uid: the account that started the helper, whatever it was given to run with.
    const uid_t caller = ::getuid();
    if (const char *why = wake::callerRefusal(caller, wake::regularUids(loginDefs()), hasActiveLocalSession))
        return refuseCaller(caller, why);
    const int timer = ::timerfd_create(CLOCK_REALTIME_ALARM, TFD_CLOEXEC);
    if (timer < 0)
        return fail("cannot make a timer that wakes the computer");
    if (!keepOnlyTheWakeCapability())
        return fail("cannot give up its other capabilities");

    // Room for any line the program writes, and for most wrong ones to be told for what they are.
    char text[64];
    for (unsigned long line = 1; std::fgets(text, sizeof text, stdin); ++line) {
        size_t length = std::strlen(text); // up to a NUL byte, which no number holds
        const bool ended = length > 0 && text[length - 1] == '\n';
        if (ended)
            --length;
        else if (!std::feof(stdin))
            return refuse(line, length + 1 == sizeof text ? "longer than any instant" : kNotANumber);
        for (size_t i = 0; i < length; ++i)
            if (text[i] < '0' || text[i] > '9')
                return refuse(line, kNotANumber);
        if (!ended)
            return refuse(line, "does not end with a line end");
        if (length == 0)
            return refuse(line, "empty; a number of seconds since the epoch is wanted");
        long long seconds = 0;
        for (size_t i = 0; i < length && seconds <= kLatest; ++i)
            seconds = seconds * 10 + (text[i] - '0');
        if (seconds < 1 || seconds > kLatest)
            return refuse(line, "outside 1 to 253402300799 (the end of year 9999)");
        if (seconds < std::time(nullptr) + wake::kLeastSecondsAhead)
            return refuse(line, "less than 10 seconds ahead, too near to wake the computer for");
        itimerspec when{};
        when.it_value.tv_sec = time_t(seconds);
        if (::timerfd_settime(timer, TFD_TIMER_ABSTIME, &when, nullptr) != 0)
            return fail("cannot set the timer");
        if (std::printf("%lld\n", seconds) < 0 || std::fflush(stdout) != 0)
            return fail("cannot answer");
    }
    if (std::ferror(stdin))
        return fail("cannot read its input");
    return 0;
}
