// Start-up of a program beside the least window of its toolkit, measured from outside: each run
// forks and execs a probe, times from exec to the MapNotify of its first top-level window on the
// X server, reads the process's resident memory and processor time at that moment, and kills it,
// so that neither the first paint nor the teardown is counted. The kinds of run (the least
// window, the program, the least window holding the main window's controls as bare controls)
// take turns, so that a change in the machine's load touches all alike.
// By default the probe is the Qt one beside this program (start_up_probe.cpp), on an X server
// without a window manager (a manager reparents the windows and adds its own work):
//   xvfb-run -a -s "-screen 0 1024x768x24" build/bench/start_up_bench [runs of each, default 40]
// Given a command, each run execs that command with the kind as its last argument; under a
// window manager the window seen mapped is then the manager's frame, mapped as the program's
// own is (tools/win32-start-up-bench runs the Windows probe so, under wine64 with openbox):
//   start_up_bench RUNS COMMAND [ARGUMENTS...]

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double milliseconds;
    long residentKiB;
    double cpuMilliseconds;
};

// The processor time all threads of a process have had, from the scheduler's nanosecond counts
// in /proc: unlike the time from outside, it hardly moves with the machine's load.
double cpuMilliseconds(pid_t pid) {
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    double nanoseconds = 0;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double running = 0;
        if (schedstat >> running)
            nanoseconds += running;
    }
    return nanoseconds / 1e6;
}

// The resident set of a process, from /proc; -1 when it cannot be read.
long residentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = -1;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

class Display {
  public:
    Display() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_)) {
            std::fprintf(stderr, "start_up_bench: no X server (run it under xvfb-run)\n");
            std::exit(2);
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    Display(const Display&) = delete;
    ~Display() { xcb_disconnect(connection_); }

    // Waits for a top-level window of the process pid that is not override-redirect (not a
    // tooltip or a menu) to be mapped: the program's own, or a window manager's frame holding it,
    // known by the _NET_WM_PID that both Qt and wine set. Returns when the map was seen; none if
    // the connection breaks or the process ends first.
    std::optional<Clock::time_point> waitForMappedWindow(pid_t pid) {
        while (xcb_generic_event_t* event = nextEvent(pid)) {
            const Clock::time_point seen = Clock::now();
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            const bool mapped =
                (event->response_type & 0x7F) == XCB_MAP_NOTIFY && !map->override_redirect;
            const xcb_window_t window = mapped ? map->window : xcb_window_t{XCB_WINDOW_NONE};
            std::free(event);
            if (mapped && (ownedBy(window, pid) || childOwnedBy(window, pid)))
                return seen;
        }
        return std::nullopt;
    }

  private:
    // The next event; nullptr once the connection breaks or the process pid has ended.
    xcb_generic_event_t* nextEvent(pid_t pid) {
        pollfd connection{xcb_get_file_descriptor(connection_), POLLIN, 0};
        while (!xcb_connection_has_error(connection_)) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
                return event;
            if (waitpid(pid, nullptr, WNOHANG) != 0)
                return nullptr;
            poll(&connection, 1, 100);  // woken by the event; the timeout only notices an end
        }
        return nullptr;
    }

    bool ownedBy(xcb_window_t window, pid_t pid) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_,
            xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        const bool owned = reply != nullptr && xcb_get_property_value_length(reply) == 4 &&
                           *static_cast<const std::uint32_t*>(xcb_get_property_value(reply)) ==
                               static_cast<std::uint32_t>(pid);
        std::free(reply);
        return owned;
    }

    bool childOwnedBy(xcb_window_t window, pid_t pid) {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr);
        if (tree == nullptr)
            return false;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        const int count = xcb_query_tree_children_length(tree);
        bool owned = false;
        for (int n = 0; n < count && !owned; ++n) owned = ownedBy(children[n], pid);
        std::free(tree);
        return owned;
    }

    xcb_atom_t internAtom(std::string_view name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_,
            xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr);
        const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return atom;
    }

  private:
    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_atom_t pidAtom_ = internAtom("_NET_WM_PID");
};

// Runs command (a program and its arguments) with kind added as its last argument.
Sample measure(Display& display, const std::vector<const char*>& command, const char* kind) {
    std::vector<char*> arguments;
    for (const char* argument : command) arguments.push_back(const_cast<char*>(argument));
    arguments.push_back(const_cast<char*>(kind));
    arguments.push_back(nullptr);
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    const std::optional<Clock::time_point> mapped =
        child < 0 ? std::nullopt : display.waitForMappedWindow(child);
    if (!mapped) {
        std::fprintf(stderr, "start_up_bench: %s %s did not map a window\n", command[0], kind);
        std::exit(1);
    }
    const double elapsed = std::chrono::duration<double, std::milli>(*mapped - start).count();
    const long resident = residentKiB(child);
    const double cpu = cpuMilliseconds(child);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return {elapsed, resident, cpu};
}

template <typename Member>
double median(std::vector<Sample> samples, Member member) {
    std::sort(samples.begin(), samples.end(),
              [member](const Sample& a, const Sample& b) { return a.*member < b.*member; });
    const std::size_t middle = samples.size() / 2;
    const double upper = static_cast<double>(samples[middle].*member);
    if (samples.size() % 2 != 0)
        return upper;
    return (static_cast<double>(samples[middle - 1].*member) + upper) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 40;
    if (runs < 1) {
        std::fprintf(stderr,
                     "usage: start_up_bench [runs of each, at least 1 [command [arguments]]]\n");
        return 2;
    }
    // The Qt probe lies beside this program.
    std::string probe = argv[0];
    probe = probe.substr(0, probe.find_last_of('/') + 1) + "start_up_probe";
    std::vector<const char*> command{probe.c_str()};
    if (argc > 2)
        command.assign(argv + 2, argv + argc);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // Qt warns at every start without one, as under xvfb-run as root.
    char runtimeDir[] = "/tmp/start_up_bench.XXXXXX";
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr && mkdtemp(runtimeDir) != nullptr)
        setenv("XDG_RUNTIME_DIR", runtimeDir, 1);

    // The least window is the baseline; the bare controls show the share of the extra time that
    // the controls themselves take.
    struct Kind {
        const char* argument;
        const char* label;
        std::vector<Sample> samples;
    };
    std::array<Kind, 3> kinds{
        {{"least", "least window", {}}, {"program", "program", {}}, {"bare", "bare controls", {}}}};
    Display display;
    for (Kind& kind : kinds) measure(display, command, kind.argument);  // warms the caches
    for (int n = 0; n < runs; ++n)
        for (Kind& kind : kinds)
            kind.samples.push_back(measure(display, command, kind.argument));

    const double leastMs = median(kinds[0].samples, &Sample::milliseconds);
    const double leastKiB = median(kinds[0].samples, &Sample::residentKiB);
    const double leastCpuMs = median(kinds[0].samples, &Sample::cpuMilliseconds);
    std::printf("runs of each: %d (alternating); medians, and ratios to the least window\n", runs);
    std::printf("%-14s %25s %26s %28s\n", "", "time to mapped window", "processor time then",
                "resident memory then");
    for (const Kind& kind : kinds) {
        const double ms = median(kind.samples, &Sample::milliseconds);
        const double cpuMs = median(kind.samples, &Sample::cpuMilliseconds);
        const double kib = median(kind.samples, &Sample::residentKiB);
        std::printf("%-14s %9.1f ms, ratio %.3f %9.1f ms, ratio %.3f %11.0f KiB, ratio %.3f\n",
                    kind.label, ms, ms / leastMs, cpuMs, cpuMs / leastCpuMs, kib, kib / leastKiB);
    }
    if (std::getenv("XDG_RUNTIME_DIR") == std::string_view(runtimeDir))
        rmdir(runtimeDir);
}
