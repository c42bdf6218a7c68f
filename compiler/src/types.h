// The value types of the language and how each is stored and printed.
#ifndef QXC_TYPES_H
#define QXC_TYPES_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qxc {

enum class Type : uint8_t {
    None,      // no value (a SUB), or not yet known
    Byte,      // unsigned 8-bit
    Short,     // signed 16-bit
    Word,      // unsigned 16-bit
    Integer,   // signed 32-bit
    Dword,     // unsigned 32-bit
    LongInt,   // signed 64-bit
    ULongInt,  // unsigned 64-bit
    Single,    // 32-bit float
    Double,    // 64-bit float
    Extended,  // the x87's own 80-bit float; every numeric expression is computed in it
    String,    // a dynamic string; as a value, a text view
    Record,    // a variable of a TYPE of the program; its fields have types of their own
    Memory,    // a MEMORY object: a growable block of bytes with a position
    Variant,   // a variant cell: a number or a text, whichever was stored last
};

inline bool is_integer(Type t) { return t >= Type::Byte && t <= Type::ULongInt; }
// LONGINT and ULONGINT: 8 bytes, exact on the x87 but past the 32-bit paths.
inline bool is_integer64(Type t) { return t == Type::LongInt || t == Type::ULongInt; }
inline bool is_float(Type t) { return t >= Type::Single && t <= Type::Extended; }
inline bool is_numeric(Type t) { return is_integer(t) || is_float(t); }
inline bool is_unsigned(Type t) {
    return t == Type::Byte || t == Type::Word || t == Type::Dword || t == Type::ULongInt;
}
inline bool is_object_type(Type t) { return t == Type::Memory || t == Type::Variant; }

// Bytes a variable of the type takes in memory (a STRING is the runtime's
// dynamic string record, a MEMORY object the same record, a VARIANT its
// cell and the string that keeps its text).
uint32_t storage_size(Type t);
// The spelling used in declarations and messages: "INTEGER".
const char* type_name(Type t);
// The type a declaration names ("integer" -> Integer), or None.
Type type_from_name(std::string_view folded);
// The names of the number types and STRING as the user writes them, for
// "did you mean" suggestions after AS.
std::vector<std::string> value_type_names();
// The same types for a message, each once by its own name: "BYTE, SHORT,
// ..., EXTENDED or STRING".
std::string value_type_list();

}  // namespace qxc

#endif
