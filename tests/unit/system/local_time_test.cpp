// DATE$ and TIME$ and the local time under them: POSIX TZ rules, zone files
// (the system's and one the test writes), and the fall-backs, each against
// the C library's localtime_r on the same TZ where it reads the same zone.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "rtlib/rtlib.h"
#include "system/local_time.h"

extern char** environ;

namespace {

// Sets TZ (or removes it) for both the runtime and the C library.
class ZoneEnvironment {
public:
    explicit ZoneEnvironment(const char* tz) : saved_(env_vector) {
        if (tz == nullptr) unsetenv("TZ");
        else setenv("TZ", tz, 1);
        tzset();
        env_vector = environ;
    }
    ~ZoneEnvironment() {
        unsetenv("TZ");
        tzset();
        env_vector = saved_;
    }

private:
    char** saved_;
};

std::string local_text(int64_t t) {
    rt::clock::LocalTime l = rt::clock::local_time_at(t);
    char text[64];
    std::snprintf(text, sizeof text, "%02d-%02d-%04lld %02d:%02d:%02d", l.date.month, l.date.day,
                  static_cast<long long>(l.date.year), l.hour, l.minute, l.second);
    return text;
}

std::string library_text(int64_t t) {
    time_t when = static_cast<time_t>(t);
    struct tm tm {};
    localtime_r(&when, &tm);
    char text[64];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d %02d:%02d:%02d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return text;
}

// Random moments from 1970 to 2037 (outside them the C library computes
// POSIX rules' changes for other years), and the half hours of March to
// December 2026, around every change of the common rules.
std::vector<int64_t> moments() {
    std::vector<int64_t> t;
    std::mt19937_64 rng(2026);
    for (int i = 0; i < 20000; ++i) t.push_back(static_cast<int64_t>(rng() % 2145916800ULL));
    for (int64_t s = 1772323200; s < 1772323200 + 300 * 86400; s += 1800) t.push_back(s);  // March to December 2026
    return t;
}

void expect_same_as_library(const char* tz) {
    ZoneEnvironment zone(tz);
    for (int64_t t : moments()) ASSERT_EQ(local_text(t), library_text(t)) << "TZ=" << (tz ? tz : "(unset)") << " t=" << t;
}

class PosixRule : public ::testing::TestWithParam<const char*> {};

TEST_P(PosixRule, GivesTheLibrarysLocalTime) { expect_same_as_library(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Zones, PosixRule,
                         ::testing::Values("EST5EDT,M3.2.0,M11.1.0", "CET-1CEST,M3.5.0,M10.5.0/3",
                                           "AEST-10AEDT,M10.1.0,M4.1.0/3", "NZST-12NZDT,M9.5.0,M4.1.0/3",
                                           "<+0530>-5:30", "IST-5:30", "UTC0", "EST5EDT",
                                           "ABC3DEF,J60/1:30,J300/-1", "ABC-2DEF,1/0,300/26",
                                           "<-03>3<-02>,M3.5.0/-2,M10.5.0/-1", ""));

TEST(LocalTime, FixedMoments) {
    struct Case {
        const char* tz;
        int64_t t;
        const char* expected;
    };
    const Case cases[] = {
        {"EST5EDT,M3.2.0,M11.1.0", 1773558000, "03-15-2026 03:00:00"},  // daylight time since 8 March
        {"EST5EDT,M3.2.0,M11.1.0", 1762063200, "11-02-2025 01:00:00"},  // first 01:00 after the change back
        {"CET-1CEST,M3.5.0,M10.5.0/3", 0, "01-01-1970 01:00:00"},
        {"EST5EDT,M3.2.0,M11.1.0", -1529921326, "07-09-1921 09:51:14"},  // rules hold in every year
        {"PST8PDT7", 2431925841, "01-23-2047 22:57:21"},
        {"PST8PDT7", 2449205841, "08-11-2047 23:57:21"},
        {"PST8PDT6", 2449205841, "08-12-2047 00:57:21"},  // an explicit daylight offset
        {"ABC-2DEF,0/0,300/26", 788912205, "01-01-1995 01:16:45"},  // the change at the local new year
        {"IST-5:30", 1000000000, "09-09-2001 07:16:40"},
        {"", 1000000000, "09-09-2001 01:46:40"},
        {"Not a zone at all", 1000000000, "09-09-2001 01:46:40"},
        {":/no/such/zone", 1000000000, "09-09-2001 01:46:40"},
    };
    for (const Case& c : cases) {
        ZoneEnvironment zone(c.tz);
        EXPECT_EQ(local_text(c.t), c.expected) << "TZ=" << c.tz;
    }
}

// The system's zone files, by name with and without the colon, and
// /etc/localtime when TZ is not set.
TEST(LocalTime, SystemZoneFiles) {
    if (!std::filesystem::exists("/usr/share/zoneinfo/America/New_York")) GTEST_SKIP() << "no zone files here";
    for (const char* tz : {":America/New_York", "Europe/Paris", "Australia/Lord_Howe", "Asia/Kolkata",
                           ":Pacific/Chatham", "America/Sao_Paulo"})
        expect_same_as_library(tz);
    expect_same_as_library(nullptr);
}

// A TZif file written here: +1:00 until 1000000000, then +2:00, -0:30 from
// 1100000000, +1:00 from 1200000000, and after that the file's rule.
std::string zone_file(char version) {
    auto be32 = [](std::string& s, uint32_t v) {
        for (int i = 3; i >= 0; --i) s += static_cast<char>(v >> (8 * i));
    };
    auto be64 = [](std::string& s, uint64_t v) {
        for (int i = 7; i >= 0; --i) s += static_cast<char>(v >> (8 * i));
    };
    const int64_t times[] = {1000000000, 1100000000, 1200000000};
    const uint8_t types[] = {1, 2, 0};
    const int32_t offsets[] = {3600, 7200, -1800};
    const std::string names("ABC\0DEF\0XYZ\0", 12);
    auto block = [&](int time_bytes) {
        std::string s = "TZif";
        s += version;
        s += std::string(15, '\0');
        for (uint32_t count : {0u, 0u, 0u, 3u, 3u, static_cast<uint32_t>(names.size())}) be32(s, count);
        for (int64_t t : times) time_bytes == 4 ? be32(s, static_cast<uint32_t>(t)) : be64(s, static_cast<uint64_t>(t));
        for (uint8_t type : types) s += static_cast<char>(type);
        for (int i = 0; i < 3; ++i) {
            be32(s, static_cast<uint32_t>(offsets[i]));
            s += static_cast<char>(i == 1 ? 1 : 0);
            s += static_cast<char>(4 * i);
        }
        return s + names;
    };
    std::string file = block(4);
    if (version != '\0') file += block(8) + "\nABC-1DEF,M3.5.0,M10.5.0/3\n";
    return file;
}

class OwnZoneFile : public ::testing::Test {
protected:
    std::string write(char version) {
        std::string path = std::filesystem::temp_directory_path() / ("rtlib-zone-" + std::to_string(getpid()) + version);
        std::ofstream(path, std::ios::binary) << zone_file(version);
        paths_.push_back(path);
        return path;
    }
    void TearDown() override {
        for (const std::string& p : paths_) std::filesystem::remove(p);
    }
    std::vector<std::string> paths_;
};

TEST_F(OwnZoneFile, VersionTwoWithItsRule) {
    std::string tz = ":" + write('2');
    ZoneEnvironment zone(tz.c_str());
    EXPECT_EQ(local_text(999999999), "09-09-2001 02:46:39");
    EXPECT_EQ(local_text(1000000000), "09-09-2001 03:46:40");
    EXPECT_EQ(local_text(1100000000), "11-09-2004 11:03:20");
    EXPECT_EQ(local_text(1200000000), "01-10-2008 22:20:00");
    EXPECT_EQ(local_text(1215000000), "07-02-2008 14:00:00");  // the rule's summer time
    for (int64_t t : moments()) ASSERT_EQ(local_text(t), library_text(t)) << t;
}

TEST_F(OwnZoneFile, VersionOneKeepsTheLastOffset) {
    std::string tz = write('\0');  // an absolute path without the colon
    ZoneEnvironment zone(tz.c_str());
    EXPECT_EQ(local_text(1000000000), "09-09-2001 03:46:40");
    EXPECT_EQ(local_text(1215000000), "07-02-2008 13:00:00");
}

TEST_F(OwnZoneFile, ReadAgainWhenTzChanges) {
    std::string path = write('2');
    {
        ZoneEnvironment zone((":" + path).c_str());
        EXPECT_EQ(local_text(1000000000), "09-09-2001 03:46:40");
    }
    ZoneEnvironment zone("IST-5:30");
    EXPECT_EQ(local_text(1000000000), "09-09-2001 07:16:40");
}

TEST(DateTimeText, ShowTheWallClockInItsFormats) {
    ZoneEnvironment zone("UTC0");
    time_t before = time(nullptr);
    std::string date(date_text().data, 10);
    std::string clock(time_text().data, 8);
    time_t after = time(nullptr);
    std::string expected_before = library_text(before), expected_after = library_text(after);
    EXPECT_TRUE(date == expected_before.substr(0, 10) || date == expected_after.substr(0, 10)) << date;
    EXPECT_TRUE(clock == expected_before.substr(11) || clock == expected_after.substr(11)) << clock;
    EXPECT_EQ(date_text().length, 10);
    EXPECT_EQ(time_text().data[8], '\0');
}

}  // namespace
