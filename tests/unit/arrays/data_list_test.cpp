// READ and RESTORE over a program's DATA text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rtlib/data_list.h"

namespace {

std::string str(StrView v) { return std::string(v.data, static_cast<size_t>(v.length)); }

long double read_number(DataList* list, int32_t* ok = nullptr) {
    return text_to_number(data_read(list), ok);
}

std::vector<long double> read_numbers(DataList* list, int count) {
    std::vector<long double> values;
    for (int i = 0; i < count; ++i) values.push_back(read_number(list));
    return values;
}

class NineNumbers : public testing::Test {
protected:
    DataList list{"1,2,3,4,5,6,7,8,9", 0};
    const std::vector<long double> one_to_nine{1, 2, 3, 4, 5, 6, 7, 8, 9};
};

TEST_F(NineNumbers, ReadsInOrderAndRestoreRewinds) {
    EXPECT_EQ(read_numbers(&list, 9), one_to_nine);
    EXPECT_EQ(list.cursor, 9);
    data_restore(&list, 0);
    EXPECT_EQ(read_numbers(&list, 9), one_to_nine);
}

TEST_F(NineNumbers, RestoreToALabelSkipsTheItemsBeforeIt) {
    read_numbers(&list, 2);
    data_restore(&list, 6);
    EXPECT_EQ(read_numbers(&list, 3), (std::vector<long double>{7, 8, 9}));
}

TEST_F(NineNumbers, ReadingPastTheEndGivesEmptyTextsAndZeroUntilRestored) {
    read_numbers(&list, 9);
    EXPECT_EQ(data_read(&list).length, 0);
    int32_t ok = -1;
    EXPECT_EQ(read_number(&list, &ok), 0.0L);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(list.cursor, 11) << "the cursor keeps counting";
    data_restore(&list, 0);
    EXPECT_EQ(read_number(&list), 1.0L);
}

TEST_F(NineNumbers, TheCursorStaysPastTheEndAtTheLargestItemNumber) {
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
    const char text[] = "x,y";
    DataList list{text, 0};
    data_read(&list);
    data_read(&list);
    EXPECT_STREQ(text, "x,y");
}

}  // namespace
