// The registry of built-ins: every built-in statement, function, object
// property or method and MEMORY member is one row. The checker looks names
// up here and checks the arguments against the row; the code generator
// calls the row's runtime operation with the arguments in the order the
// operation takes them, or runs the row's hook for one with code of its own.
#ifndef QXC_BUILTINS_H
#define QXC_BUILTINS_H

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "source.h"
#include "types.h"

namespace qxc {

class Emitter;
struct Expr;
struct CallStmt;

// How a source argument is handed to the runtime operation.
enum class ArgKind : uint8_t {
    Int32,     // any number, rounded to a signed 32-bit integer
    Uint32,    // any number, rounded to an unsigned 32-bit integer
    Float,     // any number, as an extended float
    Text,      // a string value, as a text view (address and length)
    TextData,  // a string value, its address only
    TextOrCode,  // as TextData, or a number: the address of CHR$'s cell holding its low byte
    Array,     // the name of an array: its descriptor's address
    NumericVariable,  // a numeric variable, which the operation fills
    StringVariable,   // a STRING variable itself: its record's address, also stored in current_stream
    FileNumber,       // a file number: any integer expression, the runtime checks 1 to 16
};

enum class BuiltinForm : uint8_t { Statement, Function };

// What a built-in is a member of: nothing (LEFT$), a built-in object
// (SCREEN.Width), or a variable of the program (s.LoadFile, m.position).
enum class Receiver : uint8_t { None, Object, StringVariable, MemoryVariable };

// Code of its own for a built-in that is more than one runtime call.
using ValueHook = void (Emitter::*)(const Expr&);
using StatementHook = void (Emitter::*)(const CallStmt&);

constexpr int kMaxBuiltinArgs = 4;

struct Builtin {
    const char* name;        // upper case, with its receiver: "LEFT$", "SCREEN.WIDTH", "MEMORY.POSITION"
    BuiltinForm form;
    Receiver receiver = Receiver::None;
    Type result = Type::None;  // Function: the result's type (Dword for unsigned results)
    uint8_t min_args = 0;    // source arguments; those past min_args are optional
    uint8_t max_args = 0;
    ArgKind params[kMaxBuiltinArgs] = {};  // in source order (a STRING receiver is argument 0)
    int32_t defaults[kMaxBuiltinArgs] = {};  // an optional argument left out: this number (0 or more)
    const char* runtime = nullptr;  // the operation called; a record's symbol for a field
    uint8_t call_order[kMaxBuiltinArgs] = {0, 1, 2, 3};  // argument i of the operation is source argument call_order[i]
    const char* usage = "";  // for messages: "LEFT$(text, count)"
    // A field of a runtime record (CONSOLE.KeyCode) or of a MEMORY object
    // (m.length): its offset and its width in bytes (2 or 4); width 0 for
    // anything else.
    int32_t field_offset = 0;
    uint8_t field_width = 0;
    bool writable = false;   // a field that may be assigned
    bool calls_out = true;   // its code calls the runtime (so the x87 stack must be empty)
    bool keeps_texts = false;  // its code leaves earlier texts (temporaries, CHR$'s cell) alone
    bool folds = false;      // a constant: the checker replaces a use by value
    bool console_print_item = false;  // only an item of PRINT to the console (TAB, SPC)
    long double value = 0;
    ValueHook value_hook = nullptr;
    StatementHook statement_hook = nullptr;
};

// Whether the built-in is one call of its runtime operation, with no code of its own.
inline bool is_runtime_call(const Builtin& b) {
    return b.runtime && !b.value_hook && !b.statement_hook && !b.field_width;
}

// The built-in with this folded name and form, or null.
const Builtin* find_builtin(std::string_view folded_name, BuiltinForm form);
// The same for a use with this many arguments: a name with forms of
// different argument counts (RND and RND(n)) gives the form that takes that
// many, else its first form, whose usage the messages then show.
const Builtin* find_builtin_for(std::string_view folded_name, BuiltinForm form, size_t argument_count);
// Whether any built-in has the name (so a variable cannot take it).
bool is_builtin_name(std::string_view folded_name);

// The names of the built-ins of one form without a receiver, as the user
// writes them, for "did you mean" suggestions.
std::vector<std::string> builtin_names(BuiltinForm form);

// The objects whose properties are built-ins: App, SCREEN, ...
bool is_builtin_object(std::string_view folded_name);

// Optional argument i of b, left out of a use at where: its default, as an
// unchecked literal.
std::unique_ptr<Expr> default_argument(const Builtin& b, size_t i, Location where);

// The counts of arguments that the forms of b with b's usage take between them.
void argument_range(const Builtin& b, size_t& min_args, size_t& max_args);

// "LEFT$(text, count) takes 2 arguments, not 1": the message for a call
// with the wrong number of arguments.
std::string argument_count_message(const std::string& usage, size_t min_args, size_t max_args, size_t given);

}  // namespace qxc

#endif
