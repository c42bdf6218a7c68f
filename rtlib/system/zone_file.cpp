// TZif files: version 1 (32-bit times) and versions 2 to 4 (64-bit times
// after the version 1 block, then a POSIX rule between two line feeds).
#include "system/zone_file.h"

namespace rt::clock {
namespace {

// Turns the bytes of a TZif file into a fixed-size ZoneTable and looks offsets up in it.
// parse_zone_file moves one position forward through header, transition times, type indices, type
// records and footer, checking the block's size against length before reading its tables.
// zone_offset_at then searches the transitions, handing times from the last one onward to the
// footer's rule when there is one.
constexpr int64_t kHeaderBytes = 44;

struct Counts {
    int64_t utc_flags, standard_flags, leaps, times, types, chars;
};

uint64_t big_endian(const uint8_t* p, int32_t bytes) {
    uint64_t v = 0;
    for (int32_t i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

bool read_header(const uint8_t* p, int64_t length, Counts* c) {
    if (length < kHeaderBytes || p[0] != 'T' || p[1] != 'Z' || p[2] != 'i' || p[3] != 'f') return false;
    const uint8_t* n = p + 20;
    *c = Counts{static_cast<int64_t>(big_endian(n, 4)), static_cast<int64_t>(big_endian(n + 4, 4)),
                static_cast<int64_t>(big_endian(n + 8, 4)), static_cast<int64_t>(big_endian(n + 12, 4)),
                static_cast<int64_t>(big_endian(n + 16, 4)), static_cast<int64_t>(big_endian(n + 20, 4))};
    return true;
}

// The counts are unsigned 32-bit fields widened to 64 bits, so none is negative and the sum cannot
// overflow. With 4-byte times, 2 times, 1 type and 4 chars take 8 + 2 + 6 + 4 = 20 bytes.
int64_t block_bytes(const Counts& c, int32_t time_bytes) {
    return c.times * time_bytes + c.times + c.types * 6 + c.chars + c.leaps * (time_bytes + 4) + c.standard_flags +
           c.utc_flags;
}

}  // namespace

bool parse_zone_file(const uint8_t* p, int64_t length, ZoneTable* zone) {
    Counts c;
    if (!read_header(p, length, &c)) return false;
    int32_t time_bytes = 4;
    int64_t at = kHeaderBytes;
    if (p[4] >= '2') {
        // Skip to the 64-bit block and its own header.
        at += block_bytes(c, 4);
        if (at > length || !read_header(p + at, length - at, &c)) return false;
        at += kHeaderBytes;
        time_bytes = 8;
    }
    if (c.times > kMaxTransitions || c.types > kMaxTypes || c.types < 1) return false;
    if (at + block_bytes(c, time_bytes) > length) return false;
    zone->transition_count = static_cast<int32_t>(c.times);
    zone->type_count = static_cast<int32_t>(c.types);
    for (int64_t i = 0; i < c.times; ++i) {
        uint64_t raw = big_endian(p + at + i * time_bytes, time_bytes);
        // The cast through int32_t extends the sign: 0xFFFFFFFF becomes -1, the second before
        // 1970, not 4294967295.
        zone->transition[i] = time_bytes == 4 ? static_cast<int32_t>(raw) : static_cast<int64_t>(raw);
    }
    at += c.times * time_bytes;
    for (int64_t i = 0; i < c.times; ++i) {
        zone->type_after[i] = p[at + i];
        // zone_offset_at uses this byte as an index without a check, so one past the types refuses
        // the file; zone is partly filled by then.
        if (p[at + i] >= c.types) return false;
    }
    at += c.times;
    for (int64_t i = 0; i < c.types; ++i)
        zone->type_offset[i] = static_cast<int32_t>(big_endian(p + at + i * 6, 4));
    // at is already past the times and their one-byte indices, so these come off the block size;
    // the remainder leads to the footer.
    at += block_bytes(c, time_bytes) - c.times * (time_bytes + 1);
    zone->has_rule = false;
    if (time_bytes == 8 && at < length && p[at] == '\n') {
        int64_t end = at + 1;
        while (end < length && p[end] != '\n') ++end;
        if (end < length && end > at + 1) {
            zone->has_rule = parse_zone_rule(reinterpret_cast<const char*>(p + at + 1),
                                             static_cast<int32_t>(end - at - 1), &zone->rule);
        }
    }
    return true;
}

int32_t zone_offset_at(const ZoneTable& zone, int64_t t) {
    int32_t count = zone.transition_count;
    if (count == 0 || t < zone.transition[0]) {
        if (count == 0 && zone.has_rule) return rule_offset_at(zone.rule, t);
        return zone.type_offset[0];
    }
    if (t >= zone.transition[count - 1] && zone.has_rule) return rule_offset_at(zone.rule, t);
    int32_t low = 0, high = count - 1;  // the last transition at or before t
    while (low < high) {
        // Rounding up lets the loop end: with low 0 and high 1, middle is 1, while rounding down
        // would give 0 and could leave low unchanged for ever.
        int32_t middle = (low + high + 1) / 2;
        if (zone.transition[middle] <= t) low = middle;
        else high = middle - 1;
    }
    return zone.type_offset[zone.type_after[low]];
}

}  // namespace rt::clock
