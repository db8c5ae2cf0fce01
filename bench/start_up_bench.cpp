// Start-up of the program beside the least Qt Widgets window, measured from outside: each run
// forks and execs start_up_probe, times from exec to the MapNotify of its first top-level window
// on the X server, reads the process's resident memory and processor time at that moment, and
// kills it, so that neither the first paint nor the teardown is counted. The kinds of run (the
// least window, the program, the least window holding the main window's controls as bare
// widgets) take turns, so that a change in the machine's load touches all alike. Needs an X
// server without a window manager (a manager reparents the windows and adds its own work):
//   xvfb-run -a -s "-screen 0 1024x768x24" build/bench/start_up_bench [runs of each, default 40]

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

    // Waits for a top-level window that is not override-redirect (not a tooltip or a menu) to be
    // mapped; false if the connection breaks.
    bool waitForMappedWindow() {
        while (xcb_generic_event_t* event = xcb_wait_for_event(connection_)) {
            const bool mapped =
                (event->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
            std::free(event);
            if (mapped)
                return true;
        }
        return false;
    }

  private:
    xcb_connection_t* connection_;
    xcb_window_t root_;
};

Sample measure(Display& display, const char* probe, const char* kind) {
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(probe, probe, kind, static_cast<char*>(nullptr));
        _exit(127);
    }
    if (child < 0 || !display.waitForMappedWindow()) {
        std::fprintf(stderr, "start_up_bench: %s %s did not map a window\n", probe, kind);
        std::exit(1);
    }
    const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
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
        std::fprintf(stderr, "usage: start_up_bench [runs of each, at least 1]\n");
        return 2;
    }
    // The probe lies beside this program.
    std::string probe = argv[0];
    probe = probe.substr(0, probe.find_last_of('/') + 1) + "start_up_probe";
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
    for (Kind& kind : kinds) measure(display, probe.c_str(), kind.argument);  // warms the caches
    for (int n = 0; n < runs; ++n)
        for (Kind& kind : kinds)
            kind.samples.push_back(measure(display, probe.c_str(), kind.argument));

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
