// The members of a MEMORY variable: three properties that are fields of its
// record, and the methods that write, read and clear it.
#ifndef QXC_MEMORY_MEMBERS_H
#define QXC_MEMORY_MEMBERS_H

#include <cstdint>
#include <string_view>

#include "builtins.h"
#include "types.h"

namespace qxc {

enum class MemoryMember : uint8_t { Position, Length, Ram, Read, ReadNumber, Write, Clear };

struct MemoryMemberInfo {
    const char* name;        // as the user writes it
    MemoryMember member;
    BuiltinForm form;        // Function: a property or a method with a value
    Type result;
    int32_t field;           // a property's offset in the record, -1 for a method
    bool writable;           // a property that may be assigned
    uint8_t min_args, max_args;
    const char* usage;
};

// The member with this folded name, or null.
const MemoryMemberInfo* find_memory_member(std::string_view folded_name);

}  // namespace qxc

#endif
