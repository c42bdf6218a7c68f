// fill_bytes and copy_bytes touch exactly the bytes they are asked to.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "rtlib/core.h"

namespace {

// Checks fill_bytes and copy_bytes by surrounding the target with guard bytes and comparing the
// whole buffer afterwards, so a write too short, too long or misplaced shows up. The overlap test
// has no guards and compares with a saved copy instead.
constexpr unsigned char kGuard = 0xEE;

TEST(FillBytes, WritesExactlyCountCopiesOfTheLowByte) {
    for (uint32_t count : {0u, 1u, 3u, 4u, 31u, 32u, 37u, 64u, 100u}) {
        std::vector<unsigned char> buffer(count + 16, kGuard);
        // Only the low byte of the value counts: 0x1234 fills with 0x34. Eight guard bytes lie on
        // either side.
        fill_bytes(buffer.data() + 8, count, 0x1234);
        for (uint32_t i = 0; i < buffer.size(); ++i) {
            bool inside = i >= 8 && i < 8 + count;
            ASSERT_EQ(buffer[i], inside ? 0x34 : kGuard) << "count " << count << " byte " << i;
        }
    }
}

TEST(CopyBytes, CopiesExactlyCountBytesFrontToBack) {
    for (uint32_t count : {0u, 1u, 3u, 4u, 5u, 8u, 33u, 63u, 64u, 65u, 300u, 4099u}) {
        std::vector<unsigned char> source(count);
        // Neighbouring bytes differ by 7 modulo 256, so a copy shifted by a few bytes cannot
        // match.
        for (uint32_t i = 0; i < count; ++i) source[i] = static_cast<unsigned char>(i * 7 + 1);
        std::vector<unsigned char> target(count + 8, kGuard);
        copy_bytes(source.data(), target.data() + 4, count);
        for (uint32_t i = 0; i < target.size(); ++i) {
            bool inside = i >= 4 && i < 4 + count;
            ASSERT_EQ(target[i], inside ? source[i - 4] : kGuard) << "count " << count;
        }
    }
}

TEST(CopyBytes, MovesTextTowardTheFrontWhenRangesOverlap) {
    for (uint32_t count : {17u, 64u, 1000u}) {
        for (uint32_t shift : {1u, 3u, 40u}) {
            std::vector<unsigned char> buffer(count + shift);
            for (uint32_t i = 0; i < buffer.size(); ++i) buffer[i] = static_cast<unsigned char>(i * 5 + 2);
            std::vector<unsigned char> original = buffer;
            // The source lies above the target, so a front-to-back copy reads each byte before
            // overwriting it. With count 64 and shift 3, bytes 3-66 move to 0-63.
            copy_bytes(buffer.data() + shift, buffer.data(), count);
            for (uint32_t i = 0; i < count; ++i) {
                ASSERT_EQ(buffer[i], original[i + shift]) << "count " << count << " shift " << shift << " byte " << i;
            }
        }
    }
}

}  // namespace
