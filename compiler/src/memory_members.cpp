/*
 * Looks members up by scanning a constant table that pairs each spelling with its form, result
 * type, record offset and argument counts. The pointer returned refers to static storage, so it
 * stays valid.
 */
#include "memory_members.h"

#include "names.h"
#include "runtime_layout.h"

namespace qxc {
namespace {

using M = MemoryMember;
using F = BuiltinForm;

// A MEMORY object is a dynamic string record.
constexpr int32_t kCursor = layout::kStringCursor;
constexpr int32_t kLength = layout::kStringLength;
constexpr int32_t kCapacity = layout::kStringCapacity;

// Property rows hold a record offset and take no arguments; method rows hold -1 there.
constexpr MemoryMemberInfo kMembers[] = {
    {"position", M::Position, F::Function, Type::Integer, kCursor, true, 0, 0, "m.position"},
    {"length", M::Length, F::Function, Type::Integer, kLength, false, 0, 0, "m.length"},
    {"ram", M::Ram, F::Function, Type::Integer, kCapacity, false, 0, 0, "m.ram"},
    {"Read", M::Read, F::Function, Type::Integer, -1, false, 1, 1, "m.Read(size)"},
    {"ReadNumber", M::ReadNumber, F::Function, Type::Extended, -1, false, 1, 1, "m.ReadNumber(size)"},
    {"Write", M::Write, F::Statement, Type::None, -1, false, 1, 2, "m.Write variable [, count]"},
    {"Clear", M::Clear, F::Statement, Type::None, -1, false, 0, 0, "m.Clear"},
};

}  // namespace

const MemoryMemberInfo* find_memory_member(std::string_view folded_name) {
    for (const MemoryMemberInfo& m : kMembers) {
        // The argument must already be folded: "readnumber" finds ReadNumber, while "ReadNumber"
        // finds nothing.
        if (fold_case(m.name) == folded_name) return &m;
    }
    return nullptr;
}

}  // namespace qxc
