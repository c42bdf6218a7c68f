// The FPU example zedfpu and the record example zedudt, byte for byte: in a
// terminal as a user runs them, and with standard input at its end.
#include <string>

#include <gtest/gtest.h>

#include "harness/prompted_example.h"
#include "harness/pty_session.h"
#include "harness/transcript.h"

namespace e2e {
namespace {

const std::string kEsc = "\x1b";

// The status word after the cosine of 5 on this processor: 3820, or 3A20
// where it rounds the cosine up (C1 set).
std::string cosine_status_here() {
    unsigned short status = 0;
    int five = 5;
    asm volatile("fninit\n\tfildl %1\n\tfcos\n\tfnstsw %0\n\tfninit"
                 : "=m"(status)
                 : "m"(five));
    return status == 0x3A20 ? "3A20" : "3820";
}

// One line of show_fpu on the given screen row ("0" when no terminal answers
// the cursor query).
std::string fpu_line(const std::string& error, const std::string& status, const std::string& row) {
    const std::string query = kEsc + "[6n";
    return "FPU.error  =" + error + query + kEsc + "[" + row + ";21HFPU.status =" + status +
           query + kEsc + "[" + row + ";41HFPU.control=037F\r\n";
}

// Everything zedfpu writes before its prompt. rows(n) gives the cursor row
// the program learns on screen row n.
template <class Rows>
std::string zedfpu_output(const std::string& cosine_status, Rows rows) {
    return kEsc + "[1;1H" + kEsc + "[2J" + kEsc + "[1;37;44mQuelbrix(tm) FPU Object" + kEsc +
           "[0;37;40m\r\n" +
           "load 5\r\n" + fpu_line("0", "3800", rows(3)) +
           "cos\r\n" + fpu_line("32", cosine_status, rows(5)) +
           "pop\r\n" + fpu_line("32", "0020", rows(7)) +
           "FPU.pop=0.283662185463226 <== cos(5)\r\n" +
           "load 10\r\n" + fpu_line("0", "3800", rows(10)) +
           "load 5\r\n" + fpu_line("0", "3000", rows(12)) +
           "mul\r\n" + fpu_line("0", "3000", rows(14)) +
           "pop result and initial value of 10\r\n"
           "FPU.pop=50 <== The result of 5 x 10\r\n"
           "FPU.pop=10 <== Stays on FPU if not popped\r\n"
           "load 2\r\n"
           "load 1\r\n"
           "FPU.pop=1 <== Last loaded, first off\r\n"
           "FPU.pop=2 <== Stays on FPU if not popped\r\n" +
           fpu_line("0", "0000", rows(22));
}

std::string row_on_screen(int row) { return std::to_string(row); }
std::string no_terminal_row(int) { return "0"; }

TEST(Zedfpu, PrintsItsTwentyTwoLinesInATerminal) {
    expect_run_in_terminal({example_program("zedfpu"),
                            zedfpu_output(cosine_status_here(), row_on_screen)});
}

TEST(Zedfpu, LinesShowTheThreeFieldsInTheirColumns) {
    PtySession session({.program = example_program("zedfpu")});
    ASSERT_TRUE(session.wait_for_text(kPausePrompt, Millis{10000}))
        << visible(session.transcript());
    EXPECT_EQ(session.screen().row_text(5),
              "FPU.error  =32      FPU.status =" + cosine_status_here() + "    FPU.control=037F");
    EXPECT_EQ(session.screen().row_text(22),
              "FPU.error  =0       FPU.status =0000    FPU.control=037F");
    session.type("k");
    EXPECT_EQ(session.wait_exit(Millis{5000}), 0);
}

TEST(Zedfpu, EndsWhenStandardInputIsEmpty) {
    expect_finish_at_end_of_input({example_program("zedfpu"),
                                   zedfpu_output(cosine_status_here(), no_terminal_row)},
                                  CommandOptions::Input::kDevNull);
}

const std::string kZedudtOutput =
    kEsc + "[1;1H" + kEsc + "[2J" + kEsc + "[1;1H" + kEsc + "[2J" + kEsc +
    "[1;37;44mQuelbrix(tm) UDT 1.1 walk in the park" + kEsc + "[0;37;40m\r\n" +
    "\r\n"
    "Dimensioning Box and Fox as MyType\r\n"
    "Box.top =1\r\n"
    "Our First UDT String!\r\n"
    "Second UDT String.\r\n"
    "Copy Box to Fox\r\n"
    "Fox.top =1\r\n"
    "Fox.text=Second UDT String.\r\n"
    "Fox    size =44\r\n"
    "MyType size =44\r\n"
    "Fox.left =5\r\n"
    "Fox.right=10\r\n";

TEST(Zedudt, PrintsItsThirteenLinesInATerminal) {
    expect_run_in_terminal({example_program("zedudt"), kZedudtOutput});
}

TEST(Zedudt, SendsTheSameBytesToAFile) {
    expect_output_to_file({example_program("zedudt"), kZedudtOutput});
}

TEST(Zedudt, EndsWhenStandardInputIsEmpty) {
    expect_finish_at_end_of_input({example_program("zedudt"), kZedudtOutput},
                                  CommandOptions::Input::kDevNull);
}

}  // namespace
}  // namespace e2e
