// READ and RESTORE over a program's DATA text.
//
// An item is found by its number: item k is field k of the whole text. A
// program reads its items in order, though, and counting k - 1 commas from
// the start at every READ makes reading n items cost n^2 / 2 searches. So
// the place where the next item begins is kept beside the list after each
// READ; the next READ in order takes field 1 of the text from there, which
// is the same bytes. Any other move of the cursor (RESTORE, another list)
// finds its item from the start as before. The DATA text is a constant of
// the program, so a kept place stays true while its list and text do.
#include "rtlib/core.h"
#include "rtlib/data_list.h"
#include "rtlib/text.h"

#include "arrays/x87_bits.h"

namespace {

struct NextItem {
    const DataList* list = nullptr;
    const char* text = nullptr;
    int32_t length = 0;  // the text's, from nul_length
    int32_t cursor = 0;  // the cursor this place belongs to (items read)
    int32_t offset = 0;  // where item cursor + 1 begins; -1: past the last item
};

NextItem next_item;

// Item k's byte offset by counting commas from the start, or -1 when the
// text has fewer than k items.
int32_t item_offset(const char* text, int32_t length, int32_t k) {
    int32_t offset = 0;
    for (int32_t item = 1; item < k; ++item) {
        while (offset < length && text[offset] != ',') ++offset;
        if (offset == length) return -1;
        ++offset;
    }
    return offset;
}

}  // namespace

StrView data_read(DataList* list) {
    // No text has that many items: past the end stays past the end instead
    // of wrapping round to the first item.
    if (list->cursor == INT32_MAX) return empty_text;
    list->cursor += 1;
    const int32_t k = list->cursor;
    if (k < 1) {
        // Field numbers below 1 follow text_field's own rule.
        StrView items{list->text, static_cast<int32_t>(nul_length(list->text))};
        return text_field(k, comma_text, items);
    }
    NextItem& place = next_item;
    if (place.list != list || place.text != list->text || place.cursor != k - 1) {
        place.list = list;
        place.text = list->text;
        place.length = static_cast<int32_t>(nul_length(list->text));
        place.offset = item_offset(place.text, place.length, k);
    }
    place.cursor = k;
    if (place.offset < 0) return text_field(1, comma_text, StrView{place.text, 0});
    const int32_t start = place.offset;
    StrView item = text_field(1, comma_text, StrView{place.text + start, place.length - start});
    // The item ends at a comma (the next item follows it) or at the end.
    const int32_t end = start + item.length;
    place.offset = end < place.length ? end + 1 : -1;
    return item;
}

long double data_read_number(DataList* list) {
    // Clearing costs far more than looking, and the flags are clear nearly
    // every time.
    uint16_t status;
    asm volatile("fnstsw %0" : "=am"(status));
    if (status & 0xFF) asm volatile("fnclex");
    const int32_t k = list->cursor == INT32_MAX ? 0 : list->cursor + 1;
    if (k < 1 || k > list->count) return text_to_number(data_read(list), nullptr);
    list->cursor = k;
    const DataNumber& item = list->numbers[k - 1];
    NextItem& place = next_item;
    if (place.list == list && place.text == list->text && place.cursor == k - 1) {
        place.cursor = k;
        place.offset = item.next_offset;
    }
    if (item.is_number == 0) return 0.0L;
    return rt::extended_from_bits(rt::ExtendedBits{item.significand, item.sign_exponent});
}

void data_restore(DataList* list, int32_t k) {
    list->cursor = k;
}
