// Arrays: DIM and REDIM fill in the descriptor and call array_dim; an
// element's address is computed from the descriptor in registers (or, for
// an array whose dimension count changes, by array_element), checked where
// the program asked for bounds checks, then loaded or stored at.
#include <algorithm>
#include <bit>
#include <cmath>

#include "emitter.h"

namespace qxc {
namespace {

using layout::kArrayData;
using layout::kArrayLastDimension;
using layout::kArrayLower;
using layout::kArrayLowerBoundsUsed;
using layout::kArraySize;
using layout::kArrayStride;
using layout::kArrayUpper;
using layout::kSubscriptArea;

bool is_int32_constant(const Expr& e) {
    return e.is_constant && e.constant == std::nearbyint(e.constant) && e.constant >= -2147483648.0L &&
           e.constant <= 2147483647.0L;
}

// A subscript that loads with one instruction: a 32-bit integer constant
// or an integer variable.
bool is_plain_subscript(const Expr& e) {
    if (e.is_constant) return is_int32_constant(e);
    return e.kind == ExprKind::Variable && !e.variable->is_constant && is_integer(e.variable->type);
}

// The most subscripts any shape of the array takes; fewer given means the
// rest are 0, so a shape with more dimensions never reads a stale slot.
int widest_shape(const Variable& array, int given) {
    int widest = given;
    for (int n = 1; n <= layout::kMaxDimensions; ++n) {
        if (array.array_shapes & (1u << (n - 1))) widest = std::max(widest, n);
    }
    return widest;
}

}  // namespace

void Emitter::store_int32(const Expr& e, const std::string& at) {
    if (is_int32_constant(e)) {
        emit("movl $" + std::to_string(static_cast<int32_t>(e.constant)) + ", " + at);
        return;
    }
    if (e.kind == ExprKind::Variable && !e.variable->is_constant &&
        (e.variable->type == Type::Integer || e.variable->type == Type::Dword)) {
        emit("movl " + address(*e.variable) + ", %eax");
    } else {
        integer(e);
    }
    emit("movl %eax, " + at);
}

// DIM (mode 0) or REDIM (mode: the REDIM's number in the program). Lower
// bounds are written only for arrays that ever have one, since the
// descriptor of any other keeps zeros there.
template <>
void Emitter::emit_statement(const DeclarationStmt& s) {
    if (s.kind == StmtKind::Const) return;
    for (const Declaration& d : s.declarations) {
        if (!d.is_array || !d.variable || d.bounds.empty()) continue;
        comment_source_line(s.where);
        const Variable& array = *d.variable;
        // An array parameter's descriptor is reached through %r11, which
        // computing a bound may change: the bound is computed first.
        auto store_bound = [&](const Expr& e, int32_t place) {
            if (!array.by_reference || is_int32_constant(e)) return store_int32(e, address(array, place));
            integer(e);
            emit("movl %eax, " + address(array, place));
        };
        bool lower_bounds = false;
        for (size_t k = 0; k < d.bounds.size(); ++k) {
            const ArrayBound& b = d.bounds[k];
            int32_t at = static_cast<int32_t>(4 * k);
            if (b.lower) {
                store_bound(*b.lower, kArrayLower + at);
                lower_bounds = lower_bounds || !(b.lower->is_constant && b.lower->constant == 0);
            } else if (array.array_lower_bounds) {
                emit("movl $0, " + address(array, kArrayLower + at));
            }
            store_bound(*b.upper, kArrayUpper + at);
        }
        uint64_t element_size = array.record ? array.record->size : storage_size(array.type);
        emit("movl $" + std::to_string(element_size) + ", " + address(array, kArrayStride));
        emit("movw $" + std::to_string(d.bounds.size() - 1) + ", " + address(array, kArrayLastDimension));
        if (array.array_lower_bounds) {
            emit(std::string("movw $") + (lower_bounds ? "1" : "0") + ", " + address(array, kArrayLowerBoundsUsed));
        }
        // A DIM that runs again clears the elements; a STRING array's
        // buffers are given back first.
        if (s.kind != StmtKind::Redim && array.type == Type::String) {
            emit("leaq " + address(array) + ", %rdi");
            emit("call array_free_strings");
        }
        emit("leaq " + address(array) + ", %rdi");
        emit("movl $" + std::to_string(s.kind == StmtKind::Redim ? s.ordinal : 0) + ", %esi");
        emit("call array_dim");
    }
}

void Emitter::element_address(const Expr& e) {
    if (facts(e).inline_address) return element_address_into(e, 0);
    call_array_element(e);
}

// The same arithmetic as array_element: the sum over the dimensions of
// (subscript - lower bound) * stride in 32 bits that wrap, taken as signed
// and added to the storage's address. The first stride is the element's
// size; a subscript not given is 0; lower bounds are all 0 for an array
// that never has one. Under BOUNDCHECK an offset outside the storage goes
// to array_check, which ends the program with its error.
void Emitter::element_address_into(const Expr& e, int r) {
    const Variable& array = *e.variable;
    const int dimensions = std::countr_zero(static_cast<unsigned>(array.array_shapes)) + 1;
    const int given = static_cast<int>(e.args.size());
    const bool lower = array.array_lower_bounds;
    const uint64_t size = array.record ? array.record->size : storage_size(array.type);
    const char* offset = kScratch[r].d;
    bool started = false;  // offset holds the sum of the terms so far
    for (int k = 0; k < dimensions; ++k) {
        const Expr* subscript = k < given ? e.args[k].get() : nullptr;
        bool zero = !subscript || (subscript->is_constant && facts(*subscript).range.low == 0);
        if (zero && !lower) continue;  // its term is 0
        const char* term = started ? kScratch[r + 1].d : offset;
        int32_t at = 4 * k;
        if (k == 0 && dimensions == 1 && !lower && size == 1 && !e.bounds_checked &&
            subscript->kind == ExprKind::Variable && !subscript->is_constant && !subscript->variable->is_constant &&
            is_integer(subscript->type) && subscript->variable->type != Type::Dword) {
            // A byte element's offset is the subscript itself, loaded widened.
            load_integer(subscript->variable->type, address(*subscript->variable), r, Width::Full64);
            emit("addq " + address(array, kArrayData) + ", " + kScratch[r].q);
            return;
        }
        if (zero) emit(std::string("xorl ") + term + ", " + term);
        else integer_into(*subscript, started ? r + 1 : r, Width::Low32);
        if (lower) emit("subl " + address(array, kArrayLower + at) + ", " + term);
        if (k == 0) {
            if (size > 1 && std::has_single_bit(size)) {
                emit("shll $" + std::to_string(std::countr_zero(size)) + ", " + term);
            } else if (size > 1) {
                emit("imull $" + std::to_string(size) + ", " + term + ", " + term);
            }
        } else {
            emit("imull " + address(array, kArrayStride + at) + ", " + term);
        }
        if (started) emit(std::string("addl ") + term + ", " + offset);
        started = true;
    }
    if (!started) emit(std::string("xorl ") + offset + ", " + offset);
    if (e.bounds_checked) {
        // Unsigned, a negative offset is past the size too.
        std::string outside = new_label("outside");
        emit("cmpl " + address(array, kArraySize) + ", " + offset);
        emit("jae " + outside);
        emit(".subsection 1");
        label(outside);
        emit(std::string("movslq ") + offset + ", %rsi");
        emit("addq " + address(array, kArrayData) + ", %rsi");
        emit("leaq " + address(array) + ", %rdi");
        emit("call array_check");
        emit(".subsection 0");
    }
    emit(std::string("movslq ") + offset + ", " + kScratch[r].q);
    emit("addq " + address(array, kArrayData) + ", " + kScratch[r].q);
}

// The subscripts go to a list on the machine stack, so an element inside
// a subscript of another has a list of its own.
void Emitter::call_array_element(const Expr& e) {
    const Variable& array = *e.variable;
    int given = static_cast<int>(e.args.size());
    int area = kSubscriptArea;
    if (std::all_of(e.args.begin(), e.args.end(), [](const ExprPtr& a) { return is_plain_subscript(*a); })) {
        area = push_subscripts(e.args, widest_shape(array, given));
    } else {
        reserve_stack(area);
        for (int k = 0; k < given; ++k) store_int32(*e.args[k], std::to_string(4 * k) + "(%rsp)");
        for (int k = given; k < widest_shape(array, given); ++k) emit("movl $0, " + std::to_string(4 * k) + "(%rsp)");
    }
    emit("leaq " + address(array) + ", %rdi");
    emit("movq %rsp, %rsi");
    emit("call array_element");
    if (e.bounds_checked) {
        emit("movq %rax, (%rsp)");
        emit("movq %rax, %rsi");
        emit("leaq " + address(array) + ", %rdi");
        emit("call array_check");
        emit("movq (%rsp), %rax");
    }
    release_stack(area);
}

// Subscripts that are constants or integer variables go onto the stack two
// at a time as 64-bit pushes (the list needs no separate stores); missing
// ones and the padding to 16 bytes are 0. Returns the bytes pushed.
int Emitter::push_subscripts(const std::vector<ExprPtr>& args, int slots) {
    int pairs = (slots + 3) / 4 * 2;
    auto slot = [&](int k) -> const Expr* { return k < static_cast<int>(args.size()) ? args[k].get() : nullptr; };
    auto constant = [](const Expr* e) -> int64_t { return e ? static_cast<int32_t>(e->constant) : 0; };
    auto load = [&](const Expr& e, const char* reg32) {
        const Variable& v = *e.variable;
        emit(std::string(widening_load32(v.type)) + " " + address(v) + ", " + reg32);
    };
    for (int p = pairs - 1; p >= 0; --p) {
        const Expr* low = slot(2 * p);
        const Expr* high = slot(2 * p + 1);
        bool low_constant = !low || low->is_constant;
        bool high_constant = !high || high->is_constant;
        if (low_constant && high_constant) {
            uint64_t value = static_cast<uint32_t>(constant(low)) | static_cast<uint64_t>(constant(high)) << 32;
            int64_t signed_value = static_cast<int64_t>(value);
            if (signed_value >= INT32_MIN && signed_value <= INT32_MAX) {
                emit("pushq $" + std::to_string(signed_value));
            } else {
                emit("movabsq $" + std::to_string(signed_value) + ", %rax");
                emit("pushq %rax");
            }
            continue;
        }
        if (high_constant) {
            load(*low, "%eax");  // a 32-bit load clears the upper half
            if (constant(high)) {
                emit("movabsq $" + std::to_string(static_cast<int64_t>(static_cast<uint64_t>(constant(high)) << 32)) + ", %rcx");
                emit("orq %rcx, %rax");
            }
        } else {
            load(*high, "%eax");
            emit("shlq $32, %rax");
            if (low_constant) {
                emit("movl $" + std::to_string(static_cast<int32_t>(constant(low))) + ", %ecx");
            } else {
                load(*low, "%ecx");
            }
            emit("orq %rcx, %rax");
        }
        emit("pushq %rax");
    }
    depth_ += 8 * pairs;
    return 8 * pairs;
}

void Emitter::load_element(const Expr& e) {
    element_address(e);
    switch (e.variable->type) {
        case Type::Byte:
            emit("movzbl (%rax), %eax");
            eax_to_x87(Type::Integer);
            break;
        case Type::Word:
            emit("movzwl (%rax), %eax");
            eax_to_x87(Type::Integer);
            break;
        case Type::Short: emit("filds (%rax)"); break;
        case Type::Integer: emit("fildl (%rax)"); break;
        case Type::Dword:
            emit("movl (%rax), %eax");
            eax_to_x87(Type::Dword);
            break;
        case Type::LongInt:
        case Type::ULongInt: load_integer64(e.variable->type, "(%rax)"); break;
        case Type::Single: emit("flds (%rax)"); break;
        case Type::Double: emit("fldl (%rax)"); break;
        case Type::Extended: emit("fldt (%rax)"); break;
        default: QXC_INTERNAL_ERROR(std::string("an element of ") + type_name(e.variable->type) + " read as a number");
    }
}

void Emitter::integer_element(const Expr& e) {
    element_address(e);
    switch (e.variable->type) {
        case Type::Byte: emit("movzbl (%rax), %eax"); break;
        case Type::Short: emit("movswq (%rax), %rax"); break;
        case Type::Word: emit("movzwl (%rax), %eax"); break;
        case Type::Integer: emit("movslq (%rax), %rax"); break;
        default: emit("movl (%rax), %eax"); break;
    }
}

// A string element that was never assigned has no buffer; it reads as the
// empty text, which every text operation can take.
void Emitter::element_text(const Expr& e) {
    element_address(e);
    std::string has_buffer = new_label("element_text");
    emit("movl " + std::to_string(layout::kStringLength) + "(%rax), %edx");
    emit("movq (%rax), %rax");
    emit("testq %rax, %rax");
    emit("jnz " + has_buffer);
    emit("leaq " + string_label("") + "(%rip), %rax");
    label(has_buffer);
}

// variable = array(subscripts) with both of the same integer type: the
// element's bytes are the value, so they are copied as they are.
bool Emitter::copy_element(const AssignStmt& s) {
    const Expr& target = *s.target;
    const Expr& value = *s.value;
    if (value.kind != ExprKind::Element || target.kind != ExprKind::Variable) return false;
    Type type = target.variable->type;
    if (!is_integer(type) || value.variable->type != type) return false;
    element_address(value);
    switch (type) {
        case Type::Byte:
            emit("movb (%rax), %cl");
            emit("movb %cl, " + address(*target.variable));
            break;
        case Type::Short:
        case Type::Word:
            emit("movw (%rax), %cx");
            emit("movw %cx, " + address(*target.variable));
            break;
        case Type::LongInt:
        case Type::ULongInt:
            emit("movq (%rax), %rcx");
            emit("movq %rcx, " + address(*target.variable));
            break;
        default:
            emit("movl (%rax), %ecx");
            emit("movl %ecx, " + address(*target.variable));
            break;
    }
    return true;
}

// array(subscripts) = value: the value first (the address is only
// computed once nothing more can call out), then the store at the address.
void Emitter::assign_element(const AssignStmt& s) {
    const Expr& target = *s.target;
    const Expr& value = *s.value;
    Type type = target.variable->type;
    const bool in_registers = facts(target).inline_address;
    if (type == Type::String) {
        size_t kept = kept_live_;
        text(value);
        keep_text_before(value, target);
        if (in_registers) {
            // Into %rsi, above the view in %rax/%edx.
            element_address_into(target, 3);
            emit("movq %rax, %rdi");
        } else {
            reserve_stack(16);
            emit("movq %rax, (%rsp)");
            emit("movl %edx, 8(%rsp)");
            call_array_element(target);
            emit("movq %rax, %rsi");
            emit("movq (%rsp), %rdi");
            emit("movl 8(%rsp), %edx");
            release_stack(16);
        }
        emit("call string_assign");
        kept_live_ = kept;
        return;
    }
    if (is_integer(type) && is_integer_exact(value)) {
        // Exact, so the store takes its low bytes as rounding would.
        Width width = is_integer64(type) ? Width::Full64 : Width::Low32;
        if (in_registers && value.is_constant && (width == Width::Low32 || (facts(value).range.low >= INT32_MIN && facts(value).range.low <= INT32_MAX))) {
            element_address_into(target, 0);
            int64_t v = facts(value).range.low;
            switch (type) {
                case Type::LongInt:
                case Type::ULongInt: emit("movq $" + std::to_string(v) + ", (%rax)"); break;
                case Type::Byte: emit("movb $" + std::to_string(static_cast<int8_t>(v)) + ", (%rax)"); break;
                case Type::Short:
                case Type::Word: emit("movw $" + std::to_string(static_cast<int16_t>(v)) + ", (%rax)"); break;
                default: emit("movl $" + std::to_string(static_cast<int32_t>(v)) + ", (%rax)"); break;
            }
            return;
        }
        if (in_registers) {
            integer_into(value, 0, width);
            element_address_into(target, 1);
        } else if (value.is_constant || value.kind == ExprKind::Variable) {
            call_array_element(target);
            emit("movq %rax, %rcx");
            integer_into(value, 0, width);
        } else {
            integer_into(value, 0, width);
            int bytes = save_scratch(1);
            call_array_element(target);
            emit("movq %rax, %rcx");
            restore_scratch(1, bytes);
        }
        store_integer_at(type, "(%rcx)");
        return;
    }
    if (in_registers) {
        number(value);
        element_address_into(target, 1);
    } else if (value.is_constant || (value.kind == ExprKind::Variable && is_numeric(value.type))) {
        // Loading a plain variable or constant calls nothing and leaves %rcx alone.
        call_array_element(target);
        emit("movq %rax, %rcx");
        number(value);
    } else {
        number(value);
        push_x87();
        call_array_element(target);
        emit("movq %rax, %rcx");
        pop_x87();
    }
    store_number_at(type, "(%rcx)");
}

// The runtime reads any of the descriptor's five dimensions, and a REDIM
// to fewer dimensions leaves the old bounds of the others there: a
// dimension past the array's present count gives 0 without the call.
void Emitter::call_bound_query(const Builtin& b, const Expr& dimension) {
    if (dimension.is_constant && dimension.constant <= 1) {
        emit(std::string("call ") + b.runtime);
        return;
    }
    std::string done = new_label("bound");
    emit("movzwl " + std::to_string(kArrayLastDimension) + "(%rdi), %ecx");
    emit("incl %ecx");
    emit("xorl %eax, %eax");
    emit("cmpl %ecx, %esi");
    emit("jg " + done);
    emit(std::string("call ") + b.runtime);
    label(done);
}

}  // namespace qxc
