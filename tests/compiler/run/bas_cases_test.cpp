// Every BASIC file under tests/compiler/cases/<area>/ is one test: it is
// compiled and run and its output compared with its `expect:` markers, or,
// when it carries `error:` markers, it must fail with exactly those errors.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bas_case.h"
#include "compile.h"
#include "program_runner.h"

namespace {

namespace fs = std::filesystem;

// Turns each BASIC file found below the cases directory into one GoogleTest test. The directory is
// walked once to build a sorted list of relative paths, and each path becomes both the parameter
// and, reshaped, the name of a test. The test body reads the file back, has its markers parsed,
// and then takes one of two ways: files with error markers are compiled and their diagnostics
// matched, the others are compiled, run and compared by output and status. A last test checks the
// marker parser on a fixed text, since the file tests rest on it.
const fs::path kCasesDir = QXC_CASES_DIR;

// A root that cannot be opened ends the walk at once and gives an empty list, because the
// error_code form of the iterator does not throw for it.
std::vector<std::string> case_files() {
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(kCasesDir, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".bas")
            files.push_back(entry.path().lexically_relative(kCasesDir).string());
    }
    // Directory order is unspecified, so sorting keeps the order of the tests the same from one
    // machine to the next.
    std::sort(files.begin(), files.end());
    return files;
}

std::string read_file(const fs::path& path) {
    // Binary mode keeps CR LF pairs as they stand in the file; text mode would turn them into LF
    // on Windows.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// "loops/for_start.bas" -> "loops_for_start"
std::string test_name(const testing::TestParamInfo<std::string>& info) {
    std::string name = fs::path(info.param).replace_extension().string();
    // GoogleTest takes only letters, digits and underscores here and wants each name once, so two
    // paths must differ in more than punctuation: "a-b.bas" and "a_b.bas" would both become "a_b".
    // The cast is needed because isalnum is undefined for negative char values.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// The diagnostics' error lines, each without its "file:" prefix.
std::vector<std::string> error_lines(const std::string& diagnostics, const std::string& file_name) {
    std::vector<std::string> lines;
    std::istringstream in(diagnostics);
    std::string line;
    while (std::getline(in, line)) {
        // rfind with position 0 is a prefix test. From "x.bas:4:5: error: text" the line kept is
        // "4:5: error: text"; the added 1 skips the colon after the file name.
        if (line.rfind(file_name + ":", 0) == 0 && line.find(": error: ") != std::string::npos)
            lines.push_back(line.substr(file_name.size() + 1));
    }
    return lines;
}

void expect_errors(const qxc_test::BasCase& c, const std::string& file_name) {
    qxc::CompileResult r = qxc::compile_source(file_name, c.source);
    // ASSERT leaves only this function, which must therefore return void; the caller returns right
    // after the call in either case.
    ASSERT_FALSE(r.ok) << "the program compiled; expected " << c.errors.size() << " error(s)";
    std::vector<std::string> found = error_lines(r.diagnostics, file_name);
    // The count catches extra errors that no marker asks for. It does not stop the function, so
    // the loop below still tells which expected error is absent.
    EXPECT_EQ(found.size(), c.errors.size()) << "one message per mistake:\n" << r.diagnostics;
    for (const qxc_test::ExpectedError& e : c.errors) {
        // The colon after the place makes the match exact: "4:5: error: " does not match an error
        // at 4:51, and anchoring it at the line start keeps 14:5 out.
        std::string prefix = e.place + ": error: ";
        bool seen = std::any_of(found.begin(), found.end(), [&](const std::string& line) {
            return line.rfind(prefix, 0) == 0 && line.find(e.message, prefix.size()) != std::string::npos;
        });
        EXPECT_TRUE(seen) << "no error at " << e.place << " saying \"" << e.message << "\":\n" << r.diagnostics;
    }
}

class BasCases : public testing::TestWithParam<std::string> {};

TEST_P(BasCases, Behave) {
    fs::path path = kCasesDir / GetParam();
    qxc_test::BasCase c = qxc_test::parse_bas_case(read_file(path));
    ASSERT_TRUE(c.problem.empty()) << c.problem;
    // The compiler gets the bare file name, not the path, and error_lines strips that same name
    // from the diagnostics.
    std::string file_name = path.filename().string();
    // One error marker is enough to choose this way; the program is then not run, and its output,
    // input, status and environment markers have no effect.
    if (!c.errors.empty()) {
        expect_errors(c, file_name);
        return;
    }
    qxc_test::RunResult r = qxc_test::compile_and_run_in(file_name, c.source, c.input, c.environment);
    ASSERT_TRUE(r.compiled) << r.diagnostics;
    EXPECT_EQ(r.output, c.output);
    EXPECT_EQ(r.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(Files, BasCases, testing::ValuesIn(case_files()), test_name);

// The markers themselves: the runner is only as good as its reading of them.
TEST(BasCaseMarkers, ReadAsWritten) {
    qxc_test::BasCase c = qxc_test::parse_bas_case(
        "PRINT \" 5\"   ' expect:  5\n"
        "PRINT        ' expect:\n"
        "PRINT \"a\";  ' expect-raw: a\\tb\\x41\\\\\n"
        "INPUT n      ' input: 42\n"
        "' input-raw: x\\ny\n"
        "' status: 3\n"
        "' env: TZ=UTC\n"
        "x = totl     ' error: 7:5 'totl' is not declared\n");
    // Of the two blanks after the first "expect:" one belongs to the marker and one to the output.
    // The bare marker gives an empty line, and the raw one adds no CR LF.
    EXPECT_EQ(c.output, " 5\r\n\r\na\tbA\\");
    EXPECT_EQ(c.input, "42\nx\ny");
    EXPECT_EQ(c.status, 3);
    // The index below needs an element, so a wrong size must end the test here.
    ASSERT_EQ(c.environment.size(), 1u);
    EXPECT_EQ(c.environment[0], "TZ=UTC");
    ASSERT_EQ(c.errors.size(), 1u);
    // The place is taken from the marker's text, not from where the marker stands: it sits on the
    // eighth line of this source and still reads 7:5.
    EXPECT_EQ(c.errors[0].place, "7:5");
    EXPECT_EQ(c.errors[0].message, "'totl' is not declared");
    EXPECT_TRUE(c.problem.empty());
    EXPECT_FALSE(qxc_test::parse_bas_case("' error: no place here\n").problem.empty());
}

}  // namespace
