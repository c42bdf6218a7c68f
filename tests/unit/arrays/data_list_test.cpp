// READ and RESTORE over a program's DATA text.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "rtlib/data_list.h"
#include "rtlib/text.h"

namespace {

std::string str(StrView v) { return std::string(v.data, static_cast<size_t>(v.length)); }

// Gives the next item as a number. Past the last item data_read yields an empty text, which
// converts to 0 and sets ok to 0, so ok is what tells a missing item from a stored 0.
long double read_number(DataList* list, int32_t* ok = nullptr) {
    return text_to_number(data_read(list), ok);
}

std::vector<long double> read_numbers(DataList* list, int count) {
    std::vector<long double> values;
    for (int i = 0; i < count; ++i) values.push_back(read_number(list));
    return values;
}

// Item n, counted from 0, holds the number n + 1, so an expected value shows which item was read.
// GoogleTest builds a new fixture for each test, so the cursor starts at 0 in each.
class NineNumbers : public testing::Test {
protected:
    DataList list{"1,2,3,4,5,6,7,8,9", 0};
    const std::vector<long double> one_to_nine{1, 2, 3, 4, 5, 6, 7, 8, 9};
};

TEST_F(NineNumbers, ReadsInOrderAndRestoreRewinds) {
    EXPECT_EQ(read_numbers(&list, 9), one_to_nine);
    // The cursor counts items, not bytes: the text is 17 characters long.
    EXPECT_EQ(list.cursor, 9);
    data_restore(&list, 0);
    EXPECT_EQ(read_numbers(&list, 9), one_to_nine);
}

TEST_F(NineNumbers, RestoreToALabelSkipsTheItemsBeforeIt) {
    read_numbers(&list, 2);
    // The target is an absolute item number counted from 0, so 6 is the item "7" however many
    // reads came before.
    data_restore(&list, 6);
    EXPECT_EQ(read_numbers(&list, 3), (std::vector<long double>{7, 8, 9}));
}

TEST_F(NineNumbers, ReadingPastTheEndGivesEmptyTextsAndZeroUntilRestored) {
    read_numbers(&list, 9);
    EXPECT_EQ(data_read(&list).length, 0);
    // Starts at -1 so that the 0 expected below can only have been written by the conversion.
    int32_t ok = -1;
    EXPECT_EQ(read_number(&list, &ok), 0.0L);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(list.cursor, 11) << "the cursor keeps counting";
    data_restore(&list, 0);
    EXPECT_EQ(read_number(&list), 1.0L);
}

TEST_F(NineNumbers, TheCursorStaysPastTheEndAtTheLargestItemNumber) {
    // One more step from here would overflow int32_t. The second read would start from the
    // wrapped, negative cursor if the first one had let it wrap.
    data_restore(&list, INT32_MAX);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(str(data_read(&list)), "") << "read " << i;
    EXPECT_EQ(list.cursor, INT32_MAX);
}

TEST(DataItems, AnItemIsTheExactTextBetweenCommas) {
    DataList list{"10,Jimmy,a, 5,7 ,,\"q\",Last", 0};
    struct Item {
        const char* text;
        long double number;
        bool is_number;
    };
    // Blanks and quotes belong to the item. A leading blank still converts, but the trailing one
    // in "7 " makes the whole item no number, with value 0 rather than 7.
    const Item items[] = {{"10", 10, true},  {"Jimmy", 0, false}, {"a", 0, false},
                          {" 5", 5, true},   {"7 ", 0, false},    {"", 0, false},
                          {"\"q\"", 0, false}, {"Last", 0, false}};
    for (const Item& item : items) {
        EXPECT_EQ(str(data_read(&list)), item.text);
    }
    data_restore(&list, 0);
    for (const Item& item : items) {
        int32_t ok = -1;
        EXPECT_EQ(read_number(&list, &ok), item.number) << item.text;
        EXPECT_EQ(ok != 0, item.is_number) << item.text;
    }
}

TEST(DataItems, ReadNeverChangesTheDataText) {
    // If a read ended an item by writing a NUL over the comma, the comparison below would see only
    // "x".
    const char text[] = "x,y";
    DataList list{text, 0};
    data_read(&list);
    data_read(&list);
    EXPECT_STREQ(text, "x,y");
}

// READ keeps the place of the next item between READs in order; whatever
// the order of READs and RESTOREs over several lists, each READ must give
// field `cursor` of the whole text, as counting from the start gives it.
TEST(DataItems, EveryReadIsTheFieldOfItsNumberWhateverCameBefore) {
    // An empty text is one empty field and a trailing comma adds another, so "a," has two fields
    // and ",,," has four.
    const std::string texts[] = {"", ",", "a", "a,", ",a", "a,,b", "1,22,,333,4444,", ",,,", "x,y,z"};
    std::mt19937 random(12345);
    for (int round = 0; round < 200; ++round) {
        // Both lists may draw the same string and so share one text pointer while their cursors
        // differ. A place remembered for the text alone would then mix them up.
        const std::string& text_a = texts[random() % std::size(texts)];
        const std::string& text_b = texts[random() % std::size(texts)];
        DataList lists[2] = {{text_a.c_str(), 0}, {text_b.c_str(), 0}};
        for (int step = 0; step < 40; ++step) {
            DataList& list = lists[random() % 2];
            if (random() % 5 == 0) {
                // Targets run from -2 to 6, which covers numbers before the first item and, as the
                // longest text has six fields, one past the end of each text.
                data_restore(&list, static_cast<int32_t>(random() % 9) - 2);
                continue;
            }
            StrView whole{list.text, static_cast<int32_t>(std::char_traits<char>::length(list.text))};
            // Must be worked out before data_read, which moves the cursor. The 1 is added because
            // text_field counts fields from 1 and the cursor counts items from 0.
            std::string expected = str(text_field(list.cursor + 1, comma_text, whole));
            EXPECT_EQ(str(data_read(&list)), expected)
                << "text \"" << list.text << "\", item " << list.cursor << ", round " << round;
        }
    }
}

}  // namespace
