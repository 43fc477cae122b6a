/*
 * Probes the session bus named in the environment before the toolkit connects to it, and disables
 * it for this process when it accepts a connection but stays silent. The address list is walked
 * from left to right; each entry is parsed, connected to and sent the opening of a D-Bus
 * handshake. The three-way result steers the walk: a definite yes or no ends it, while an entry
 * that cannot be judged passes the turn to the next. The environment must be changed before the
 * toolkit reads it.
 */
#include "session_bus.h"

#include <QtGlobal>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace bitconv {
namespace {

// The value of `key` in one "unix:key=value,key=value" address, with its
// %-escapes decoded; empty when the address has no such key.
std::string AddressValue(std::string_view address, std::string_view key)
{
    // For "unix:path=/tmp/a%20b,guid=12" and the key "path", the pairs start at "path=" and the
    // result is "/tmp/a b".
    std::string_view pairs = address.substr(address.find(':') + 1);
    while (!pairs.empty()) {
        const std::size_t comma = pairs.find(',');
        const std::string_view pair = pairs.substr(0, comma);
        if (pair.size() > key.size() && pair.substr(0, key.size()) == key && pair[key.size()] == '=') {
            std::string value;
            for (std::size_t i = key.size() + 1; i < pair.size(); ++i) {
                unsigned char escaped = 0;
                const char* hex = pair.data() + i + 1;
                // Both hex digits must lie inside this pair; a "%" without two valid ones is kept
                // as it stands.
                if (pair[i] == '%' && i + 2 < pair.size() &&
                    std::from_chars(hex, hex + 2, escaped, 16).ptr == hex + 2) {
                    value.push_back(static_cast<char>(escaped));
                    i += 2;
                } else {
                    value.push_back(pair[i]);
                }
            }
            return value;
        }
        pairs.remove_prefix(comma == std::string_view::npos ? pairs.size() : comma + 1);
    }
    return {};
}

enum class Answer { Yes, No, CannotTell };

// Opens the socket of a unix address and begins the D-Bus handshake.
Answer Answers(std::string_view address, int timeoutMs)
{
    if (address.substr(0, 5) != "unix:") return Answer::CannotTell;
    sockaddr_un where = {};
    where.sun_family = AF_UNIX;
    std::string path = AddressValue(address, "path");
    socklen_t length = 0;
    if (!path.empty()) {
        // The ">=" leaves room for the terminating NUL, which the length below counts.
        if (path.size() >= sizeof where.sun_path) return Answer::CannotTell;
        std::memcpy(where.sun_path, path.data(), path.size());
        length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
    } else if (!(path = AddressValue(address, "abstract")).empty()) {
        if (path.size() + 1 >= sizeof where.sun_path) return Answer::CannotTell;
        std::memcpy(where.sun_path + 1, path.data(), path.size()); // a leading NUL: abstract
        // Every byte within the length belongs to an abstract name, so a trailing NUL must not be
        // counted.
        length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
    } else {
        return Answer::CannotTell;
    }

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return Answer::CannotTell;
    // Stays No when the connection is made but the request is not sent whole, or the wait runs
    // out.
    Answer answer = Answer::No;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&where), length) == 0) {
        // A NUL byte, then a request to authenticate as this user.
        char uid[16];
        std::snprintf(uid, sizeof uid, "%u", static_cast<unsigned>(::getuid()));
        std::string request(1, '\0');
        request += "AUTH EXTERNAL ";
        // The handshake wants the decimal user id as the hex of its ASCII digits: 1000 is sent as
        // "31303030".
        for (const char* c = uid; *c; ++c) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(*c));
            request += hex;
        }
        request += "\r\n";
        pollfd reply = {fd, POLLIN, 0};
        if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size()) &&
            ::poll(&reply, 1, timeoutMs) > 0)
            answer = Answer::Yes; // any answer, or a hang-up: the daemon is alive
    } else {
        answer = Answer::CannotTell; // refused or missing: the toolkit says so itself
    }
    ::close(fd);
    return answer;
}

} // namespace

void SkipSessionBusThatDoesNotAnswer(int timeoutMs)
{
    const char* addresses = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!addresses || !*addresses) return;
    std::string_view all(addresses);
    // The first address that can be probed decides.
    while (!all.empty()) {
        const std::size_t end = all.find(';');
        const Answer answer = Answers(all.substr(0, end), timeoutMs);
        if (answer == Answer::Yes) return;
        if (answer == Answer::No) {
            std::fprintf(stderr, "bitconv: szyna sesji D-Bus nie odpowiada; działam bez niej\n");
            ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
            return;
        }
        // Reached only for an entry that could not be judged; if it was the last, the variable
        // stays untouched.
        if (end == std::string_view::npos) break;
        all.remove_prefix(end + 1);
    }
}

} // namespace bitconv
