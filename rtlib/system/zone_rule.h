// A POSIX TZ rule ("EST5EDT,M3.2.0,M11.1.0"): a standard offset and an
// optional daylight-saving offset with the dates it starts and ends.
#ifndef RTLIB_SYSTEM_ZONE_RULE_H
#define RTLIB_SYSTEM_ZONE_RULE_H

#include <stdint.h>

namespace rt::clock {

// A day of the year as the rule writes it: Jn (1-365, no Feb 29), n
// (0-365), or Mm.w.d (day d of week w of month m, week 5 the last).
struct RuleDay {
    char form;  // 'J', 'D' or 'M'
    int32_t n;
    int32_t month;
    int32_t week;
    int32_t weekday;
    int32_t seconds;  // the local time of the change
};

struct ZoneRule {
    int32_t standard_offset;  // seconds east of UTC
    int32_t daylight_offset;
    bool has_daylight;
    RuleDay start;
    RuleDay end;
};

// Parses the whole of text[0, length); false when it is not a rule.
bool parse_zone_rule(const char* text, int32_t length, ZoneRule* rule);

// Seconds east of UTC at the UTC time t.
int32_t rule_offset_at(const ZoneRule& rule, int64_t t);

}  // namespace rt::clock

#endif
