// Days since 1970-01-01 and calendar dates (proleptic Gregorian).
#ifndef RTLIB_SYSTEM_CIVIL_DATE_H
#define RTLIB_SYSTEM_CIVIL_DATE_H

#include <stdint.h>

namespace rt::clock {

struct CivilDate {
    int64_t year;
    int32_t month;  // 1-12
    int32_t day;    // 1-31
};

// Rounds toward minus infinity, where plain division truncates toward zero: -1 by 400 gives -1, so
// the year within an era stays in 0 to 399.
inline int64_t floor_divide(int64_t a, int64_t b) { return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0); }

inline int64_t days_from_civil(int64_t y, int32_t m, int32_t d) {
    // Years are counted from March, which puts the leap day last: January 1970 belongs to year
    // 1969, with era 4, yoe 369 and doy 306.
    y -= m <= 2 ? 1 : 0;
    int64_t era = floor_divide(y, 400);
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

inline CivilDate civil_from_days(int64_t days) {
    days += 719468;
    int64_t era = floor_divide(days, 146097);
    int64_t doe = days - era * 146097;
    // Takes out the leap days before dividing; on an era's last day, 146096, this gives 145999 /
    // 365 = 399, not 400.
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    int32_t d = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
    int32_t m = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
    return CivilDate{yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

// 0 for Sunday; 1970-01-01 was a Thursday.
inline int32_t weekday_of(int64_t days) {
    // The remainder is negative before 1969-12-28: day -5 gives -1, which becomes 6, Saturday.
    int64_t r = (days + 4) % 7;
    return static_cast<int32_t>(r < 0 ? r + 7 : r);
}

inline bool is_leap_year(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace rt::clock

#endif
