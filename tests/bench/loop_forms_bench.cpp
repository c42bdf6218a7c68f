// The three FOR loop forms of looptime, 100 million passes each: processor
// time per pass, that time in reference cycles (time-stamp counter ticks)
// and, where the kernel lets a program count them, core cycles per pass. The program's
// texts claim the default-step integer loop fastest, the explicit STEP
// slower and the DOUBLE index much slower.
#include <benchmark/benchmark.h>
#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>
#include <x86intrin.h>

#include <cstdint>
#include <cstring>

#include "../examples/looptime/for_loops.h"

namespace {

constexpr double kPasses = 100000000.0;

// Core cycles of this thread through perf_event_open; unavailable in many
// virtual machines and containers, where the counter is simply left out.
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

// Processor time of this thread: the machine may be shared, and time spent
// waiting for a core is no part of a loop's cost.
double thread_seconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double wall_seconds() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <typename Loop>
void measure(benchmark::State& state, Loop loop) {
    CycleCounter cycles;
    double seconds = 0;
    double wall = 0;
    uint64_t ticks = 0;
    uint64_t core_cycles = 0;
    for (auto _ : state) {
        const uint64_t c0 = cycles.read();
        const uint64_t t0 = __rdtsc();
        const double w0 = wall_seconds();
        const double s0 = thread_seconds();
        loop();
        seconds += thread_seconds() - s0;
        wall += wall_seconds() - w0;
        ticks += __rdtsc() - t0;
        core_cycles += cycles.read() - c0;
    }
    const double passes = kPasses * static_cast<double>(state.iterations());
    state.counters["ns_per_pass"] = seconds * 1e9 / passes;
    // The counter ticks at a constant rate, also while the thread waits for
    // a core; its rate over the wall time turns the processor time into
    // reference cycles.
    const double tick_rate = static_cast<double>(ticks) / wall;
    state.counters["ref_cycles_per_pass"] = seconds * tick_rate / passes;
    if (cycles.available()) state.counters["cycles_per_pass"] = static_cast<double>(core_cycles) / passes;
}

// Step 1: integer index, default step.
void BM_IntegerIndexDefaultStep(benchmark::State& state) {
    int32_t i = 0;
    int32_t counter = 0;
    measure(state, [&] { for_integer_default_step(&i, &counter); });
    if (i != 100000001) state.SkipWithError("wrong number of passes");
}

// Step 2: integer index, explicit STEP 1.
void BM_IntegerIndexExplicitStep(benchmark::State& state) {
    int32_t i = 0;
    ForLoopRecord record{};
    measure(state, [&] { for_integer_with_step(&i, &record); });
    if (i != 100000001) state.SkipWithError("wrong number of passes");
}

// Step 3: DOUBLE index, default step.
void BM_DoubleIndexDefaultStep(benchmark::State& state) {
    double x = 0;
    ForLoopRecord record{};
    measure(state, [&] { for_double_index(&x, &record); });
    if (x != 100000001.0) state.SkipWithError("wrong number of passes");
}

// One loop of 100 million passes is one iteration.
BENCHMARK(BM_IntegerIndexDefaultStep)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntegerIndexExplicitStep)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DoubleIndexDefaultStep)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace
