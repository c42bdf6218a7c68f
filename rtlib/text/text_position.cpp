// INSTR: where one text first occurs in another.
#include "rtlib/data_list.h"
#include "rtlib/text.h"

int32_t text_position(int32_t start, StrView s, StrView t) {
    if (start < 1) start = 1;
    if (t.length <= 0) return start <= (s.length > 0 ? s.length : 0) + 1 ? start : 0;
    return text_find(t, s, start);
}
