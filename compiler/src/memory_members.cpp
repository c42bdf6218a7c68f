#include "memory_members.h"

#include "names.h"

namespace qxc {
namespace {

using M = MemoryMember;
using F = BuiltinForm;

// Offsets in the runtime's dynamic string record, which a MEMORY object is.
constexpr int32_t kCursor = 8;
constexpr int32_t kLength = 12;
constexpr int32_t kCapacity = 16;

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
        if (fold_case(m.name) == folded_name) return &m;
    }
    return nullptr;
}

}  // namespace qxc
