// The block heap's layout rules, checked in fresh child processes so that
// every case starts from an empty heap.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "core/block_heap.h"
#include "rtlib/core.h"
#include "support/child_process.h"

namespace {

using rt_test::run_in_child;

// Each body returns 0 on success or the number of the first failed check.
#define CHECK_OR_FAIL(cond, code) \
    do {                          \
        if (!(cond)) return code; \
    } while (0)

// Exercises the block heap from outside: runs of 256-byte blocks, handed out first-fit and zeroed
// on reuse. A case gives run_in_child a body that calls heap_alloc and heap_free and compares the
// runs with rt::heap::layout(); the body's return value comes back as the exit status. Bodies that
// read the layout allocate first, and the order of calls matters throughout, because the blocks in
// use decide where the next run lands. The exhaustion cases instead expect the heap itself to end
// the child.
char* blocks() { return rt::heap::layout().blocks; }

TEST(BlockHeap, FirstAllocationTakesBlockZeroAndRoundsToWholeBlocks) {
    auto result = run_in_child([] {
        HeapRun first = heap_alloc(1);
        CHECK_OR_FAIL(first.address == blocks() && first.allotted == 256, 1);
        // Block zero must be free again for the next request to land on it; 256 bytes then fit
        // exactly, with no spare block.
        heap_free(first.address, 256);
        HeapRun full = heap_alloc(256);
        CHECK_OR_FAIL(full.address == blocks() && full.allotted == 256, 2);
        HeapRun two = heap_alloc(257);
        CHECK_OR_FAIL(two.allotted == 512, 3);
        return 0;
    });
    EXPECT_EQ(result.exit_status, 0);
}

TEST(BlockHeap, RegionSitsAtTheHintReadableAndWritableButNotExecutable) {
    auto result = run_in_child([] {
        heap_alloc(1);
        auto base = reinterpret_cast<uintptr_t>(rt::heap::layout().base);
        CHECK_OR_FAIL(base == 512u << 20, 1);
        std::ifstream maps("/proc/self/maps");
        std::string line;
        while (std::getline(maps, line)) {
            // A maps line starts with the mapping's range in hexadecimal, so the text before the
            // dash is its start address.
            uintptr_t from = std::stoull(line.substr(0, line.find('-')), nullptr, 16);
            if (from == base) return line.find(" rw-p ") != std::string::npos ? 0 : 2;
        }
        return 3;
    });
    EXPECT_EQ(result.exit_status, 0);
}

TEST(BlockHeap, FirstFitSkipsHolesThatAreTooSmallAndRefillsThemLater) {
    auto result = run_in_child([] {
        HeapRun a = heap_alloc(1), b = heap_alloc(1), c = heap_alloc(1);
        CHECK_OR_FAIL(a.address == blocks(), 1);
        CHECK_OR_FAIL(b.address == blocks() + 256, 2);
        CHECK_OR_FAIL(c.address == blocks() + 512, 3);
        heap_free(b.address, 256);
        // Two blocks need 512 adjacent bytes. The hole left by b has only 256, so the run starts
        // after c, at 768.
        HeapRun two = heap_alloc(512);
        CHECK_OR_FAIL(two.address == blocks() + 768, 4);
        HeapRun hole = heap_alloc(1);
        CHECK_OR_FAIL(hole.address == blocks() + 256, 5);
        return 0;
    });
    EXPECT_EQ(result.exit_status, 0);
}

TEST(BlockHeap, GrowsInPlaceOnlyPastTheInitialSixteenBlocks) {
    auto result = run_in_child([] {
        for (int i = 0; i < 16; ++i) heap_alloc(1);
        auto layout = rt::heap::layout();
        // The blocks start 4096 bytes after base, so sixteen of them end at 4096 + 16 * 256 =
        // 8192.
        CHECK_OR_FAIL(layout.end - layout.base == 8192, 1);
        HeapRun seventeenth = heap_alloc(1);
        // The earlier layout is a copy and does not follow the growth, so it is fetched again.
        layout = rt::heap::layout();
        CHECK_OR_FAIL(seventeenth.address == layout.base + 8192, 2);
        CHECK_OR_FAIL(layout.end - layout.base == 12288, 3);
        // Growth must not move the region, or addresses already handed out would dangle.
        CHECK_OR_FAIL(layout.base == reinterpret_cast<char*>(512u << 20), 4);
        seventeenth.address[255] = 1;  // the new page is mapped
        return 0;
    });
    EXPECT_EQ(result.exit_status, 0);
}

TEST(BlockHeap, ReusedBlocksAreZeroedAndSmallFreesReleaseOneBlock) {
    auto result = run_in_child([] {
        HeapRun a = heap_alloc(1024);
        std::memset(a.address, 0xAB, 1024);
        heap_free(a.address, 0);  // below 256: exactly one block
        HeapRun again = heap_alloc(1);
        CHECK_OR_FAIL(again.address == a.address, 1);
        CHECK_OR_FAIL(again.address[0] == 0 && again.address[255] == 0, 2);
        HeapRun next = heap_alloc(1);
        CHECK_OR_FAIL(next.address == a.address + 1024, 3);  // blocks 1-3 still taken
        // A run may be freed in parts: 768 bytes from the second block release blocks 1-3, which
        // still hold 0xAB.
        heap_free(a.address + 256, 768);
        HeapRun three = heap_alloc(768);
        CHECK_OR_FAIL(three.address == a.address + 256, 4);
        for (int i = 0; i < 768; ++i) CHECK_OR_FAIL(three.address[i] == 0, 5);
        return 0;
    });
    EXPECT_EQ(result.exit_status, 0);
}

TEST(BlockHeap, WholeEightMegabytesCanBeAllocated) {
    auto result = run_in_child([] {
        HeapRun all = heap_alloc(32768u * 256);
        CHECK_OR_FAIL(all.address == blocks() && all.allotted == 32768u * 256, 1);
        // Touching the last byte shows that the mapping reaches the end of the run.
        all.address[all.allotted - 1] = 7;
        return 0;
    });
    EXPECT_EQ(result.exit_status, 0);
}

struct ExhaustionCase {
    const char* name;
    int (*body)();
};

// A body reaches its return 0 only if the heap met the request, and the status check then fails.
const ExhaustionCase kExhaustionCases[] = {
    {"MoreThanAllBlocks", [] { heap_alloc(32768u * 256 + 1); return 0; }},
    {"HugeRequest", [] { heap_alloc(0xFFFFFFFFu); return 0; }},
    {"ScatteredHolesDoNotCount",
     [] {
         // Free every other block of the first half: plenty of free space,
         // but no run of two blocks below the big allocation.
         HeapRun low = heap_alloc(16384u * 256);
         for (uint32_t i = 0; i < 16384; i += 2) heap_free(low.address + 256 * i, 256);
         heap_alloc(16384u * 256);
         // 8192 single blocks are free here, yet no two are adjacent, so even 512 bytes cannot be
         // placed.
         heap_alloc(512);
         return 0;
     }},
};

class HeapExhaustion : public ::testing::TestWithParam<ExhaustionCase> {};

TEST_P(HeapExhaustion, EndsWithInsufficientMemoryAndStatusThree) {
    auto result = run_in_child([] { return GetParam().body(); });
    // Insufficient memory is runtime error code 2, and the exit status is the code plus one.
    EXPECT_EQ(result.exit_status, 3);
    EXPECT_EQ(result.output, "Insufficient memory\r\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, HeapExhaustion, ::testing::ValuesIn(kExhaustionCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
