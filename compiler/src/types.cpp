#include "types.h"

#include "runtime_layout.h"

namespace qxc {

uint32_t storage_size(Type t) {
    switch (t) {
        case Type::Byte: return 1;
        case Type::Short: case Type::Word: return 2;
        case Type::Integer: case Type::Dword: case Type::Single: return 4;
        case Type::Double: case Type::LongInt: case Type::ULongInt: return 8;
        case Type::Extended: return 10;
        case Type::String: return layout::kStringSize;
        case Type::Record: return 0;  // the size of its TYPE
        case Type::Memory: return layout::kStringSize;
        case Type::Variant: return layout::kVariantSize;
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
        case Type::LongInt: return "LONGINT";
        case Type::ULongInt: return "ULONGINT";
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

namespace {

struct TypeName {
    const char* name;
    Type type;
};

constexpr TypeName kTypeNames[] = {
    {"BYTE", Type::Byte},     {"SHORT", Type::Short},   {"WORD", Type::Word},
    {"INTEGER", Type::Integer}, {"LONG", Type::Integer}, {"DWORD", Type::Dword},
    {"LONGINT", Type::LongInt}, {"ULONGINT", Type::ULongInt},
    {"SINGLE", Type::Single}, {"DOUBLE", Type::Double}, {"EXTENDED", Type::Extended},
    {"STRING", Type::String}, {"MEMORY", Type::Memory}, {"VARIANT", Type::Variant},
};

bool same_folded(std::string_view folded, const char* upper) {
    size_t i = 0;
    for (; upper[i]; ++i) {
        if (i == folded.size() || folded[i] != upper[i] - 'A' + 'a') return false;
    }
    return i == folded.size();
}

}  // namespace

Type type_from_name(std::string_view folded) {
    for (const TypeName& t : kTypeNames) {
        if (same_folded(folded, t.name)) return t.type;
    }
    return Type::None;
}

std::vector<std::string> value_type_names() {
    std::vector<std::string> names;
    for (const TypeName& t : kTypeNames) {
        if (!is_object_type(t.type)) names.push_back(t.name);
    }
    return names;
}

}  // namespace qxc
