// The built-in statements, functions and object properties, and the
// runtime operation each one reaches. The checker looks names up here; the
// code generator calls the operation with the arguments in the order the
// operation takes them.
#ifndef QXC_BUILTINS_H
#define QXC_BUILTINS_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "types.h"

namespace qxc {

// How a source argument is handed to the runtime operation.
enum class ArgKind : uint8_t {
    Int32,     // any number, rounded to a signed 32-bit integer
    Uint32,    // any number, rounded to an unsigned 32-bit integer
    Float,     // any number, as an extended float
    Text,      // a string value, as a text view (address and length)
    TextData,  // a string value, its address only
    Array,     // the name of an array: its descriptor's address
    NumericVariable,  // a numeric variable, which the operation fills
    StringVariable,  // a STRING variable itself: its record's address, also stored in current_stream
};

enum class BuiltinForm : uint8_t { Statement, Function };

// Built-ins whose code is not one runtime call.
enum class Special : uint8_t {
    None,
    Str,     // STR$: the number's own printing kind picks the conversion
    Len,     // LEN: the length of a text
    Pi,      // PI: the x87's own constant
    Space,   // SPACE$(n): n blanks
    Asc,     // ASC: the first byte, 0 for the empty text
    SizeOf,  // SIZEOF: a record's size, a constant
    FieldWord,   // a 16-bit field of a runtime record: `runtime` names the record
    FieldDword,  // a 32-bit field of a runtime record, the same way
    FpuLoad,     // FPU.load: the constant 1 by its own operation, other numbers as integers
    FpuPop,      // FPU.pop: into an EXTENDED directly, into other variables through a cell
    DirNext,     // DIR$(path, mask) starts a listing, DIR$ alone goes on with it
    FileEnd,     // EOF(n): the end test of file n
    FileLength,  // LOF(n): file n's present size
    ClockSeed,   // RANDOMIZE alone: the generator seeded from the clock
};

struct Builtin {
    const char* name;        // upper case, as the user writes it: "LEFT$", "SCREEN.WIDTH"
    BuiltinForm form;
    Type result;             // Function: the result's type (Dword for unsigned results)
    uint8_t param_count;
    ArgKind params[4];       // in source order
    const char* runtime;     // the operation called; null for a Special
    uint8_t call_order[4];   // argument i of the operation is source argument call_order[i]
    Special special;
    const char* usage;       // for messages: "LEFT$(text, count)"
    int field_offset = 0;    // FieldWord, FieldDword: the field's offset in the record `runtime` names
};

// The built-in with this folded name and form, or null.
const Builtin* find_builtin(std::string_view folded_name, BuiltinForm form);
// The same for a use with this many arguments: a name with forms of
// different argument counts (RND and RND(n)) gives the form that takes that
// many, else its first form, whose usage the messages then show.
const Builtin* find_builtin_for(std::string_view folded_name, BuiltinForm form, size_t argument_count);
// Whether any built-in has the name (so a variable cannot take it).
bool is_builtin_name(std::string_view folded_name);

// The names of the built-ins of one form, as the user writes them, for
// "did you mean" suggestions.
std::vector<std::string> builtin_names(BuiltinForm form);

// The objects whose properties are built-ins: App, SCREEN, ...
bool is_builtin_object(std::string_view folded_name);

}  // namespace qxc

#endif
