// POSIX TZ rules: parsing and the offset at a moment.
#include "system/zone_rule.h"

#include "system/civil_date.h"

namespace rt::clock {
namespace {

// Parses a POSIX TZ rule and works out which of its two offsets holds at a UTC moment.
// parse_zone_rule drives a RuleReader once from left to right and stores offsets as seconds east
// of UTC. rule_offset_at turns the stored start and end dates into UTC moments of one year through
// change_at and compares the time with them.
constexpr int32_t kHour = 3600;

class RuleReader {
public:
    RuleReader(const char* text, int32_t length) : p_(text), n_(length) {}
    bool done() const { return at_ == n_; }
    bool take(char c) {
        // The position moves only on a match, so a failed take leaves the character for the next
        // alternative.
        if (at_ < n_ && p_[at_] == c) return ++at_, true;
        return false;
    }
    bool peek_digit_or_sign() const {
        return at_ < n_ && ((p_[at_] >= '0' && p_[at_] <= '9') || p_[at_] == '+' || p_[at_] == '-');
    }

    // A zone name: three or more letters, or <...> of letters, digits and signs.
    bool name() {
        if (take('<')) {
            int32_t count = 0;
            while (at_ < n_ && p_[at_] != '>') ++at_, ++count;
            return take('>') && count >= 3;
        }
        int32_t count = 0;
        while (at_ < n_ && is_letter(p_[at_])) ++at_, ++count;
        return count >= 3;
    }

    bool number(int32_t limit, int32_t* value) {
        int32_t count = 0;
        *value = 0;
        while (at_ < n_ && p_[at_] >= '0' && p_[at_] <= '9') {
            *value = *value * 10 + (p_[at_++] - '0');
            // Checking after each digit keeps the value small: with a limit of 365 it never passes
            // 3659, so a long run of digits cannot overflow.
            if (*value > limit) return false;
            ++count;
        }
        return count > 0;
    }

    // [+-]hh[:mm[:ss]] in seconds; hours up to 167, as rule times allow.
    bool duration(int32_t* seconds) {
        bool negative = false;
        if (take('-')) negative = true;
        else take('+');
        int32_t hours, minutes = 0, secs = 0;
        if (!number(167, &hours)) return false;
        if (take(':')) {
            if (!number(59, &minutes)) return false;
            if (take(':') && !number(59, &secs)) return false;
        }
        *seconds = hours * kHour + minutes * 60 + secs;
        if (negative) *seconds = -*seconds;
        return true;
    }

    bool rule_day(RuleDay* day) {
        *day = RuleDay{};
        // A date without a "/time" part changes at 02:00 local time.
        day->seconds = 2 * kHour;
        if (take('M')) {
            day->form = 'M';
            if (!number(12, &day->month) || day->month < 1 || !take('.')) return false;
            if (!number(5, &day->week) || day->week < 1 || !take('.')) return false;
            if (!number(6, &day->weekday)) return false;
        } else if (take('J')) {
            day->form = 'J';
            if (!number(365, &day->n) || day->n < 1) return false;
        } else {
            day->form = 'D';
            if (!number(365, &day->n)) return false;
        }
        if (take('/') && !duration(&day->seconds)) return false;
        return true;
    }

private:
    static bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    const char* p_;
    int32_t n_;
    int32_t at_ = 0;
};

// The UTC moment of a change in year y; offset is the one in force before it.
int64_t change_at(const RuleDay& day, int64_t year, int32_t offset) {
    int64_t first = days_from_civil(year, 1, 1);
    int64_t days;
    if (day.form == 'J') {
        // Jn never counts February 29. J60 is March 1 in each year: January 1 plus 59 days is
        // February 29 in a leap year, so one more day is added.
        days = first + day.n - 1 + (is_leap_year(year) && day.n >= 60 ? 1 : 0);
    } else if (day.form == 'D') {
        days = first + day.n;
    } else {
        int64_t month_start = days_from_civil(year, day.month, 1);
        // Days from the 1st to the first wanted weekday. For M3.2.0 in a March that begins on a
        // Friday, (0 - 5 + 7) % 7 = 2 gives the 3rd, and one more week gives the 10th.
        int32_t shift = (day.weekday - weekday_of(month_start) + 7) % 7;
        days = month_start + shift + 7 * (day.week - 1);
        int32_t next_month = day.month == 12 ? 1 : day.month + 1;
        int64_t month_end = days_from_civil(day.month == 12 ? year + 1 : year, next_month, 1);
        while (days >= month_end) days -= 7;  // week 5: the last such day
    }
    // Local time less the offset is UTC: 02:00 at -18000 is 7200 + 18000 = 25200, or 07:00 UTC.
    return days * 86400 + day.seconds - offset;
}

}  // namespace

bool parse_zone_rule(const char* text, int32_t length, ZoneRule* rule) {
    RuleReader r(text, length);
    *rule = ZoneRule{};
    int32_t west;
    if (!r.name() || !r.duration(&west)) return false;
    // The text counts hours west of UTC as positive, so EST5 reads as 18000 and is stored as
    // -18000.
    rule->standard_offset = -west;
    if (r.done()) return true;
    if (!r.name()) return false;
    rule->has_daylight = true;
    // Daylight time is one hour ahead of standard unless the text gives its own offset.
    rule->daylight_offset = rule->standard_offset + kHour;
    if (r.peek_digit_or_sign()) {
        if (!r.duration(&west)) return false;
        rule->daylight_offset = -west;
    }
    if (r.done()) {
        // No dates: the United States' rule since 2007.
        rule->start = RuleDay{'M', 0, 3, 2, 0, 2 * kHour};
        rule->end = RuleDay{'M', 0, 11, 1, 0, 2 * kHour};
        return true;
    }
    return r.take(',') && r.rule_day(&rule->start) && r.take(',') && r.rule_day(&rule->end) && r.done();
}

int32_t rule_offset_at(const ZoneRule& rule, int64_t t) {
    if (!rule.has_daylight) return rule.standard_offset;
    // The year is taken from local standard time: at 02:00 UTC on January 1, a zone at -18000 is
    // still in the old year.
    int64_t local_days = floor_divide(t + rule.standard_offset, 86400);
    int64_t year = civil_from_days(local_days).year;
    int64_t start = change_at(rule.start, year, rule.standard_offset);
    // Each change is written in the local time in force just before it, so the end is converted
    // with the daylight offset.
    int64_t end = change_at(rule.end, year, rule.daylight_offset);
    // Where start falls after end, as in the southern hemisphere, daylight time spans New Year and
    // standard time is the stretch from end up to start.
    bool daylight = start < end ? (t >= start && t < end) : !(t >= end && t < start);
    return daylight ? rule.daylight_offset : rule.standard_offset;
}

}  // namespace rt::clock
