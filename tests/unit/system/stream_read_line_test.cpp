// LINE INPUT #'s reader: one line per call without its line end, up to the
// stream's end, from a file read in place and from a loaded one.
#include <string>
#include <vector>

#include "rtlib/core.h"
#include "rtlib/file_io.h"
#include "unit/system/stream_test_dir.h"

namespace {

class StreamReadLine : public stream_test::TestDir, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override {
        stream_close(&f);
        current_stream = nullptr;
        TestDir::TearDown();
    }

    // Every line of content, read until the stream's end, and one read more.
    std::vector<std::string> lines_of(const std::string& content) {
        write_file("f", content);
        f = stream_test::prepared_string();
        current_stream = &f;
        EXPECT_GE(stream_open(path("f").c_str(), OPEN_READ_ONLY), 0);
        if (GetParam()) stream_load(&f);  // as OPEN FOR INPUT does
        std::vector<std::string> lines;
        for (int guard = 0; guard < 100 && f.cursor < f.capacity; ++guard) lines.push_back(next());
        lines.push_back(next());
        return lines;
    }

    std::string next() {
        StrView line = stream_read_line(&f);
        EXPECT_EQ(line.data[line.length], '\0');
        return std::string(line.data, static_cast<size_t>(line.length));
    }

    DynString f{};
};

using Lines = std::vector<std::string>;

TEST_P(StreamReadLine, TakesEachLineWithoutItsLineEnd) {
    EXPECT_EQ(lines_of("one\r\ntwo\nthree"), (Lines{"one", "two", "three", ""}));
    EXPECT_EQ(lines_of("\r\n\n"), (Lines{"", "", ""}));
    EXPECT_EQ(lines_of(""), (Lines{""}));
}

TEST_P(StreamReadLine, KeepsACarriageReturnThatEndsNoLine) {
    EXPECT_EQ(lines_of("a\rb\r\r\nc\r"), (Lines{"a\rb\r", "c\r", ""}));
}

TEST_P(StreamReadLine, KeepsNulsAndLongLines) {
    std::string long_line(5000, 'x');
    EXPECT_EQ(lines_of(std::string("a\0b\n", 4) + long_line + "\n"), (Lines{std::string("a\0b", 3), long_line, ""}));
}

INSTANTIATE_TEST_SUITE_P(InPlaceAndLoaded, StreamReadLine, ::testing::Bool());

}  // namespace
