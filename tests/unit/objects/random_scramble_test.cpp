// The scrambler: its stream is the generator's from the key, it is its own
// inverse, and it leaves the program's random sequence untouched.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "rtlib/core.h"
#include "rtlib/random.h"

namespace {

// A string variable prepared as a program prepares one.
class ScrambleString : public ::testing::Test {
protected:
    void SetUp() override { string_alloc(&s, 59); }
    void assign(const std::string& text) {
        string_assign(text.data(), &s, static_cast<int32_t>(text.size()));
    }
    std::string buffer(size_t bytes) const { return std::string(s.data, bytes); }
    DynString s{};
};

uint32_t word_at(const char* p) {
    uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}

TEST_F(ScrambleString, XorsEachWordWithTheDrawsFromTheKey) {
    assign(std::string(12, '\0'));
    scramble_string(&s, 0x1234);
    EXPECT_EQ(word_at(s.data), 78320620u);
    EXPECT_EQ(word_at(s.data + 4), 2074668376u);
    EXPECT_EQ(word_at(s.data + 8), 259419093u);
    // Length 12 is whole words: the NUL after them is not touched.
    EXPECT_EQ(s.data[12], '\0');
}

TEST_F(ScrambleString, SecondCallWithTheSameKeyRestoresEveryByte) {
    for (const std::string& text : {std::string("I have a string"), std::string("abcd"),
                                    std::string(1000, 'x'), std::string("a")}) {
        assign(text);
        size_t span = (text.size() + 3) / 4 * 4 + 4;
        std::string before = buffer(span);
        scramble_string(&s, 987654321);
        EXPECT_NE(buffer(text.size()), text);
        EXPECT_EQ(s.length, static_cast<int32_t>(text.size()));
        scramble_string(&s, 987654321);
        EXPECT_EQ(buffer(span), before) << text.size();
    }
}

TEST_F(ScrambleString, LastPartialWordReachesPastTheLength) {
    assign("abcde");  // the second word holds e, the NUL and two spare bytes
    std::string before = buffer(12);
    scramble_string(&s, 77);
    std::string after = buffer(12);
    EXPECT_NE(after.substr(4, 4), before.substr(4, 4));
    EXPECT_EQ(after.substr(8), before.substr(8)) << "a third word was scrambled";
}

TEST_F(ScrambleString, EmptyStringStillScramblesItsFirstWord) {
    assign("");
    scramble_string(&s, 5);
    EXPECT_NE(word_at(s.data), 0u);
    scramble_string(&s, 5);
    EXPECT_EQ(word_at(s.data), 0u);
}

TEST_F(ScrambleString, ProgramSequenceContinuesAcrossAScramble) {
    randomize(1000);
    int32_t expected[4];
    for (int32_t& v : expected) v = rnd(16777215);

    randomize(1000);
    EXPECT_EQ(rnd(16777215), expected[0]);
    EXPECT_EQ(rnd(16777215), expected[1]);
    assign("some content to scramble");
    uint32_t state = generator_state;
    scramble_string(&s, 31337);
    EXPECT_EQ(generator_state, state);
    EXPECT_EQ(rnd(16777215), expected[2]);
    EXPECT_EQ(rnd(16777215), expected[3]);
}

TEST(ScrambleStringWithoutBuffer, IsLeftAlone) {
    DynString none{};
    randomize(8);
    scramble_string(&none, 3);
    EXPECT_EQ(none.data, nullptr);
    EXPECT_EQ(generator_state, 8u);
}

}  // namespace
