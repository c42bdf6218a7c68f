// Misuse of the built-in objects: each program is refused with one located
// message that says what was expected.
#include <gtest/gtest.h>

#include "compile.h"

namespace {

// The three tables below share this row type and one test body; they are split by object only so
// that each group gets its own prefix in the test names.
struct Case {
    // Must be unique within its own table only: property_that_does_not_exist is in both the FPU
    // and the MEMORY table, and the instantiation prefix keeps the two full names apart.
    const char* name;
    const char* source;
    // Starts at the line number, without the file name; the test puts t.bas: in front, so 1:9:
    // error: ... is compared as t.bas:1:9: error: ...
    const char* message;  // the first diagnostic, from file:line:col on
};

// Instantiated three times below, so each table runs through the same TEST_P.
class ObjectDiagnostics : public testing::TestWithParam<Case> {};

// Compares the first line of the diagnostics as a whole, so place and wording are both fixed;
// excerpt and caret lines after it are cut off.
TEST_P(ObjectDiagnostics, AreLocatedAndSayWhatIsWrong) {
    const Case& c = GetParam();
    qxc::CompileResult r = qxc::compile_source("t.bas", c.source);
    // Stops here when the program compiles and shows its source, since an accepted program has no
    // message to print.
    ASSERT_FALSE(r.ok) << "accepted:\n" << c.source;
    std::string first = r.diagnostics.substr(0, r.diagnostics.find('\n'));
    EXPECT_EQ(first, std::string("t.bas:") + c.message);
}

// A bad argument is reported at the argument: in FPU.pop 5 the 5 is at column 9. A bad property or
// a misplaced statement is reported at the object's name, so PRINT FPU.speed gives column 7, not
// the column of speed. The last row declares fpu in small letters and is still refused, so the
// check of built-in names ignores case.
const Case kFpu[] = {
    {"pop_into_a_number", "FPU.pop 5\n", "1:9: error: argument 1 of FPU.pop variable must be a numeric variable, element or field, which receives the value"},
    {"pop_into_a_string", "DIM s$\nFPU.pop s$\n", "2:9: error: argument 1 of FPU.pop variable must be a numeric variable, element or field, which receives the value"},
    {"pop_into_a_constant", "CONST k = 1\nFPU.pop k\n", "2:9: error: argument 1 of FPU.pop variable must be a numeric variable, element or field, which receives the value"},
    {"load_of_a_string", "FPU.load \"5\"\n", "1:10: error: argument 1 of FPU.load number must be a number, not a string"},
    {"property_that_does_not_exist", "PRINT FPU.speed\n", "1:7: error: FPU has no property 'speed'"},
    {"statement_used_as_a_value", "DIM x AS INTEGER\nx = FPU.cos\n", "2:5: error: FPU.cos is a statement and gives no value"},
    {"property_used_as_a_statement", "FPU.error\n", "1:1: error: 'FPU.error' is a value, not a statement; use it in an expression or assign it"},
    {"property_given_an_argument", "PRINT FPU.status(1)\n", "1:7: error: FPU.status takes 0 arguments, not 1"},
    {"property_assigned", "FPU.status = 1\n", "1:1: error: FPU.status cannot be assigned; of the object properties only a MEMORY object's position can"},
    {"object_name_taken", "DIM fpu AS INTEGER\n", "1:5: error: 'fpu' is the name of a built-in; choose another name"},
};

INSTANTIATE_TEST_SUITE_P(Fpu, ObjectDiagnostics, testing::ValuesIn(kFpu),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The message for an unknown member depends on how it is used: as a value it lists properties and
// methods, as a statement only Write and Clear. The count of Write is checked against the
// variable's size when it is a constant: an INTEGER has 4 bytes, so 0 to 4 are allowed and the row
// uses 5, the first count too large, reported at 2:12 where the count stands.
const Case kMemory[] = {
    {"object_used_as_a_value", "DIM m AS MEMORY\nPRINT m\n", "2:7: error: 'm' is a MEMORY object and has no value of its own; use its properties, e.g. m.length"},
    {"property_that_does_not_exist", "DIM m AS MEMORY\nPRINT m.size\n", "2:7: error: a MEMORY object has no member 'size'; it has position, length, ram, Read, ReadNumber, Write and Clear"},
    {"method_that_does_not_exist", "DIM m AS MEMORY\nm.Flush\n", "2:1: error: a MEMORY object has no method 'Flush'; its methods are Write and Clear"},
    {"read_only_property_assigned", "DIM m AS MEMORY\nm.length = 3\n", "2:1: error: m.length cannot be assigned; of the object properties only a MEMORY object's position can"},
    {"position_given_a_string", "DIM m AS MEMORY\nm.position = \"0\"\n", "2:14: error: the position is a number, not a string"},
    {"object_assigned", "DIM m AS MEMORY\nm = 1\n", "2:1: error: 'm' is a MEMORY object and cannot be assigned; its position can: m.position = 0"},
    {"write_of_a_value", "DIM m AS MEMORY\nm.Write 5\n", "2:9: error: m.Write writes the bytes of a numeric or STRING variable, not of a value; put the value in a variable first"},
    {"write_count_beyond_the_variable", "DIM m AS MEMORY, x AS INTEGER\nm.Write x, 5\n", "2:12: error: 'x' has 4 bytes; m.Write can write 0 to 4 of them"},
    {"write_count_a_string", "DIM m AS MEMORY, x AS INTEGER\nm.Write x, \"2\"\n", "2:12: error: the count of m.Write must be a number, not a string"},
    {"write_without_arguments", "DIM m AS MEMORY\nm.Write\n", "2:1: error: m.Write variable [, count] takes 1 or 2 arguments, not 0"},
    {"write_of_an_undeclared_name_with_a_count", "DIM m AS MEMORY\nm.Write nosuch, 2\n", "2:9: error: 'nosuch' is not declared; declare it with DIM nosuch AS INTEGER (or another type)"},
    {"read_without_size", "DIM m AS MEMORY\nPRINT m.Read\n", "2:7: error: m.Read(size) takes 1 argument, not 0"},
    {"read_size_a_string", "DIM m AS MEMORY\nPRINT m.Read(\"4\")\n", "2:14: error: the size of m.Read(size) must be a number, not a string"},
    {"clear_used_as_a_value", "DIM m AS MEMORY, x AS INTEGER\nx = m.Clear\n", "2:5: error: m.Clear is a statement and gives no value"},
    {"property_used_as_a_statement", "DIM m AS MEMORY\nm.length\n", "2:1: error: m.length is a value, not a statement; use it in an expression"},
    {"parameter", "SUB s(k AS MEMORY)\nEND SUB\n", "1:7: error: a parameter cannot be a MEMORY; declare it with DIM at the top level, where every SUB sees it"},
};

// The prefix must differ from the other two, as googletest does not accept the same prefix twice
// for one suite.
INSTANTIATE_TEST_SUITE_P(Memory, ObjectDiagnostics, testing::ValuesIn(kMemory),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// CONSOLE rows cover unknown, assigned and misplaced properties. Assigning KeyCode to s$ gives the
// same message as any other number given to a string, so a property takes part in the ordinary
// type check. The VARIANT rows cover the places where one is refused: as a parameter, a result, a
// FOR index, a BYREF STRING argument, and as the value given to another VARIANT.
const Case kConsoleAndVariant[] = {
    {"console_property_that_does_not_exist", "PRINT CONSOLE.Mouse\n", "1:7: error: CONSOLE has no property 'Mouse'"},
    {"console_property_assigned", "CONSOLE.KeyCode = 1\n", "1:1: error: CONSOLE.KeyCode cannot be assigned; of the object properties only a MEMORY object's position can"},
    {"console_event_as_a_statement", "CONSOLE.Event\n", "1:1: error: 'CONSOLE.Event' is a value, not a statement; use it in an expression or assign it"},
    {"console_key_code_as_text", "DIM s$\ns$ = CONSOLE.KeyCode\n", "2:6: error: cannot assign a number to s$, which is STRING; use STR$ to turn the number into text"},
    {"variant_given_a_variant", "DIM v AS VARIANT, w AS VARIANT\nv = w\n", "2:5: error: a VARIANT takes a number or a string, not another VARIANT"},
    {"variant_parameter", "SUB s(p AS VARIANT)\nEND SUB\n", "1:7: error: a parameter cannot be a VARIANT; declare it with DIM at the top level, where every SUB sees it"},
    {"variant_result", "FUNCTION f AS VARIANT\nEND FUNCTION\n", "1:10: error: a FUNCTION cannot give a VARIANT; give a number or a STRING"},
    {"variant_as_for_index", "DIM v AS VARIANT\nFOR v = 1 TO 2: NEXT\n", "2:5: error: the index of FOR must be a numeric variable"},
    {"variant_passed_byref", "DIM v AS VARIANT\nSUB s(BYREF t AS STRING)\nEND SUB\ns v\n", "4:3: error: argument 1 of s is passed BYREF and must be a STRING variable or array element"},
};

// A new table needs an instantiation of its own like this one, or its rows are compiled but not
// run.
INSTANTIATE_TEST_SUITE_P(ConsoleAndVariant, ObjectDiagnostics, testing::ValuesIn(kConsoleAndVariant),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
