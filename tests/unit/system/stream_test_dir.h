// A fresh directory per test for the file and stream tests, with helpers to
// put files into it and read them back.
#ifndef RTLIB_TESTS_STREAM_TEST_DIR_H
#define RTLIB_TESTS_STREAM_TEST_DIR_H

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "rtlib/core.h"

namespace stream_test {

class TestDir : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = std::filesystem::temp_directory_path() / "rtlib-stream-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    void write_file(const std::string& name, const std::string& content) const {
        std::ofstream(path(name), std::ios::binary) << content;
    }

    std::string read_file(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(path(name)); }

    // The names in the directory, sorted.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
            found.push_back(entry.path().filename());
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    std::string dir_;
};

inline std::string text_of(const DynString& s) { return std::string(s.data, s.length); }

// A string variable as a program declares it.
inline DynString prepared_string() {
    DynString s{};
    string_alloc(&s, 59);
    return s;
}

}  // namespace stream_test

#endif
