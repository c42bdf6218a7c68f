// INPUT #'s fields and WRITE #'s pieces: the fields a reader finds in a
// file, the same from a loaded image and from an open file, and what WRITE
// writes reads back as it was.
#include <string>
#include <vector>

#include "rtlib/core.h"
#include "rtlib/data_list.h"
#include "rtlib/file_io.h"
#include "rtlib/text.h"
#include "unit/system/stream_test_dir.h"

namespace {

class StreamFields : public stream_test::TestDir {
protected:
    void TearDown() override {
        stream_close(&f);
        current_stream = current_input_stream = nullptr;
        TestDir::TearDown();
    }

    // The file opened as OPEN FOR INPUT opens it (loaded) or left open.
    void open_input(const std::string& name, bool load) {
        stream_close(&f);
        current_stream = &f;
        ASSERT_GE(stream_open(path(name).c_str(), OPEN_READ_ONLY), 0);
        if (load) stream_load(&f);
    }

    // Every field up to the end of the stream.
    std::vector<std::string> fields() {
        std::vector<std::string> found;
        current_input_stream = &f;
        while (!stream_eof() && found.size() < 100) {
            StrView v = stream_input_field(&f);
            found.emplace_back(v.data, v.length);
        }
        return found;
    }

    DynString f{};
};

TEST_F(StreamFields, ReaderSplitsAtCommasAndLineEnds) {
    using Fields = std::vector<std::string>;
    struct Case {
        const char* content;
        Fields expected;
    };
    const Case cases[] = {
        {"a,b,c\r\n", {"a", "b", "c"}},
        {"  12 ,  x y  \r\n", {"12", "x y"}},              // blanks around trimmed, inside kept
        {"\tv\t,w", {"v", "w"}},                           // tabs are blanks; no final line end
        {"\"a,b\", \"c\"\n", {"a,b", "c"}},                // quotes hold commas and go
        {"\"say \"\"hi\"\"\",next\n", {"say \"hi\"", "next"}},  // two quotes are one
        {"\"two\r\nlines\",z\n", {"two\r\nlines", "z"}},  // a quoted line end is text
        {"\"q\" junk ,n\n", {"q", "n"}},                   // after the closing quote: skipped
        {"\"  kept  \"\n", {"  kept  "}},                  // quoted blanks stay
        {"x\n\ny\n", {"x", "", "y"}},                      // an empty line is an empty field
        {"a,\nb\n", {"a", "", "b"}},
        {"\"open", {"open"}},                              // a quote never closed ends with the file
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        write_file("f", c.content);
        for (bool load : {true, false}) {
            SCOPED_TRACE(load ? "loaded" : "open file");
            open_input("f", load);
            EXPECT_EQ(fields(), c.expected);
            EXPECT_EQ(stream_input_field(&f).length, 0);  // past the end: empty
        }
    }
}

TEST_F(StreamFields, QuotedTextDoublesItsQuotes) {
    struct Case {
        std::string text;
        std::string quoted;
    };
    const Case cases[] = {
        {"", "\"\""},
        {"plain", "\"plain\""},
        {"a \"b\" c", "\"a \"\"b\"\" c\""},
        {"\"", "\"\"\"\""},
        {std::string("n\0l", 3), std::string("\"n\0l\"", 5)},
    };
    for (const Case& c : cases) {
        StrView v = quoted_text(StrView{c.text.data(), static_cast<int32_t>(c.text.size())});
        EXPECT_EQ(std::string(v.data, v.length), c.quoted);
    }
}

TEST_F(StreamFields, WriteFieldSeparatesByCommasAndEndsTheLine) {
    current_stream = &f;
    ASSERT_GE(stream_open(path("w").c_str(), OPEN_CREATE), 0);
    stream_write_field("1", 1, 0);
    stream_write_field("\"x\"", 3, 0);
    EXPECT_EQ(stream_write_field("-2.5", 4, 1), 2);
    stream_write_field("", 0, 1);
    stream_close(&f);
    EXPECT_EQ(read_file("w"), "1,\"x\",-2.5\r\n\r\n");
}

// WRITE #1, texts and numbers as the compiler writes them; INPUT #1 reads
// them back: texts as they were, numbers to the same value.
TEST_F(StreamFields, WhatWriteWritesInputReadsBack) {
    const std::vector<std::string> texts = {"", "plain", " blanks ", "a,b", "say \"hi\"", "two\r\nlines", ",\""};
    const std::vector<int32_t> integers = {0, 7, -1, 2147483647, INT32_MIN};
    const std::vector<int64_t> longs = {INT64_MAX, INT64_MIN, -9000000000};
    const std::vector<long double> floats = {0.5L, -1.25L, 1e-7L, 3e40L, 1.0L / 3};
    current_stream = &f;
    ASSERT_GE(stream_open(path("rt").c_str(), OPEN_CREATE), 0);
    auto write_item = [&](StrView text, bool last) { stream_write_field(text.data, text.length, last ? 1 : 0); };
    for (size_t i = 0; i < texts.size(); ++i) {
        write_item(quoted_text(StrView{texts[i].data(), static_cast<int32_t>(texts[i].size())}), i + 1 == texts.size());
    }
    for (size_t i = 0; i < integers.size(); ++i) write_item(signed_text(integers[i]), false);
    for (size_t i = 0; i < longs.size(); ++i) write_item(signed64_text(longs[i]), false);
    write_item(unsigned64_text(UINT64_MAX), false);
    for (size_t i = 0; i < floats.size(); ++i) write_item(float_text(floats[i]), i + 1 == floats.size());
    stream_close(&f);

    for (bool load : {true, false}) {
        SCOPED_TRACE(load ? "loaded" : "open file");
        open_input("rt", load);
        for (const std::string& text : texts) {
            StrView v = stream_input_field(&f);
            EXPECT_EQ(std::string(v.data, v.length), text);
        }
        for (int32_t n : integers) EXPECT_EQ(text_to_number(stream_input_field(&f), nullptr), n);
        for (int64_t n : longs) EXPECT_EQ(text_to_number(stream_input_field(&f), nullptr), n);
        EXPECT_EQ(text_to_number(stream_input_field(&f), nullptr), static_cast<long double>(UINT64_MAX));
        for (long double x : floats) {
            StrView v = stream_input_field(&f);
            // The float's text as PRINT shows it, which reads back to the same text.
            std::string read(v.data, v.length);
            StrView again = float_text(text_to_number(v, nullptr));
            EXPECT_EQ(std::string(again.data, again.length), read);
            EXPECT_NEAR(static_cast<double>(text_to_number(v, nullptr)), static_cast<double>(x),
                        1e-15 * (x < 0 ? -x : x));
        }
        current_input_stream = &f;
        EXPECT_EQ(stream_eof(), 1);
    }
}

}  // namespace
