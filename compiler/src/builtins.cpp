// The registry's rows.
//
// Adding a built-in function that is one runtime call is one row:
//     function("LEFT$", Type::String, {A::Text, A::Int32}, "left_text", "LEFT$(text, count)", {1, 0}),
// its name, result type, arguments in source order, the runtime operation
// (declared in rtlib/include/rtlib/), the usage the messages show, and, where
// the operation takes its arguments in another order, that order. A
// statement is the same with statement(). An optional argument is a row with
// fewer min_args than max_args and the argument's default; a form that is a
// different operation (RND and RND(n)) is a row of its own with the same
// name. A built-in with code of its own names an Emitter hook in the row and
// defines the hook in the code generator (codegen_builtins.cpp).
#include "builtins.h"

#include <algorithm>
#include <initializer_list>

#include "emitter.h"
#include "names.h"
#include "runtime_layout.h"

namespace qxc {
namespace {

using A = ArgKind;
using F = BuiltinForm;

constexpr Builtin row(const char* name, F form, Type result, std::initializer_list<ArgKind> args,
                      const char* runtime, const char* usage, std::initializer_list<uint8_t> order) {
    Builtin b{name, form};
    b.result = result;
    b.min_args = b.max_args = static_cast<uint8_t>(args.size());
    int i = 0;
    for (ArgKind a : args) b.params[i++] = a;
    b.runtime = runtime;
    b.usage = usage;
    i = 0;
    for (uint8_t o : order) b.call_order[i++] = o;
    return b;
}

// A function that is one runtime call.
constexpr Builtin function(const char* name, Type result, std::initializer_list<ArgKind> args, const char* runtime,
                           const char* usage, std::initializer_list<uint8_t> order = {0, 1, 2, 3}) {
    return row(name, F::Function, result, args, runtime, usage, order);
}

// A statement that is one runtime call.
constexpr Builtin statement(const char* name, std::initializer_list<ArgKind> args, const char* runtime,
                            const char* usage, std::initializer_list<uint8_t> order = {0, 1, 2, 3}) {
    return row(name, F::Statement, Type::None, args, runtime, usage, order);
}

// The row with code of its own.
constexpr Builtin with(Builtin b, ValueHook hook) {
    b.value_hook = hook;
    return b;
}
constexpr Builtin with(Builtin b, StatementHook hook) {
    b.statement_hook = hook;
    return b;
}

// The row's arguments from the first one given are optional, with these defaults.
constexpr Builtin optional(Builtin b, uint8_t min_args, std::initializer_list<int32_t> defaults) {
    b.min_args = min_args;
    int i = min_args;
    for (int32_t d : defaults) b.defaults[i++] = d;
    return b;
}

// A built-in whose code leaves texts computed before it alone.
constexpr Builtin keeping_texts(Builtin b) {
    b.keeps_texts = true;
    return b;
}

// A function of a number that is a few x87 instructions on its argument:
// the texts before it are as safe as around the argument itself, and so are
// the x87 registers beyond the two it takes.
constexpr Builtin inline_number(Builtin b, ValueHook hook) {
    b.calls_out = false;
    return keeping_texts(with(b, hook));
}

// A text that only an item of PRINT to the console may be.
constexpr Builtin print_item(Builtin b) {
    b.console_print_item = true;
    return b;
}

// A built-in that is a number known when compiling: the checker folds it.
constexpr Builtin constant(const char* name, long double value) {
    Builtin b = keeping_texts(function(name, Type::Extended, {}, nullptr, name));
    b.calls_out = false;
    b.folds = true;
    b.value = value;
    return b;
}

// A property that is a 16- or 32-bit field of a runtime record.
constexpr Builtin record_field(const char* name, const char* record, int32_t offset, uint8_t width,
                               const char* usage) {
    Builtin b = function(name, Type::Integer, {}, record, usage);
    b.receiver = Receiver::Object;
    b.field_offset = offset;
    b.field_width = width;
    return b;
}

constexpr Builtin of(Builtin b, Receiver receiver) {
    b.receiver = receiver;
    return b;
}

// A MEMORY object's property: a 32-bit field of its string record.
constexpr Builtin memory_field(const char* name, int32_t offset, bool writable, const char* usage) {
    Builtin b = keeping_texts(of(function(name, Type::Integer, {}, nullptr, usage), Receiver::MemoryVariable));
    b.field_offset = offset;
    b.field_width = 4;
    b.writable = writable;
    return b;
}

constexpr Builtin kBuiltins[] = {
    // Statements.
    statement("CLS", {}, "clear_screen", "CLS"),
    statement("COLOR", {A::Int32, A::Int32}, "set_color", "COLOR foreground, background"),
    statement("LOCATE", {A::Int32, A::Int32}, "locate_cursor", "LOCATE row, column"),
    statement("BEEP", {}, "beep", "BEEP"),
    statement("SLEEP", {A::Float}, "sleep_seconds", "SLEEP seconds"),
    statement("PAUSE", {}, "pause_prompt", "PAUSE"),
    statement("INITARRAY", {A::Array, A::Int32}, "array_fill", "INITARRAY array, value"),
    statement("RANDOMIZE", {A::Int32}, "randomize", "RANDOMIZE seed"),
    with(statement("RANDOMIZE", {}, "randomize", "RANDOMIZE"), &Emitter::seed_from_clock),
    statement("TTYMODE", {A::Int32}, "set_tty_mode", "TTYMODE mode"),
    statement("TONE", {A::Int32, A::Int32}, "console_tone", "TONE period, milliseconds"),
    statement("ENVIRON", {A::Text}, "env_set", "ENVIRON \"NAME=value\""),
    statement("KILL", {A::TextData}, "kill_file", "KILL path"),
    statement("NAME", {A::TextData, A::TextData}, "rename_path", "NAME old AS new"),
    statement("MKDIR", {A::TextData}, "make_dir", "MKDIR path"),
    statement("RMDIR", {A::TextData}, "remove_dir", "RMDIR path"),
    statement("CHDIR", {A::TextData}, "change_dir", "CHDIR path"),
    // Written as an assignment; the checker turns MID$(target, start[, count]) = text into it.
    with(optional(statement("MID$", {A::StringVariable, A::Int32, A::Int32, A::Text}, "mid_assign",
                            "MID$(variable, start[, count]) = text"),
                  2, {2147483647}),
         &Emitter::mid_assign),
    // Functions.
    function("CHR$", Type::String, {A::Uint32}, "char_text", "CHR$(code)"),
    function("LEFT$", Type::String, {A::Text, A::Int32}, "left_text", "LEFT$(text, count)", {1, 0}),
    function("RIGHT$", Type::String, {A::Text, A::Int32}, "right_text", "RIGHT$(text, count)", {1, 0}),
    function("LTRIM$", Type::String, {A::Text}, "trim_left", "LTRIM$(text)"),
    function("RTRIM$", Type::String, {A::Text}, "trim_right", "RTRIM$(text)"),
    function("STRING$", Type::String, {A::Int32, A::TextOrCode}, "string_of_char", "STRING$(count, text or code)",
             {1, 0}),
    optional(function("MID$", Type::String, {A::Text, A::Int32, A::Int32}, "mid_text", "MID$(text, start[, count])"),
             2, {2147483647}),
    // INSTR's start comes first when given: the form without it passes 1.
    function("INSTR", Type::Integer, {A::Int32, A::Text, A::Text}, "text_position", "INSTR([start,] text, part)"),
    optional(function("INSTR", Type::Integer, {A::Text, A::Text, A::Int32}, "text_position",
                      "INSTR([start,] text, part)", {2, 0, 1}),
             2, {1}),
    function("UCASE$", Type::String, {A::Text}, "upper_text", "UCASE$(text)"),
    function("LCASE$", Type::String, {A::Text}, "lower_text", "LCASE$(text)"),
    function("TRIM$", Type::String, {A::Text}, "trim_both", "TRIM$(text)"),
    function("OCT$", Type::String, {A::Uint32}, "octal_text", "OCT$(number)"),
    function("BIN$", Type::String, {A::Uint32}, "binary_text", "BIN$(number)"),
    function("VAL", Type::Extended, {A::Text}, "text_value", "VAL(text)"),
    function("DATE$", Type::String, {}, "date_text", "DATE$"),
    function("TIME$", Type::String, {}, "time_text", "TIME$"),
    with(function("SPACE$", Type::String, {A::Int32}, "string_of_char", "SPACE$(count)"), &Emitter::space_text),
    print_item(with(function("TAB", Type::String, {A::Int32}, "tab_to", "TAB(column)"), &Emitter::tab_text)),
    print_item(with(function("SPC", Type::String, {A::Int32}, "string_of_char", "SPC(count)"), &Emitter::space_text)),
    with(function("STR$", Type::String, {A::Float}, nullptr, "STR$(number)"), &Emitter::str_text),
    function("HEX$", Type::String, {A::Uint32}, "hex_text", "HEX$(number)"),
    keeping_texts(with(function("LEN", Type::Integer, {A::Text}, nullptr, "LEN(text)"), &Emitter::text_length)),
    keeping_texts(with(function("ASC", Type::Integer, {A::Text}, nullptr, "ASC(text)"), &Emitter::first_code)),
    function("SIZEOF", Type::Integer, {A::Int32}, nullptr, "SIZEOF(record)"),  // the checker folds it
    constant("PI", 3.14159265358979323846264338327950288L),
    function("RND", Type::Integer, {A::Int32}, "rnd", "RND(n)"),
    function("RND", Type::Extended, {}, "rnd_float", "RND"),
    function("FIX", Type::Extended, {A::Float}, "truncate_float", "FIX(number)"),
    inline_number(function("INT", Type::Extended, {A::Float}, nullptr, "INT(number)"), &Emitter::floor_value),
    inline_number(function("SQR", Type::Extended, {A::Float}, nullptr, "SQR(number)"), &Emitter::root_value),
    function("SIN", Type::Extended, {A::Float}, "sine", "SIN(radians)"),
    function("COS", Type::Extended, {A::Float}, "cosine", "COS(radians)"),
    function("TAN", Type::Extended, {A::Float}, "tangent", "TAN(radians)"),
    function("ATN", Type::Extended, {A::Float}, "arctangent", "ATN(number)"),
    function("EXP", Type::Extended, {A::Float}, "exponential", "EXP(number)"),
    function("LOG", Type::Extended, {A::Float}, "natural_log", "LOG(number)"),
    inline_number(function("ABS", Type::Extended, {A::Float}, nullptr, "ABS(number)"), &Emitter::absolute_value),
    inline_number(function("SGN", Type::Integer, {A::Float}, nullptr, "SGN(number)"), &Emitter::sign_of),
    inline_number(function("CINT", Type::Integer, {A::Float}, nullptr, "CINT(number)"), &Emitter::nearest_integer),
    inline_number(function("CLNG", Type::Integer, {A::Float}, nullptr, "CLNG(number)"), &Emitter::nearest_integer),
    inline_number(function("CSNG", Type::Extended, {A::Float}, nullptr, "CSNG(number)"), &Emitter::single_rounded),
    inline_number(function("CDBL", Type::Extended, {A::Float}, nullptr, "CDBL(number)"), &Emitter::double_rounded),
    function("TIMER", Type::Extended, {}, "uptime_seconds", "TIMER"),
    function("CSRLIN", Type::Integer, {}, "cursor_row", "CSRLIN"),
    function("POS", Type::Integer, {}, "cursor_column", "POS"),
    optional(function("LBOUND", Type::Integer, {A::Array, A::Int32}, "array_lower_bound", "LBOUND(array[, dimension])"),
             1, {1}),
    optional(function("UBOUND", Type::Integer, {A::Array, A::Int32}, "array_upper_bound", "UBOUND(array[, dimension])"),
             1, {1}),
    function("COMMAND$", Type::String, {A::Int32}, "command_arg", "COMMAND$(n)"),
    function("INKEY$", Type::String, {}, "poll_key", "INKEY$"),
    function("INPUTENDED", Type::Integer, {}, "key_input_ended", "INPUTENDED"),
    function("ENVIRON$", Type::String, {A::Text}, "env_lookup", "ENVIRON$(name)"),
    function("GET$", Type::String, {A::Int32}, "get_chars", "GET$(count)"),
    function("FILEEXISTS", Type::Integer, {A::TextData}, "file_exists", "FILEEXISTS(path)"),
    function("DIREXISTS", Type::Integer, {A::TextData}, "dir_exists", "DIREXISTS(path)"),
    function("FILEMODE", Type::Dword, {A::TextData}, "file_mode", "FILEMODE(path)"),
    function("CURDIR$", Type::String, {}, "current_dir", "CURDIR$"),
    function("DIR$", Type::String, {A::Text, A::Uint32}, "dir_next", "DIR$(path, mask)"),
    with(function("DIR$", Type::String, {}, "dir_next", "DIR$"), &Emitter::next_in_listing),
    function("FREEFILE", Type::Integer, {}, "free_file", "FREEFILE"),
    with(function("EOF", Type::Integer, {A::FileNumber}, "stream_eof", "EOF(file number)"), &Emitter::file_end),
    with(function("LOF", Type::Integer, {A::FileNumber}, "stream_sync_length", "LOF(file number)"),
         &Emitter::file_length),
    // Methods of a STRING variable (the variable is the first argument).
    of(statement("STRING.LOADFILE", {A::StringVariable, A::TextData}, "file_load", "s.LoadFile path"),
       Receiver::StringVariable),
    of(statement("STRING.SAVEFILE", {A::StringVariable, A::TextData}, "file_save", "s.SaveFile path"),
       Receiver::StringVariable),
    of(statement("STRING.SCRAMBLE", {A::StringVariable, A::Int32}, "scramble_string", "s.Scramble key"),
       Receiver::StringVariable),
    // The members of a MEMORY variable: properties that are fields of its
    // record, and the methods that write, read and clear it.
    memory_field("MEMORY.POSITION", layout::kStringCursor, true, "m.position"),
    memory_field("MEMORY.LENGTH", layout::kStringLength, false, "m.length"),
    memory_field("MEMORY.RAM", layout::kStringCapacity, false, "m.ram"),
    keeping_texts(of(with(function("MEMORY.READ", Type::Integer, {A::Int32}, "memory_read_value", "m.Read(size)"),
                          &Emitter::memory_value),
                     Receiver::MemoryVariable)),
    keeping_texts(of(with(function("MEMORY.READNUMBER", Type::Extended, {A::Int32}, "memory_read_float",
                                   "m.ReadNumber(size)"),
                          &Emitter::memory_value),
                     Receiver::MemoryVariable)),
    // m.Write's count left out is the whole variable, which its hook writes.
    of(with(optional(statement("MEMORY.WRITE", {A::NumericVariable, A::Int32}, "stream_transfer",
                               "m.Write variable [, count]"),
                     1, {}),
            &Emitter::memory_write),
       Receiver::MemoryVariable),
    of(with(statement("MEMORY.CLEAR", {}, "string_alloc", "m.Clear"), &Emitter::memory_clear),
       Receiver::MemoryVariable),
    // Object properties.
    of(function("APP.EXENAME", Type::String, {}, "exe_name", "App.ExeName"), Receiver::Object),
    of(function("SCREEN.WIDTH", Type::Dword, {}, "screen_width", "SCREEN.Width"), Receiver::Object),
    of(function("SCREEN.HEIGHT", Type::Dword, {}, "screen_height", "SCREEN.Height"), Receiver::Object),
    // The FPU object: the x87 unit itself.
    of(statement("FPU.INIT", {}, "fpu_init", "FPU.init"), Receiver::Object),
    of(with(statement("FPU.LOAD", {A::Int32}, "fpu_load", "FPU.load number"), &Emitter::fpu_load), Receiver::Object),
    of(statement("FPU.COS", {}, "fpu_cos", "FPU.cos"), Receiver::Object),
    of(statement("FPU.MUL", {}, "fpu_mul", "FPU.mul"), Receiver::Object),
    of(with(statement("FPU.POP", {A::NumericVariable}, "fpu_pop", "FPU.pop variable"), &Emitter::fpu_pop),
       Receiver::Object),
    of(function("FPU.ERROR", Type::Integer, {}, "fpu_error", "FPU.error"), Receiver::Object),
    of(function("FPU.STATUS", Type::Dword, {}, "fpu_status", "FPU.status"), Receiver::Object),
    of(function("FPU.CONTROL", Type::Dword, {}, "fpu_control", "FPU.control"), Receiver::Object),
    // The CONSOLE object: the keyboard event reader and its key and mouse records.
    of(function("CONSOLE.EVENT", Type::Byte, {}, "console_event", "CONSOLE.Event"), Receiver::Object),
    record_field("CONSOLE.KEYDOWN", "console_key_record", layout::kKeyPressed, 2, "CONSOLE.KeyDown"),
    record_field("CONSOLE.REPEATCOUNT", "console_key_record", layout::kKeyRepeatCount, 2, "CONSOLE.RepeatCount"),
    record_field("CONSOLE.KEYCODE", "console_key_record", layout::kKeyCode, 2, "CONSOLE.KeyCode"),
    record_field("CONSOLE.SCANCODE", "console_key_record", layout::kKeyScanCode, 2, "CONSOLE.ScanCode"),
    record_field("CONSOLE.CHAR", "console_key_record", layout::kKeyChar, 2, "CONSOLE.Char"),
    record_field("CONSOLE.CTRLKEYS", "console_key_record", layout::kKeyCtrlKeys, 4, "CONSOLE.CtrlKeys"),
    record_field("CONSOLE.MOUSEX", "console_mouse_record", layout::kMouseX, 2, "CONSOLE.MouseX"),
    record_field("CONSOLE.MOUSEY", "console_mouse_record", layout::kMouseY, 2, "CONSOLE.MouseY"),
    record_field("CONSOLE.BUTTONS", "console_mouse_record", layout::kMouseButtons, 4, "CONSOLE.Buttons"),
    record_field("CONSOLE.CTRLMOUSE", "console_mouse_record", layout::kMouseCtrlMouse, 4, "CONSOLE.CtrlMouse"),
    record_field("CONSOLE.EVENTFLAGS", "console_mouse_record", layout::kMouseEventFlags, 4, "CONSOLE.EventFlags"),
    of(function("CONSOLE.INPUTENDED", Type::Integer, {}, "console_input_ended", "CONSOLE.InputEnded"), Receiver::Object),
    of(function("CONSOLE.WIDTH", Type::Integer, {}, "screen_width", "CONSOLE.Width"), Receiver::Object),
    of(function("CONSOLE.HEIGHT", Type::Integer, {}, "screen_height", "CONSOLE.Height"), Receiver::Object),
};

constexpr const char* kObjects[] = {"app", "screen", "fpu", "console"};

}  // namespace

const Builtin* find_builtin(std::string_view folded_name, BuiltinForm form) {
    std::string upper = upper_case(folded_name);
    for (const Builtin& b : kBuiltins) {
        if (b.form == form && upper == b.name) return &b;
    }
    return nullptr;
}

const Builtin* find_builtin_for(std::string_view folded_name, BuiltinForm form, size_t argument_count) {
    std::string upper = upper_case(folded_name);
    const Builtin* first = nullptr;
    for (const Builtin& b : kBuiltins) {
        if (b.form != form || upper != b.name) continue;
        if (argument_count >= b.min_args && argument_count <= b.max_args) return &b;
        if (!first) first = &b;
    }
    return first;
}

bool is_builtin_name(std::string_view folded_name) {
    std::string upper = upper_case(folded_name);
    for (const Builtin& b : kBuiltins) {
        if (upper == b.name) return true;
    }
    return is_builtin_object(folded_name);
}

std::vector<std::string> builtin_names(BuiltinForm form) {
    std::vector<std::string> names;
    for (const Builtin& b : kBuiltins) {
        if (b.form == form && b.receiver == Receiver::None) names.push_back(b.name);
    }
    return names;
}

bool is_builtin_object(std::string_view folded_name) {
    for (const char* o : kObjects) {
        if (folded_name == o) return true;
    }
    return false;
}

std::unique_ptr<Expr> default_argument(const Builtin& b, size_t i, Location where) {
    auto literal = std::make_unique<Expr>();
    literal->kind = ExprKind::IntegerLiteral;
    literal->where = where;
    literal->constant = static_cast<long double>(static_cast<uint64_t>(b.defaults[i]));
    return literal;
}

void argument_range(const Builtin& b, size_t& min_args, size_t& max_args) {
    min_args = b.min_args;
    max_args = b.max_args;
    for (const Builtin& other : kBuiltins) {
        if (other.form != b.form || std::string_view(other.name) != b.name || std::string_view(other.usage) != b.usage)
            continue;
        min_args = std::min<size_t>(min_args, other.min_args);
        max_args = std::max<size_t>(max_args, other.max_args);
    }
}

std::string argument_count_message(const std::string& usage, size_t min_args, size_t max_args, size_t given) {
    std::string counts = std::to_string(min_args);
    if (max_args == min_args + 1) counts += " or " + std::to_string(max_args);
    else if (max_args > min_args) counts += " to " + std::to_string(max_args);
    return usage + " takes " + counts + " argument" + (max_args == 1 ? "" : "s") + ", not " + std::to_string(given);
}

}  // namespace qxc
