// Choosing the zone and turning a UTC time into local date and time.
#include "system/local_time.h"

#include "rtlib/core.h"
#include "core/syscall.h"
#include "system/zone_file.h"
#include "system/zone_rule.h"

namespace rt::clock {
namespace {

enum class Source { kUtc, kRule, kTable };

constexpr int32_t kMaxName = 255;
constexpr int32_t kMaxFileBytes = 65536;
constexpr char kZoneDirectory[] = "/usr/share/zoneinfo/";

// The last answer and the TZ text that led to it, kept so that repeated time queries need not read
// a zone file again. rule has meaning only while source is kRule, as table below does only for
// kTable.
struct ZoneChoice {
    bool known;          // chosen at least once
    bool tz_present;     // for the TZ text below
    int32_t tz_length;
    char tz[kMaxName + 1];
    Source source;
    ZoneRule rule;
};

constinit ZoneChoice choice{};
constinit ZoneTable table{};
constinit uint8_t file_bytes[kMaxFileBytes]{};

// TZ's value, or null when it is not set.
const char* tz_value() {
    if (env_vector == nullptr) return nullptr;
    for (char** slot = env_vector; *slot != nullptr; ++slot) {
        const char* e = *slot;
        if (e[0] == 'T' && e[1] == 'Z' && e[2] == '=') return e + 3;
    }
    return nullptr;
}

bool load_zone_file(const char* name, int32_t length) {
    // Room for the longest case: 20 directory characters, a name of 255 and the NUL make 276
    // bytes.
    char path[sizeof kZoneDirectory + kMaxName + 1];
    int32_t at = 0;
    if (length == 0) return false;
    // An absolute name is opened as it stands; any other is looked up in the zone directory.
    if (name[0] != '/') {
        for (const char* d = kZoneDirectory; *d != '\0'; ++d) path[at++] = *d;
    }
    for (int32_t i = 0; i < length; ++i) path[at++] = name[i];
    path[at] = '\0';
    long fd = rt::sys::open(path, 0, 0);
    if (fd < 0) return false;
    int64_t total = 0;
    for (;;) {
        long got = rt::sys::read(static_cast<int>(fd), file_bytes + total, kMaxFileBytes - total);
        if (got == rt::sys::kInterrupted) continue;
        if (got <= 0) break;
        total += got;
        // A full buffer cannot tell whether the file goes on, so even one of exactly 65536 bytes
        // is refused below.
        if (total == kMaxFileBytes) break;
    }
    rt::sys::close(static_cast<int>(fd));
    if (total == kMaxFileBytes) return false;  // larger than any zone file
    return parse_zone_file(file_bytes, total, &table);
}

Source choose(const char* tz, int32_t length) {
    if (tz == nullptr) {
        return load_zone_file("/etc/localtime", 14) ? Source::kTable : Source::kUtc;
    }
    // TZ set but empty means UTC; only an unset TZ falls back to /etc/localtime.
    if (length == 0) return Source::kUtc;
    // After a colon only a file will do: ":EST5EDT" without such a file gives UTC and is not tried
    // as a rule.
    if (tz[0] == ':') return load_zone_file(tz + 1, length - 1) ? Source::kTable : Source::kUtc;
    // A name that is both a zone file and a rule ("EST5EDT") is the file,
    // which knows the zone's past changes.
    if (load_zone_file(tz, length)) return Source::kTable;
    return parse_zone_rule(tz, length, &choice.rule) ? Source::kRule : Source::kUtc;
}

bool same_as_chosen(const char* tz, int32_t length) {
    // Unset and empty TZ both have length 0; tz_present tells them apart.
    if (!choice.known || (tz != nullptr) != choice.tz_present || length != choice.tz_length) return false;
    for (int32_t i = 0; i < length; ++i)
        if (tz[i] != choice.tz[i]) return false;
    return true;
}

int32_t offset_at(int64_t t) {
    const char* tz = tz_value();
    int32_t length = 0;
    if (tz != nullptr) {
        while (tz[length] != '\0' && length <= kMaxName) ++length;
        // Returning before the cache is touched keeps the earlier choice and never overruns
        // choice.tz.
        if (length > kMaxName) return 0;  // no zone has such a name: UTC
    }
    if (!same_as_chosen(tz, length)) {
        // A failed lookup is remembered as kUtc too, so a missing file is not tried again until TZ
        // changes.
        choice.source = choose(tz, length);
        choice.known = true;
        choice.tz_present = tz != nullptr;
        choice.tz_length = length;
        for (int32_t i = 0; i < length; ++i) choice.tz[i] = tz[i];
    }
    switch (choice.source) {
        case Source::kRule: return rule_offset_at(choice.rule, t);
        case Source::kTable: return zone_offset_at(table, t);
        default: return 0;
    }
}

}  // namespace

LocalTime local_time_at(int64_t t) {
    int64_t local = t + offset_at(t);
    // Rounding down keeps the seconds in 0 to 86399 before 1970 as well: local -1 gives day -1 and
    // 86399, which is 23:59:59.
    int64_t days = floor_divide(local, 86400);
    int32_t seconds = static_cast<int32_t>(local - days * 86400);
    return LocalTime{civil_from_days(days), seconds / 3600, seconds / 60 % 60, seconds % 60};
}

}  // namespace rt::clock
