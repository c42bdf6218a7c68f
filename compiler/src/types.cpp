#include "types.h"

namespace qxc {

uint32_t storage_size(Type t) {
    switch (t) {
        case Type::Byte: return 1;
        case Type::Short: case Type::Word: return 2;
        case Type::Integer: case Type::Dword: case Type::Single: return 4;
        case Type::Double: return 8;
        case Type::Extended: return 10;
        case Type::String: return 40;
        case Type::Record: return 0;  // the size of its TYPE
        case Type::Memory: return 40;
        case Type::Variant: return 72;
        case Type::None: return 0;
    }
    return 0;
}

const char* type_name(Type t) {
    switch (t) {
        case Type::None: return "no value";
        case Type::Byte: return "BYTE";
        case Type::Short: return "SHORT";
        case Type::Word: return "WORD";
        case Type::Integer: return "INTEGER";
        case Type::Dword: return "DWORD";
        case Type::Single: return "SINGLE";
        case Type::Double: return "DOUBLE";
        case Type::Extended: return "EXTENDED";
        case Type::String: return "STRING";
        case Type::Record: return "a record";
        case Type::Memory: return "MEMORY";
        case Type::Variant: return "VARIANT";
    }
    return "?";
}

Type type_from_name(std::string_view folded) {
    struct Entry {
        const char* name;
        Type type;
    };
    static constexpr Entry kNames[] = {
        {"byte", Type::Byte},     {"short", Type::Short},   {"word", Type::Word},
        {"integer", Type::Integer}, {"long", Type::Integer}, {"dword", Type::Dword},
        {"single", Type::Single}, {"double", Type::Double}, {"extended", Type::Extended},
        {"string", Type::String}, {"memory", Type::Memory}, {"variant", Type::Variant},
    };
    for (const Entry& e : kNames) {
        if (folded == e.name) return e.type;
    }
    return Type::None;
}

}  // namespace qxc
