/*
 * Answers questions about the value types: their size in memory, their spelling, and which type a
 * spelling means. One table, kTypeNames, serves both directions and the lists used in messages, so
 * a new named type needs a row there and a case in storage_size. The order of the rows matters, as
 * the first row of a type gives its name and the lists follow the same order.
 */
#include "types.h"

#include <algorithm>

#include "internal_error.h"
#include "runtime_layout.h"

namespace qxc {

uint32_t storage_size(Type t) {
    switch (t) {
        case Type::Byte: return 1;
        case Type::Short: case Type::Word: return 2;
        case Type::Integer: case Type::Dword: case Type::Single: return 4;
        case Type::Double: case Type::LongInt: case Type::ULongInt: return 8;
        // The 80 bits alone, without the padding that makes a long double 16 bytes on x86-64.
        case Type::Extended: return 10;
        case Type::String: return layout::kStringSize;
        case Type::Record: return 0;  // the size of its TYPE
        case Type::Memory: return layout::kStringSize;
        case Type::Variant: return layout::kVariantSize;
        case Type::None: return 0;
    }
    QXC_INTERNAL_ERROR("a type with no size");
}

namespace {

struct TypeName {
    const char* name;
    Type type;
};

// Each type's own name first: messages use it.
constexpr TypeName kTypeNames[] = {
    {"BYTE", Type::Byte},     {"SHORT", Type::Short},   {"WORD", Type::Word},
    {"INTEGER", Type::Integer}, {"LONG", Type::Integer}, {"DWORD", Type::Dword},
    {"LONGINT", Type::LongInt}, {"ULONGINT", Type::ULongInt},
    {"SINGLE", Type::Single}, {"DOUBLE", Type::Double}, {"EXTENDED", Type::Extended},
    {"STRING", Type::String}, {"MEMORY", Type::Memory}, {"VARIANT", Type::Variant},
};

// Compares without building a lower-case copy; upper may hold only the letters A to Z. For
// INTEGER, "int" fails when it runs out inside the loop, and "integers" fails the length test at
// the end.
bool same_folded(std::string_view folded, const char* upper) {
    size_t i = 0;
    for (; upper[i]; ++i) {
        if (i == folded.size() || folded[i] != upper[i] - 'A' + 'a') return false;
    }
    return i == folded.size();
}

}  // namespace

const char* type_name(Type t) {
    if (t == Type::None) return "no value";
    if (t == Type::Record) return "a record";
    // Type::Integer has two rows, and the first match makes it INTEGER rather than LONG.
    for (const TypeName& n : kTypeNames) {
        if (n.type == t) return n.name;
    }
    QXC_INTERNAL_ERROR("a type with no name");
}

Type type_from_name(std::string_view folded) {
    for (const TypeName& t : kTypeNames) {
        if (same_folded(folded, t.name)) return t.type;
    }
    return Type::None;
}

std::vector<std::string> value_type_names() {
    std::vector<std::string> names;
    for (const TypeName& t : kTypeNames) {
        // Aliases stay in, so a misspelled LONG can still be matched.
        if (!is_object_type(t.type)) names.push_back(t.name);
    }
    return names;
}

std::string value_type_list() {
    std::vector<const char*> names;
    std::vector<Type> seen;
    for (const TypeName& t : kTypeNames) {
        // LONG is dropped here because its type was already seen under INTEGER.
        if (is_object_type(t.type) || std::find(seen.begin(), seen.end(), t.type) != seen.end()) continue;
        seen.push_back(t.type);
        names.push_back(t.name);
    }
    std::string list;
    for (size_t i = 0; i < names.size(); ++i) {
        // The last name is joined by "or", the earlier ones by commas.
        if (i > 0) list += i + 1 == names.size() ? " or " : ", ";
        list += names[i];
    }
    return list;
}

}  // namespace qxc
