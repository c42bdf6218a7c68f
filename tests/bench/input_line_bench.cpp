// INPUT's line from standard input that is not a terminal: lines per second
// from a regular file (a block read, the offset put back behind the line)
// and from a pipe (a byte at a time), for lines of 6 bytes and of 80.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <unistd.h>

#include <string>

#include "rtlib/core.h"
#include "rtlib/input.h"

namespace {

std::string lines_of(int64_t width, int count) {
    std::string line(static_cast<size_t>(width) - 1, '7');
    line += '\n';
    std::string text;
    for (int i = 0; i < count; ++i) text += line;
    return text;
}

void BM_InputLineFromFile(benchmark::State& state) {
    const std::string text = lines_of(state.range(0), 10000);
    FILE* file = tmpfile();
    fwrite(text.data(), 1, text.size(), file);
    fflush(file);
    int fd = fileno(file);
    lseek(fd, 0, SEEK_SET);
    int32_t saved = stdin_handle;
    stdin_handle = fd;
    DynString line{};
    for (auto _ : state) {
        if (read_input_line(&line) == 0) {
            state.PauseTiming();
            lseek(fd, 0, SEEK_SET);
            state.ResumeTiming();
            read_input_line(&line);
        }
        benchmark::DoNotOptimize(line.length);
    }
    stdin_handle = saved;
    fclose(file);
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_InputLineFromFile)->Arg(6)->Arg(80);

void BM_InputLineFromPipe(benchmark::State& state) {
    // A pipe holds 64 KiB: refilled, untimed, whenever it runs dry.
    const std::string text = lines_of(state.range(0), static_cast<int>(32768 / state.range(0)));
    int ends[2];
    if (pipe(ends) != 0) {
        state.SkipWithError("no pipe");
        return;
    }
    int32_t saved = stdin_handle;
    stdin_handle = ends[0];
    DynString line{};
    int64_t left = 0;
    const int64_t per_fill = 32768 / state.range(0);
    for (auto _ : state) {
        if (left == 0) {
            state.PauseTiming();
            (void)!write(ends[1], text.data(), text.size());
            left = per_fill;
            state.ResumeTiming();
        }
        read_input_line(&line);
        --left;
        benchmark::DoNotOptimize(line.length);
    }
    stdin_handle = saved;
    close(ends[0]);
    close(ends[1]);
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_InputLineFromPipe)->Arg(6)->Arg(80);

}  // namespace
