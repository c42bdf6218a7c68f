#include "builtins.h"

#include "names.h"
#include "runtime_layout.h"

namespace qxc {
namespace {

using A = ArgKind;
using F = BuiltinForm;
using S = Special;

constexpr Builtin kBuiltins[] = {
    // Statements.
    {"CLS", F::Statement, Type::None, 0, {}, "clear_screen", {}, S::None, "CLS"},
    {"COLOR", F::Statement, Type::None, 2, {A::Int32, A::Int32}, "set_color", {0, 1}, S::None, "COLOR foreground, background"},
    {"LOCATE", F::Statement, Type::None, 2, {A::Int32, A::Int32}, "locate_cursor", {0, 1}, S::None, "LOCATE row, column"},
    {"BEEP", F::Statement, Type::None, 0, {}, "beep", {}, S::None, "BEEP"},
    {"SLEEP", F::Statement, Type::None, 1, {A::Float}, "sleep_seconds", {0}, S::None, "SLEEP seconds"},
    {"PAUSE", F::Statement, Type::None, 0, {}, "pause_prompt", {}, S::None, "PAUSE"},
    {"INITARRAY", F::Statement, Type::None, 2, {A::Array, A::Int32}, "array_fill", {0, 1}, S::None, "INITARRAY array, value"},
    {"RANDOMIZE", F::Statement, Type::None, 1, {A::Int32}, "randomize", {0}, S::None, "RANDOMIZE seed"},
    {"RANDOMIZE", F::Statement, Type::None, 0, {}, "randomize", {}, S::ClockSeed, "RANDOMIZE"},
    {"TTYMODE", F::Statement, Type::None, 1, {A::Int32}, "set_tty_mode", {0}, S::None, "TTYMODE mode"},
    {"TONE", F::Statement, Type::None, 2, {A::Int32, A::Int32}, "console_tone", {0, 1}, S::None, "TONE period, milliseconds"},
    {"ENVIRON", F::Statement, Type::None, 1, {A::Text}, "env_set", {0}, S::None, "ENVIRON \"NAME=value\""},
    // Functions.
    {"CHR$", F::Function, Type::String, 1, {A::Uint32}, "char_text", {0}, S::None, "CHR$(code)"},
    {"LEFT$", F::Function, Type::String, 2, {A::Text, A::Int32}, "left_text", {1, 0}, S::None, "LEFT$(text, count)"},
    {"RIGHT$", F::Function, Type::String, 2, {A::Text, A::Int32}, "right_text", {1, 0}, S::None, "RIGHT$(text, count)"},
    {"LTRIM$", F::Function, Type::String, 1, {A::Text}, "trim_left", {0}, S::None, "LTRIM$(text)"},
    {"RTRIM$", F::Function, Type::String, 1, {A::Text}, "trim_right", {0}, S::None, "RTRIM$(text)"},
    {"STRING$", F::Function, Type::String, 2, {A::Int32, A::TextData}, "string_of_char", {1, 0}, S::None, "STRING$(count, text)"},
    {"SPACE$", F::Function, Type::String, 1, {A::Int32}, nullptr, {0}, S::Space, "SPACE$(count)"},
    {"STR$", F::Function, Type::String, 1, {A::Float}, nullptr, {0}, S::Str, "STR$(number)"},
    {"HEX$", F::Function, Type::String, 1, {A::Uint32}, "hex_text", {0}, S::None, "HEX$(number)"},
    {"LEN", F::Function, Type::Integer, 1, {A::Text}, nullptr, {0}, S::Len, "LEN(text)"},
    {"ASC", F::Function, Type::Integer, 1, {A::Text}, nullptr, {0}, S::Asc, "ASC(text)"},
    {"SIZEOF", F::Function, Type::Integer, 1, {A::Int32}, nullptr, {0}, S::SizeOf, "SIZEOF(record)"},
    {"PI", F::Function, Type::Extended, 0, {}, nullptr, {}, S::Pi, "PI"},
    {"RND", F::Function, Type::Integer, 1, {A::Int32}, "rnd", {0}, S::None, "RND(n)"},
    {"RND", F::Function, Type::Extended, 0, {}, "rnd_float", {}, S::None, "RND"},
    {"FIX", F::Function, Type::Extended, 1, {A::Float}, "truncate_float", {0}, S::None, "FIX(number)"},
    {"TIMER", F::Function, Type::Extended, 0, {}, "uptime_seconds", {}, S::None, "TIMER"},
    {"CSRLIN", F::Function, Type::Integer, 0, {}, "cursor_row", {}, S::None, "CSRLIN"},
    {"POS", F::Function, Type::Integer, 0, {}, "cursor_column", {}, S::None, "POS"},
    {"LBOUND", F::Function, Type::Integer, 2, {A::Array, A::Int32}, "array_lower_bound", {0, 1}, S::None, "LBOUND(array[, dimension])"},
    {"UBOUND", F::Function, Type::Integer, 2, {A::Array, A::Int32}, "array_upper_bound", {0, 1}, S::None, "UBOUND(array[, dimension])"},
    {"COMMAND$", F::Function, Type::String, 1, {A::Int32}, "command_arg", {0}, S::None, "COMMAND$(n)"},
    {"INKEY$", F::Function, Type::String, 0, {}, "poll_key", {}, S::None, "INKEY$"},
    {"INPUTENDED", F::Function, Type::Integer, 0, {}, "key_input_ended", {}, S::None, "INPUTENDED"},
    {"ENVIRON$", F::Function, Type::String, 1, {A::Text}, "env_lookup", {0}, S::None, "ENVIRON$(name)"},
    {"GET$", F::Function, Type::String, 1, {A::Int32}, "get_chars", {0}, S::None, "GET$(count)"},
    {"FILEEXISTS", F::Function, Type::Integer, 1, {A::TextData}, "file_exists", {0}, S::None, "FILEEXISTS(path)"},
    {"DIREXISTS", F::Function, Type::Integer, 1, {A::TextData}, "dir_exists", {0}, S::None, "DIREXISTS(path)"},
    {"FILEMODE", F::Function, Type::Dword, 1, {A::TextData}, "file_mode", {0}, S::None, "FILEMODE(path)"},
    {"CURDIR$", F::Function, Type::String, 0, {}, "current_dir", {}, S::None, "CURDIR$"},
    {"DIR$", F::Function, Type::String, 2, {A::Text, A::Uint32}, "dir_next", {0, 1}, S::DirNext, "DIR$(path, mask)"},
    {"EOF", F::Function, Type::Integer, 1, {A::Int32}, nullptr, {0}, S::FileEnd, "EOF(file number)"},
    {"LOF", F::Function, Type::Integer, 1, {A::Int32}, nullptr, {0}, S::FileLength, "LOF(file number)"},
    // Methods of a STRING variable (the variable is the first argument).
    {"STRING.LOADFILE", F::Statement, Type::None, 2, {A::StringVariable, A::TextData}, "file_load", {0, 1}, S::None, "s.LoadFile path"},
    {"STRING.SAVEFILE", F::Statement, Type::None, 2, {A::StringVariable, A::TextData}, "file_save", {0, 1}, S::None, "s.SaveFile path"},
    {"STRING.SCRAMBLE", F::Statement, Type::None, 2, {A::StringVariable, A::Int32}, "scramble_string", {0, 1}, S::None, "s.Scramble key"},
    // Object properties.
    {"APP.EXENAME", F::Function, Type::String, 0, {}, "exe_name", {}, S::None, "App.ExeName"},
    {"SCREEN.WIDTH", F::Function, Type::Dword, 0, {}, "screen_width", {}, S::None, "SCREEN.Width"},
    {"SCREEN.HEIGHT", F::Function, Type::Dword, 0, {}, "screen_height", {}, S::None, "SCREEN.Height"},
    // The FPU object: the x87 unit itself.
    {"FPU.INIT", F::Statement, Type::None, 0, {}, "fpu_init", {}, S::None, "FPU.init"},
    {"FPU.LOAD", F::Statement, Type::None, 1, {A::Int32}, "fpu_load", {0}, S::FpuLoad, "FPU.load number"},
    {"FPU.COS", F::Statement, Type::None, 0, {}, "fpu_cos", {}, S::None, "FPU.cos"},
    {"FPU.MUL", F::Statement, Type::None, 0, {}, "fpu_mul", {}, S::None, "FPU.mul"},
    {"FPU.POP", F::Statement, Type::None, 1, {A::NumericVariable}, "fpu_pop", {0}, S::FpuPop, "FPU.pop variable"},
    {"FPU.ERROR", F::Function, Type::Integer, 0, {}, "fpu_error", {}, S::None, "FPU.error"},
    {"FPU.STATUS", F::Function, Type::Dword, 0, {}, "fpu_status", {}, S::None, "FPU.status"},
    {"FPU.CONTROL", F::Function, Type::Dword, 0, {}, "fpu_control", {}, S::None, "FPU.control"},
    // The CONSOLE object: the keyboard event reader and its key and mouse records.
    {"CONSOLE.EVENT", F::Function, Type::Byte, 0, {}, "console_event", {}, S::None, "CONSOLE.Event"},
    {"CONSOLE.KEYDOWN", F::Function, Type::Integer, 0, {}, "console_key_record", {}, S::FieldWord, "CONSOLE.KeyDown", layout::kKeyPressed},
    {"CONSOLE.REPEATCOUNT", F::Function, Type::Integer, 0, {}, "console_key_record", {}, S::FieldWord, "CONSOLE.RepeatCount", layout::kKeyRepeatCount},
    {"CONSOLE.KEYCODE", F::Function, Type::Integer, 0, {}, "console_key_record", {}, S::FieldWord, "CONSOLE.KeyCode", layout::kKeyCode},
    {"CONSOLE.SCANCODE", F::Function, Type::Integer, 0, {}, "console_key_record", {}, S::FieldWord, "CONSOLE.ScanCode", layout::kKeyScanCode},
    {"CONSOLE.CHAR", F::Function, Type::Integer, 0, {}, "console_key_record", {}, S::FieldWord, "CONSOLE.Char", layout::kKeyChar},
    {"CONSOLE.CTRLKEYS", F::Function, Type::Integer, 0, {}, "console_key_record", {}, S::FieldDword, "CONSOLE.CtrlKeys", layout::kKeyCtrlKeys},
    {"CONSOLE.MOUSEX", F::Function, Type::Integer, 0, {}, "console_mouse_record", {}, S::FieldWord, "CONSOLE.MouseX", layout::kMouseX},
    {"CONSOLE.MOUSEY", F::Function, Type::Integer, 0, {}, "console_mouse_record", {}, S::FieldWord, "CONSOLE.MouseY", layout::kMouseY},
    {"CONSOLE.BUTTONS", F::Function, Type::Integer, 0, {}, "console_mouse_record", {}, S::FieldDword, "CONSOLE.Buttons", layout::kMouseButtons},
    {"CONSOLE.CTRLMOUSE", F::Function, Type::Integer, 0, {}, "console_mouse_record", {}, S::FieldDword, "CONSOLE.CtrlMouse", layout::kMouseCtrlMouse},
    {"CONSOLE.EVENTFLAGS", F::Function, Type::Integer, 0, {}, "console_mouse_record", {}, S::FieldDword, "CONSOLE.EventFlags", layout::kMouseEventFlags},
    {"CONSOLE.INPUTENDED", F::Function, Type::Integer, 0, {}, "console_input_ended", {}, S::None, "CONSOLE.InputEnded"},
    {"CONSOLE.WIDTH", F::Function, Type::Integer, 0, {}, "screen_width", {}, S::None, "CONSOLE.Width"},
    {"CONSOLE.HEIGHT", F::Function, Type::Integer, 0, {}, "screen_height", {}, S::None, "CONSOLE.Height"},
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
        if (b.param_count == argument_count) return &b;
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
        if (b.form == form && std::string_view(b.name).find('.') == std::string_view::npos) names.push_back(b.name);
    }
    return names;
}

bool is_builtin_object(std::string_view folded_name) {
    for (const char* o : kObjects) {
        if (folded_name == o) return true;
    }
    return false;
}

}  // namespace qxc
