#pragma once
// What alarm-wake serves, apart from the system it asks, so that the program and the tests hold it to the same
// rules: instants far enough ahead to matter, and callers that a desktop's user would be. Plain C++ without Qt,
// since the helper includes it.

#include <sys/types.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

namespace wake {

// An alarm timer due within two seconds makes a suspend fail, so a nearer instant is refused: a wake-up that close
// is not needed, as the computer is still awake or about to sleep.
constexpr long long kLeastSecondsAhead = 10;

// The uids of regular users, UID_MIN to UID_MAX as /etc/login.defs gives them.
struct UidRange {
    uid_t first = 1000;
    uid_t last = 60000;
};

// The range that the text of /etc/login.defs gives: its last UID_MIN and UID_MAX, each a number as the system's
// tools read it (decimal, 0x hexadecimal or 0 octal); the usual 1000 and 60000 where one is missing or not a uid.
inline UidRange regularUids(std::string_view loginDefs)
{
    UidRange range;
    constexpr std::string_view blank = " \t\r";
    while (!loginDefs.empty()) {
        const size_t lineEnd = loginDefs.find('\n');
        std::string_view line = loginDefs.substr(0, lineEnd);
        loginDefs.remove_prefix(lineEnd == std::string_view::npos ? loginDefs.size() : lineEnd + 1);
        line.remove_prefix(std::min(line.find_first_not_of(blank), line.size()));
        const std::string_view key = line.substr(0, line.find_first_of(blank));
        uid_t *bound = key == "UID_MIN" ? &range.first : key == "UID_MAX" ? &range.last : nullptr;
        if (!bound)
            continue;
        line.remove_prefix(key.size());
        line.remove_prefix(std::min(line.find_first_not_of(blank), line.size()));
        const std::string value(line.substr(0, line.find_first_of(blank)));
        char *end = nullptr;
        const unsigned long long number = std::strtoull(value.c_str(), &end, 0);
        // (uid_t)-1 is no uid: it stands for "unchanged" where a uid is set.
        if (!value.empty() && value[0] != '-' && *end == '\0' && number < uid_t(-1))
            *bound = uid_t(number);
    }
    return range;
}

// Why the caller is refused, or null when it is served: a regular user with an active session at this computer,
// as systemd grants the capability to wake it only to such users. The session is asked for (hasActiveLocalSession,
// given the uid) only for a regular user.
template <typename SessionCheck>
const char *callerRefusal(uid_t uid, UidRange regular, SessionCheck hasActiveLocalSession)
{
    if (uid < regular.first || uid > regular.last)
        return "not a regular user";
    if (!hasActiveLocalSession(uid))
        return "no active session at this computer";
    return nullptr;
}

} // namespace wake
