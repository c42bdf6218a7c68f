// Shared by the benchmarks that convert pools of number texts.
#ifndef RTLIB_BENCH_TEXT_POOL_H
#define RTLIB_BENCH_TEXT_POOL_H

#include <cstddef>
#include <random>
#include <string>

namespace bench {

constexpr size_t kPoolSize = 4096;  // a power of two: index with a mask

// count random decimal digits
inline std::string digits(std::mt19937_64& random, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + random() % 10);
    return s;
}

}  // namespace bench

#endif
