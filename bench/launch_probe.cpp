// Starts a program on the X display and times it from outside: from exec to
// the mapping of its first top-level window, and to the first drawing into
// that window (seen through the DAMAGE extension). Then reads its resident
// memory and ends it. Prints: map_ms paint_ms vmrss_kb vmhwm_kb
//
// Run without a window manager, so that the program's windows are children
// of the root window. Usage: launch_probe PROGRAM [ARG...]
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long StatusKilobytes(pid_t pid, const std::string& field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    return -1;
}

[[noreturn]] void Die(const char* message)
{
    std::fprintf(stderr, "launch_probe: %s\n", message);
    std::exit(2);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) Die("usage: launch_probe PROGRAM [ARG...]");
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) Die("cannot connect to the X display");
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present) Die("no DAMAGE extension");
    free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(x);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) Die("fork failed");
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    // Each new top-level window gets a damage watch before anything can be
    // drawn into it; the first one mapped is the program's window.
    std::set<xcb_window_t> watched;
    xcb_window_t mapped = XCB_NONE;
    double mapMs = -1, paintMs = -1;
    while (paintMs < 0) {
        xcb_generic_event_t* event = xcb_wait_for_event(x);
        if (!event) Die("X connection lost");
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto window = reinterpret_cast<xcb_create_notify_event_t*>(event)->window;
            xcb_damage_create(x, xcb_generate_id(x), window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            watched.insert(window);
            xcb_flush(x);
        } else if (type == XCB_MAP_NOTIFY && mapped == XCB_NONE) {
            const auto window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            if (watched.count(window)) {
                mapped = window;
                mapMs = MillisecondsSince(start);
            }
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            if (reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable == mapped && mapped != XCB_NONE)
                paintMs = MillisecondsSince(start);
        }
        free(event);
    }

    // Let the first frame finish before reading the memory it took.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const long rss = StatusKilobytes(pid, "VmRSS"), hwm = StatusKilobytes(pid, "VmHWM");
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(x);
    std::printf("%.2f %.2f %ld %ld\n", mapMs, paintMs, rss, hwm);
    return 0;
}
