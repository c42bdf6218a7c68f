// The three FOR loop forms of looptime, 100 million passes each, as qxc
// compiles them: each run starts the compiled loop_forms program for one
// form and takes the processor time the kernel charged to it, less the
// time of a run that makes no loop (the start-up). Reported per pass: that
// time, the same in reference cycles (time-stamp counter ticks) and, where
// the kernel lets a program count them, core cycles. The program's texts
// claim the default-step integer loop fastest, the explicit STEP slower and
// the DOUBLE index much slower.
#include <benchmark/benchmark.h>
#include <linux/perf_event.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <x86intrin.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr double kPasses = 100000000.0;

// Core cycles of this process and the children it starts after the
// counter is opened, through perf_event_open; unavailable in many virtual
// machines and containers, where the counter is simply left out.
class CycleCounter {
public:
    CycleCounter() {
        perf_event_attr attr;
        std::memset(&attr, 0, sizeof attr);
        attr.type = PERF_TYPE_HARDWARE;
        attr.size = sizeof attr;
        attr.config = PERF_COUNT_HW_CPU_CYCLES;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        attr.inherit = 1;
        fd_ = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
        // Opened, but a counter that cannot be scheduled reads nothing.
        if (fd_ >= 0 && read() == UINT64_MAX) close_counter();
    }
    ~CycleCounter() { close_counter(); }
    bool available() const { return fd_ >= 0; }
    uint64_t read() const {
        uint64_t value = UINT64_MAX;
        if (fd_ < 0 || ::read(fd_, &value, sizeof value) != sizeof value) return UINT64_MAX;
        return value;
    }

private:
    void close_counter() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }
    int fd_ = -1;
};

double wall_seconds() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Run {
    bool ok = false;
    std::string output;
    double seconds = 0;  // processor time, user and system
};

// Runs the compiled program for one form (0: no loop) and waits for it.
Run run_form(const char* form) {
    Run run;
    int out[2];
    if (pipe(out) != 0) return run;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        execl(LOOP_FORMS_PROGRAM, LOOP_FORMS_PROGRAM, form, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    char buffer[256];
    ssize_t n;
    while ((n = ::read(out[0], buffer, sizeof buffer)) > 0) run.output.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    if (pid < 0) return run;
    // Once it has ended but before it is reaped, the scheduler's own count
    // of the nanoseconds it ran can still be read; the rusage times are
    // counted in clock ticks, too coarse for a loop of a few tens of
    // milliseconds.
    siginfo_t info{};
    if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0) return run;
    unsigned long long ran_ns = 0;
    const std::string schedstat = "/proc/" + std::to_string(pid) + "/schedstat";
    if (FILE* f = std::fopen(schedstat.c_str(), "r")) {
        if (std::fscanf(f, "%llu", &ran_ns) != 1) ran_ns = 0;
        std::fclose(f);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    run.seconds = ran_ns ? static_cast<double>(ran_ns) * 1e-9 : seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// The start-up alone: the least of a few runs without a loop.
double startup_seconds() {
    static const double seconds = [] {
        double least = 1e9;
        for (int i = 0; i < 5; ++i) least = std::min(least, run_form("0").seconds);
        return least;
    }();
    return seconds;
}

void measure(benchmark::State& state, const char* form) {
    const double startup = startup_seconds();
    CycleCounter cycles;
    double seconds = 0;
    double wall = 0;
    uint64_t ticks = 0;
    uint64_t core_cycles = 0;
    for (auto _ : state) {
        const uint64_t c0 = cycles.read();
        const uint64_t t0 = __rdtsc();
        const double w0 = wall_seconds();
        const Run run = run_form(form);
        wall += wall_seconds() - w0;
        ticks += __rdtsc() - t0;
        core_cycles += cycles.read() - c0;
        if (!run.ok || run.output != "100000001\r\n") {
            state.SkipWithError(("the compiled loop did not make its passes: " + run.output).c_str());
            return;
        }
        seconds += run.seconds - startup;
        state.SetIterationTime(run.seconds - startup);
    }
    const double passes = kPasses * static_cast<double>(state.iterations());
    state.counters["ns_per_pass"] = seconds * 1e9 / passes;
    // The counter ticks at a constant rate, also while the program waits for
    // a core; its rate over the wall time turns the processor time into
    // reference cycles.
    const double tick_rate = static_cast<double>(ticks) / wall;
    state.counters["ref_cycles_per_pass"] = seconds * tick_rate / passes;
    if (cycles.available()) state.counters["cycles_per_pass"] = static_cast<double>(core_cycles) / passes;
}

// FOR i = 1 TO 100000000: NEXT with an INTEGER i.
void BM_IntegerIndexDefaultStep(benchmark::State& state) { measure(state, "1"); }

// FOR i = 1 TO 100000000 STEP 1: NEXT.
void BM_IntegerIndexExplicitStep(benchmark::State& state) { measure(state, "2"); }

// FOR x = 1 TO 100000000: NEXT with a DOUBLE x.
void BM_DoubleIndexDefaultStep(benchmark::State& state) { measure(state, "3"); }

// One run of 100 million passes is one iteration.
BENCHMARK(BM_IntegerIndexDefaultStep)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntegerIndexExplicitStep)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoubleIndexDefaultStep)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
