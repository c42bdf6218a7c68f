// memstress's two loops, on the runtime's MEMORY object and on a plain
// std::vector<std::uint8_t> with memcpy. "Program" benchmarks draw the
// values and sizes with the runtime's generator as memstress does; "Stores"
// and "Loads" take them from pre-drawn tables, so that only the byte moves
// are measured. "WholeProgram" runs the memstress example itself, as built,
// and counts the processor time the process used.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "rtlib/core.h"
#include "rtlib/file_io.h"
#include "rtlib/memory_object.h"
#include "rtlib/random.h"

namespace {

// Times the same sequence of variable-width stores and loads on a DynString and on a byte vector,
// so each benchmark has a counterpart with equal work. The generator is global state: the table is
// drawn from kSeed in the order value, then size, and the Program loops reseed and draw in that
// same order. Because of this, the read loops can recompute what the stored bytes should be. The
// readers share one filled object and rewind its cursor on each pass. The optional last benchmark
// instead runs a separate process and reports the processor time it used.
constexpr int kValues = 200000;
constexpr int kSeed = 1000;

// Turns a draw from 0 to 3 into a width of 1, 2 or 4 bytes: 0 gives 1, 1 gives 2, 2 stays 2 and 3
// gives 4. Width 2 therefore comes from two of the four draws, and 3 never results.
int32_t draw_size() {
    int32_t size = rnd(3);
    return size != 2 ? size + 1 : size;
}

struct Draws {
    std::vector<int32_t> values, sizes;
};

// The table is built on the first call and kept. Building it reseeds the generator, so call this
// before a loop that depends on the generator's state, not inside it.
const Draws& draws() {
    static const Draws table = [] {
        Draws d;
        randomize(kSeed);
        for (int i = 0; i < kValues; ++i) {
            // The value must be drawn before its size, as in the Program loops. Swapping the two
            // would give other numbers from the same seed, and the Program reads would then report
            // mismatches.
            d.values.push_back(rnd(0xFFFFFF));
            d.sizes.push_back(draw_size());
        }
        return d;
    }();
    return table;
}

// Gives what a read of size bytes should return when the rest is zero. On a little-endian machine
// 0x123456 with size 2 becomes 0x3456. The size must not exceed 4, the width of low.
int32_t low_bytes(int32_t value, int32_t size) {
    int32_t low = 0;
    std::memcpy(&low, &value, static_cast<size_t>(size));
    return low;
}

// ---- the write loop -----------------------------------------------------------

void MemoryObjectProgramWrite(benchmark::State& state) {
    DynString m{};
    for (auto _ : state) {
        // Allocation sits inside the timed loop, as does the construction of the vector in
        // VectorProgramWrite.
        string_alloc(&m, MEMORY_INITIAL_SIZE);
        randomize(kSeed);
        for (int i = 0; i < kValues; ++i) {
            int32_t value = rnd(0xFFFFFF);
            int32_t size = draw_size();
            // Set again before each transfer, so the assignment is part of the measured program
            // loop; MemoryObjectStores leaves it out.
            current_stream = &m;
            stream_transfer(&m, &value, size, 1);
        }
        benchmark::DoNotOptimize(m.length);
    }
    string_release(&m);
}

void VectorProgramWrite(benchmark::State& state) {
    for (auto _ : state) {
        // A new vector for each iteration makes growth from empty, and the final release, part of
        // the time.
        std::vector<std::uint8_t> v;
        randomize(kSeed);
        for (int i = 0; i < kValues; ++i) {
            int32_t value = rnd(0xFFFFFF);
            int32_t size = draw_size();
            // The end is kept as an offset because resize may move the buffer, which would leave
            // an earlier pointer dangling.
            size_t at = v.size();
            v.resize(at + static_cast<size_t>(size));
            std::memcpy(v.data() + at, &value, static_cast<size_t>(size));
        }
        benchmark::DoNotOptimize(v.data());
    }
}

void MemoryObjectStores(benchmark::State& state) {
    const Draws& d = draws();
    DynString m{};
    for (auto _ : state) {
        string_alloc(&m, MEMORY_INITIAL_SIZE);
        for (int i = 0; i < kValues; ++i) {
            int32_t value = d.values[i];
            stream_transfer(&m, &value, d.sizes[i], 1);
        }
        benchmark::DoNotOptimize(m.length);
    }
    string_release(&m);
}

void VectorStores(benchmark::State& state) {
    // Fetched ahead of the timed loop, so that building the table on first use is not measured.
    const Draws& d = draws();
    for (auto _ : state) {
        std::vector<std::uint8_t> v;
        for (int i = 0; i < kValues; ++i) {
            int32_t value = d.values[i];
            size_t at = v.size();
            v.resize(at + static_cast<size_t>(d.sizes[i]));
            std::memcpy(v.data() + at, &value, static_cast<size_t>(d.sizes[i]));
        }
        benchmark::DoNotOptimize(v.data());
    }
}

// ---- the read loop ------------------------------------------------------------

DynString& filled_object() {
    static DynString m = [] {
        DynString filled{};
        string_alloc(&filled, MEMORY_INITIAL_SIZE);
        const Draws& d = draws();
        for (int i = 0; i < kValues; ++i) {
            int32_t value = d.values[i];
            stream_transfer(&filled, &value, d.sizes[i], 1);
        }
        return filled;
    }();
    return m;
}

// Copies the object's bytes, so the vector benchmarks read exactly the same data as the object
// benchmarks.
std::vector<std::uint8_t> filled_vector() {
    DynString& m = filled_object();
    return std::vector<std::uint8_t>(m.data, m.data + m.length);
}

void MemoryObjectProgramRead(benchmark::State& state) {
    DynString& m = filled_object();
    int64_t errors = 0;
    for (auto _ : state) {
        randomize(kSeed);
        // Back to the first byte: the reads pass no position, and an earlier pass or benchmark has
        // moved the cursor of the shared object.
        m.cursor = 0;
        for (int i = 0; i < kValues; ++i) {
            int32_t expected = rnd(0xFFFFFF);
            int32_t size = draw_size();
            if (size < 4) expected = low_bytes(expected, size);
            current_input_stream = &m;
            int32_t value = memory_read_value(&m, size, 0);
            // Mismatches are counted without leaving the loop, and the total is checked once after
            // timing.
            errors += value != expected;
        }
    }
    if (errors) state.SkipWithError("read back a different value");
}

void VectorProgramRead(benchmark::State& state) {
    const std::vector<std::uint8_t> v = filled_vector();
    int64_t errors = 0;
    for (auto _ : state) {
        randomize(kSeed);
        size_t at = 0;
        for (int i = 0; i < kValues; ++i) {
            int32_t expected = rnd(0xFFFFFF);
            int32_t size = draw_size();
            if (size < 4) expected = low_bytes(expected, size);
            // Starts at zero so that a 1- or 2-byte copy leaves the upper bytes clear, matching
            // low_bytes.
            int32_t value = 0;
            std::memcpy(&value, v.data() + at, static_cast<size_t>(size));
            at += static_cast<size_t>(size);
            errors += value != expected;
        }
    }
    if (errors) state.SkipWithError("read back a different value");
}

void MemoryObjectLoads(benchmark::State& state) {
    DynString& m = filled_object();
    const Draws& d = draws();
    for (auto _ : state) {
        m.cursor = 0;
        int64_t sum = 0;
        for (int i = 0; i < kValues; ++i) sum += memory_read_value(&m, d.sizes[i], 0);
        // Using the sum keeps the compiler from dropping the loads as unused.
        benchmark::DoNotOptimize(sum);
    }
}

void VectorLoads(benchmark::State& state) {
    const std::vector<std::uint8_t> v = filled_vector();
    const Draws& d = draws();
    for (auto _ : state) {
        size_t at = 0;
        int64_t sum = 0;
        for (int i = 0; i < kValues; ++i) {
            int32_t value = 0;
            std::memcpy(&value, v.data() + at, static_cast<size_t>(d.sizes[i]));
            at += static_cast<size_t>(d.sizes[i]);
            sum += value;
        }
        benchmark::DoNotOptimize(sum);
    }
}

// ---- the whole program, as built -----------------------------------------------
#ifdef MEMSTRESS_PROGRAM

// One run of the example with standard input and output on /dev/null (the
// end-of-program prompt then ends at once); its user and system time.
double program_seconds() {
    pid_t child = fork();
    if (child == 0) {
        int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        execl(MEMSTRESS_PROGRAM, "memstress", static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit skips the exit handlers and stdio buffers copied from
        // the parent, and the status 127 makes the parent return -1.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this child, where getrusage would add up all children waited for
    // so far.
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    // Joins whole seconds and microseconds: 1 s and 250000 us give 1.25.
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void WholeProgram(benchmark::State& state) {
    for (auto _ : state) {
        double seconds = program_seconds();
        if (seconds < 0) {
            state.SkipWithError("memstress did not run to its end");
            // SkipWithError does not leave the loop by itself, and a negative time must not reach
            // SetIterationTime.
            break;
        }
        state.SetIterationTime(seconds);
    }
}

// Manual time makes the library use the child's processor time in place of the time spent waiting
// for it.
BENCHMARK(WholeProgram)->UseManualTime()->Unit(benchmark::kMillisecond);
#endif
BENCHMARK(MemoryObjectProgramWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(VectorProgramWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryObjectStores)->Unit(benchmark::kMillisecond);
BENCHMARK(VectorStores)->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryObjectProgramRead)->Unit(benchmark::kMillisecond);
BENCHMARK(VectorProgramRead)->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryObjectLoads)->Unit(benchmark::kMillisecond);
BENCHMARK(VectorLoads)->Unit(benchmark::kMillisecond);

}  // namespace
