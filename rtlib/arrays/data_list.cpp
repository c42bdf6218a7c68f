// READ and RESTORE over a program's DATA text. READ keeps no byte position:
// every READ looks its item up by number from the start of the text.
#include "rtlib/core.h"
#include "rtlib/data_list.h"
#include "rtlib/text.h"

StrView data_read(DataList* list) {
    // No text has that many items: past the end stays past the end instead
    // of wrapping round to the first item.
    if (list->cursor == INT32_MAX) return empty_text;
    list->cursor += 1;
    StrView items{list->text, static_cast<int32_t>(nul_length(list->text))};
    return text_field(list->cursor, comma_text, items);
}

void data_restore(DataList* list, int32_t k) {
    list->cursor = k;
}
