// A zone file (TZif, as in /usr/share/zoneinfo): the moments the offset
// changes, and the rule for the times after the last of them.
#ifndef RTLIB_SYSTEM_ZONE_FILE_H
#define RTLIB_SYSTEM_ZONE_FILE_H

#include <stdint.h>

#include "system/zone_rule.h"

namespace rt::clock {

inline constexpr int32_t kMaxTransitions = 2400;
inline constexpr int32_t kMaxTypes = 256;

struct ZoneTable {
    int32_t transition_count;
    int64_t transition[kMaxTransitions];  // UTC seconds, ascending
    uint8_t type_after[kMaxTransitions];
    int32_t type_count;
    int32_t type_offset[kMaxTypes];  // seconds east of UTC
    bool has_rule;                   // the footer's rule, for later times
    ZoneRule rule;
};

// Reads a TZif file held in bytes[0, length); false when it is not one or
// is larger than the table.
bool parse_zone_file(const uint8_t* bytes, int64_t length, ZoneTable* zone);

// Seconds east of UTC at the UTC time t.
int32_t zone_offset_at(const ZoneTable& zone, int64_t t);

}  // namespace rt::clock

#endif
