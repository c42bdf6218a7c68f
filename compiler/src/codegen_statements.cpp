// Statements, and the three forms of FOR loop.
#include "emitter.h"

namespace qxc {
namespace {

// The width suffix and register of an integer variable's own size.
struct IntegerWidth {
    const char* suffix;
    const char* eax;
};

IntegerWidth width_of(Type t) {
    switch (t) {
        case Type::Byte: return {"b", "%al"};
        case Type::Short:
        case Type::Word: return {"w", "%ax"};
        default: return {"l", "%eax"};
    }
}


}  // namespace

void Emitter::block(const Block& body) {
    for (const auto& s : body) statement(*s);
}

// Each kind's emitter is found through the list of statement kinds.
void Emitter::statement(const Stmt& s) {
    if (s.kind != StmtKind::Dim && s.kind != StmtKind::Const && s.kind != StmtKind::Definition) {
        comment_source_line(s.where);
    }
    switch (s.kind) {
#define QXC_EMIT_KIND(kind, type) \
    case StmtKind::kind: return emit_statement(s.as<type>());
        QXC_STATEMENT_KINDS(QXC_EMIT_KIND)
#undef QXC_EMIT_KIND
    }
}

// Statements that make no code: declarations, labels and DATA.
template <>
void Emitter::emit_statement(const DefinitionStmt&) {}
template <>
void Emitter::emit_statement(const LabelStmt&) {}
template <>
void Emitter::emit_statement(const DataStmt&) {}

template <>
void Emitter::emit_statement(const EndStmt&) {
    emit("xorl %edi, %edi");
    emit("call exit_process");
}

// Whether an expression reads the variable anywhere.
static bool mentions(const Expr& e, const Variable& v) {
    if (e.variable == &v) return true;
    for (const auto& a : e.args) {
        if (a && mentions(*a, v)) return true;
    }
    return false;
}

template <>
void Emitter::emit_statement(const AssignStmt& s) {
    if (s.target->type == Type::Record || (s.target->kind == ExprKind::Field && s.target->of_element))
        return element_field_assign(s);
    if (s.target->kind == ExprKind::Element) return assign_element(s);
    if (s.target->type == Type::Record || s.target->field) return assign_record(s);
    if (copy_element(s)) return;
    if (s.target->kind == ExprKind::ObjectMember) return memory_position_assign(s);
    const Variable& target = *s.target->variable;
    const Expr& value = *s.value;
    if (target.type == Type::Variant) return variant_assign(s);
    if (store_direct_integer(target, value)) return;
    // s = s + text appends in place: the string is not copied twice over,
    // so building a text piece by piece costs what the pieces cost. Not
    // when the piece reads s itself, whose buffer the append may move, nor
    // when it calls a FUNCTION, which may assign s after s was read.
    if (target.type == Type::String && target.storage != Storage::Result && value.kind == ExprKind::Binary &&
        value.args[0]->kind == ExprKind::Variable && value.args[0]->variable == &target &&
        !mentions(*value.args[1], target) && !calls_procedure(*value.args[1])) {
        return append_in_place(target, *value.args[1]);
    }
    if (target.type == Type::String) {
        text(value);
        if (target.storage == Storage::Result) return store_result_text(target, value);
        store_text(target);
    } else if (is_integer(target.type) && is_integer_exact(value)) {
        store_exact_integer(target, value);
    } else {
        number(value);
        store_number(target);
    }
}

// A number printed by the program's print helpers: a float from st(0), a
// 32-bit integer variable from %eax, anything else by its text.
void Emitter::print_number(const Expr& e) {
    if (is_float(e.type)) {
        number(e);
        print_helpers_ |= kPrintFloat;
        emit("call qx_print_float");
        return;
    }
    if (e.kind == ExprKind::Variable && !is_integer64(e.type)) {
        integer(e);
        bool is_unsigned_value = is_unsigned(e.type);
        print_helpers_ |= is_unsigned_value ? kPrintUnsigned : kPrintSigned;
        emit(is_unsigned_value ? "call qx_print_unsigned" : "call qx_print_signed");
        return;
    }
    text_of_number(e);
    print_view();
}

// The text view in %rax/%edx to the console.
void Emitter::print_view() {
    print_helpers_ |= kPrintView;
    emit("call qx_print_view");
}

// PRINT: each item by itself; ',' prints a tab; a line end unless the
// statement ends with ';' or ','.
template <>
void Emitter::emit_statement(const PrintStmt& s) {
    if (s.kind == StmtKind::FilePrint) return file_print(s);
    if (s.format) {
        auto put = [this] { print_view(); };
        print_using(s, put);
        put();
        if (s.items.empty() || s.items.back().separator == TokenKind::Invalid) emit("call print_newline");
        return;
    }
    bool line_end = true;
    for (const PrintItem& item : s.items) {
        if (item.value) {
            if (item.value->type == Type::Variant) {
                print_variant(*item.value);
            } else if (item.value->type == Type::String) {
                text(*item.value);
                print_view();
            } else {
                print_number(*item.value);
            }
        }
        if (item.separator == TokenKind::Comma) {
            print_helpers_ |= kPrintTab;
            emit("call qx_print_tab");
        }
        line_end = item.separator == TokenKind::Invalid;
    }
    if (line_end) emit("call print_newline");
}

template <>
void Emitter::emit_statement(const CallStmt& s) {
    if (s.procedure) return call_procedure(*s.procedure, s.args);
    const Builtin& b = *s.builtin;
    if (b.statement_hook) return (this->*b.statement_hook)(s);
    if (!is_runtime_call(b)) QXC_INTERNAL_ERROR(std::string(b.name) + " has neither a hook nor a runtime operation");
    call_builtin(b, s.args);
}

template <>
void Emitter::emit_statement(const IfStmt& s) {
    std::string end = new_label("endif");
    for (size_t i = 0; i < s.branches.size(); ++i) {
        const IfBranch& b = s.branches[i];
        if (!b.condition) {  // ELSE, the last branch
            block(b.body);
            break;
        }
        bool last = i + 1 == s.branches.size();
        std::string next = last ? end : new_label("else");
        branch(*b.condition, false, next);
        block(b.body);
        if (last) break;
        emit("jmp " + end);
        label(next);
    }
    label(end);
}

template <>
void Emitter::emit_statement(const LoopStmt& s) {
    if (s.kind == StmtKind::While) return while_loop(s);
    do_loop(s);
}

// WHILE tests before each pass.
void Emitter::while_loop(const LoopStmt& s) {
    std::string id = std::to_string(s.loop_id);
    std::string test = ".Lwhile" + id + "_test";
    std::string end = ".Lwhile" + id + "_end";
    loop_ends_[&s] = end;
    label(test);
    branch(*s.condition, false, end);
    block(s.body);
    emit("jmp " + test);
    label(end);
}

void Emitter::do_loop(const LoopStmt& s) {
    std::string id = std::to_string(s.loop_id);
    std::string top = ".Ldo" + id + "_top";
    std::string end = ".Ldo" + id + "_end";
    loop_ends_[&s] = end;
    label(top);
    if (s.condition && s.test_at_top) branch(*s.condition, s.until, end);
    block(s.body);
    if (s.condition && !s.test_at_top) {
        if (s.continued) label(continue_label(s));
        branch(*s.condition, !s.until, top);
    } else {
        emit("jmp " + top);
    }
    label(end);
}

// EXIT and CONTINUE.
template <>
void Emitter::emit_statement(const ExitStmt& s) {
    if (s.kind == StmtKind::Continue) {
        emit("jmp " + continue_label(*s.loop));
    } else if (s.exit_kind == ExitKind::Sub || s.exit_kind == ExitKind::Function) {
        emit("jmp " + return_label_);
    } else {
        emit("jmp " + loop_ends_[s.loop]);
    }
}

// Where a CONTINUE of the loop goes: the test of WHILE and of a DO tested
// at its bottom, the top of any other DO, the step of FOR (labelled only
// when a CONTINUE goes there).
std::string Emitter::continue_label(const Stmt& loop) const {
    if (loop.kind == StmtKind::For) return ".Lfor" + std::to_string(loop.as<ForStmt>().loop_id) + "_next";
    const LoopStmt& l = loop.as<LoopStmt>();
    std::string id = std::to_string(l.loop_id);
    if (loop.kind == StmtKind::While) return ".Lwhile" + id + "_test";
    return ".Ldo" + id + (l.condition && !l.test_at_top ? "_next" : "_top");
}

template <>
void Emitter::emit_statement(const ForStmt& s) {
    loop_ends_[&s] = ".Lfor" + std::to_string(s.loop_id) + "_end";
    if (is_float(s.index->type)) return for_float(s);
    if (is_integer64(s.index->type)) return s.step ? for_stepped64(s) : for_counted64(s);
    if (s.step) return for_stepped(s);
    for_counted(s);
}

// A loop whose whole body is `v = v + e` or `v = v - e` on an EXTENDED
// variable, where e calls nothing and does not read v: v can stay on the
// x87 stack from the first pass to the last. Every store of an EXTENDED is
// exact, so the value is the same as storing and reloading it each pass.
const AssignStmt* Emitter::held_accumulation(const ForStmt& loop) const {
    if (loop.body.size() != 1 || loop.body[0]->kind != StmtKind::Assign) return nullptr;
    const AssignStmt& s = loop.body[0]->as<AssignStmt>();
    if (s.target->kind != ExprKind::Variable) return nullptr;
    const Variable* v = s.target->variable;
    if (!v || v->type != Type::Extended || v->by_reference || v->is_constant) return nullptr;
    const Expr& value = *s.value;
    if (value.kind != ExprKind::Binary || (value.op != TokenKind::Plus && value.op != TokenKind::Minus)) return nullptr;
    if (value.args[0]->kind != ExprKind::Variable || value.args[0]->variable != v) return nullptr;
    const Expr& step = *value.args[1];
    if (mentions(step, *v) || x87_need(step) + 1 > 8) return nullptr;  // x87_need is large for a call
    return &s;
}

// The body of a held accumulation: v waits in st(0) and ends there again.
void Emitter::accumulate_held(const AssignStmt& s) {
    comment_source_line(s.where);
    const Expr& value = *s.value;
    ++x87_held_;
    number(*value.args[1]);
    --x87_held_;
    emit("fxch");
    emit(value.op == TokenKind::Plus ? "fadd %st(1), %st" : "fsub %st(1), %st");
    emit("fstp %st(1)");
}

// Integer index, default step: the index and a hidden 64-bit down-counter
// of limit - start, both in memory; each pass adds 1 to one and takes 1 from
// the other. The limit is not looked at again.
void Emitter::for_counted(const ForStmt& s) {
    const Variable& index = *s.index;
    std::string id = std::to_string(s.loop_id);
    std::string body = ".Lfor" + id + "_body";
    std::string end = ".Lfor" + id + "_end";
    int32_t counter = frame_slot(8);
    std::string counter_at = std::to_string(counter) + "(%rbp)";

    store_start(s);
    integer(*s.limit);
    // The start as stored, widened; no pass when the limit is below it.
    // The counter counts passes left beyond this one in 64 bits, so it
    // runs out by a borrow and any limit of the 64-bit range gets every pass.
    emit(std::string(widening_load64(index.type)) + " " + address(index) +
         (index.type == Type::Dword ? ", %ecx" : ", %rcx"));
    emit("cmpq %rcx, %rax");
    emit("jl " + end);
    emit("subq %rcx, %rax");
    emit("movq %rax, " + counter_at);
    const AssignStmt* held = held_accumulation(s);
    if (held) emit("fldt " + address(*held->target->variable));
    label(body);
    if (held) {
        accumulate_held(*held);
    } else {
        loop_body(s);
    }
    if (s.continued) label(continue_label(s));
    IntegerWidth w = width_of(index.type);
    emit(std::string("add") + w.suffix + " $1, " + address(index));
    emit("subq $1, " + counter_at);
    emit("jnc " + body);
    if (held) emit("fstpt " + address(*held->target->variable));
    label(end);
}

// The labels and the hidden record (limit, then step, 10 bytes each) of a
// FOR loop with a STEP or a float index.
Emitter::LoopRecord Emitter::loop_record(const ForStmt& s) {
    std::string id = std::to_string(s.loop_id);
    int32_t record = frame_slot(20);
    return {".Lfor" + id + "_body", ".Lfor" + id + "_test", ".Lfor" + id + "_end",
            std::to_string(record) + "(%rbp)", std::to_string(record + 10) + "(%rbp)", record};
}

// The start into an integer index, rounded and wrapped to its type.
void Emitter::store_start(const ForStmt& s) {
    if (is_integer_exact(*s.start)) return store_exact_integer(*s.index, *s.start);
    number(*s.start);
    store_number(*s.index);
}

// The body, with the index's range known inside it where nothing there
// can change the index.
void Emitter::loop_body(const ForStmt& s) {
    IntegerRange range;
    bool known = is_integer(s.index->type) && index_range(s, range);
    if (known) known_ranges_.push_back({s.index, range});
    block(s.body);
    if (known) known_ranges_.pop_back();
}

// Integer index with STEP: the limit and the step in a hidden loop record
// of two 10-byte slots; the test compares the limit with the index in
// memory, the way the step's sign asks. Each pass loads the step and the
// limit from the record; a step whose sign is known (a constant, or a value
// whose range says it) is tested for it only here.
void Emitter::for_stepped(const ForStmt& s) {
    const Variable& index = *s.index;
    LoopRecord r = loop_record(s);
    const std::string &body = r.body, &test = r.test, &end = r.end, &limit_at = r.limit_at, &step_at = r.step_at;
    const Expr& step = *s.step;
    const ExprFacts& step_facts = facts(step);
    // -1 down, 1 up, 0 known only when running.
    int sign = step.is_constant && !step_facts.exact ? (step.constant < 0 ? -1 : 1)
               : step_facts.exact && step_facts.range.low >= 0 ? 1
               : step_facts.exact && step_facts.range.high < 0 ? -1
                                                                 : 0;

    store_start(s);
    integer(*s.limit);
    emit("movl %eax, " + limit_at);
    integer(step);
    emit("movl %eax, " + step_at);
    emit("jmp " + test);
    label(body);
    IntegerRange range;
    bool known = index_range(s, range);
    if (known) known_ranges_.push_back({&index, range});
    block(s.body);
    if (known) known_ranges_.pop_back();
    if (s.continued) label(continue_label(s));
    IntegerWidth w = width_of(index.type);
    emit("movl " + step_at + ", %eax");
    emit(std::string("add") + w.suffix + " " + w.eax + ", " + address(index));
    // Inside the body the index stays within its range; past it by at most
    // the step, it cannot wrap when that stays within the type.
    bool cannot_wrap = false;
    if (known && step_facts.exact) {
        IntegerRange type;
        switch (index.type) {
            case Type::Byte: type = {0, UINT8_MAX}; break;
            case Type::Short: type = {INT16_MIN, INT16_MAX}; break;
            case Type::Word: type = {0, UINT16_MAX}; break;
            case Type::Integer: type = {INT32_MIN, INT32_MAX}; break;
            default: type = {0, UINT32_MAX}; break;
        }
        cannot_wrap = range.low + step_facts.range.low >= type.low && range.high + step_facts.range.high <= type.high;
    }
    if (!cannot_wrap) leave_on_wrap(s, sign, end, step_at);
    label(test);
    bool is_unsigned_index = is_unsigned(index.type);
    std::string compare_with;
    if (index.type == Type::Integer || index.type == Type::Dword) {
        compare_with = address(index);
    } else {
        emit(std::string(widening_load32(index.type)) + " " + address(index) + ", %ecx");
        compare_with = "%ecx";
    }
    emit("movl " + limit_at + ", %eax");
    const char* up = is_unsigned_index ? "jae " : "jge ";     // limit >= index
    const char* down = is_unsigned_index ? "jbe " : "jle ";   // limit <= index
    if (sign != 0) {
        emit("cmpl " + compare_with + ", %eax");
        emit(std::string(sign < 0 ? down : up) + body);
    } else {
        std::string downward = new_label("for_down");
        emit("cmpl $0, " + step_at);
        emit("js " + downward);
        emit("cmpl " + compare_with + ", %eax");
        emit(std::string(up) + body);
        emit("jmp " + end);
        label(downward);
        emit("movl " + limit_at + ", %eax");
        emit("cmpl " + compare_with + ", %eax");
        emit(std::string(down) + body);
    }
    label(end);
}

// After the step is added: an index that wrapped round its type has gone
// past any limit it can hold, so the loop ends (FOR b = 3 TO 0 STEP -1
// with a BYTE b would otherwise never finish). A signed index wraps when
// the add overflows; an unsigned one when it carries going up or does not
// carry going down (a negative step is added as its two's complement).
void Emitter::leave_on_wrap(const ForStmt& s, int sign, const std::string& end, const std::string& step_at) {
    if (!is_unsigned(s.index->type)) {
        emit("jo " + end);
        return;
    }
    if (sign != 0) {
        emit(std::string(sign < 0 ? "jnc " : "jc ") + end);
        return;
    }
    std::string carried = new_label("for_carry");
    std::string kept = new_label("for_kept");
    emit("jc " + carried);
    emit("cmpl $0, " + step_at);
    emit("js " + end);
    emit("jmp " + kept);
    label(carried);
    emit("cmpl $0, " + step_at);
    emit("jns " + end);
    label(kept);
}

// Float index: the limit and step as extended floats in the loop record;
// each pass re-initialises the x87, adds the step to the index in extended
// precision, stores the sum rounded to the index's type and keeps it for
// the runtime compare against the limit.
void Emitter::for_float(const ForStmt& s) {
    const Variable& index = *s.index;
    LoopRecord r = loop_record(s);
    const std::string &body = r.body, &test = r.test, &end = r.end, &limit_at = r.limit_at, &step_at = r.step_at;
    const int32_t record = r.record;
    auto store_keep = [&] {
        switch (index.type) {
            case Type::Single: emit("fsts " + address(index)); break;
            case Type::Double: emit("fstl " + address(index)); break;
            default:
                emit("fld %st(0)");
                emit("fstpt " + address(index));
                break;
        }
    };

    // The start is stored before the limit and the step are computed; its
    // unrounded value waits for the first test.
    number(*s.start);
    store_keep();
    push_x87();
    number(*s.limit);
    emit("fstpt " + limit_at);
    if (s.step) number(*s.step);
    else emit("fld1");
    emit("fstpt " + step_at);
    pop_x87();
    emit("jmp " + test);
    label(body);
    block(s.body);
    if (s.continued) label(continue_label(s));
    emit("fwait");
    emit("fninit");
    emit("fldt " + step_at);
    load_variable(index);
    emit("faddp");
    store_keep();
    label(test);
    emit("fldt " + limit_at);
    reserve_stack(32);
    emit("fstpt 16(%rsp)");
    emit("fstpt (%rsp)");
    emit("call compare_numbers");
    release_stack(32);
    bool constant_step = !s.step || s.step->is_constant;
    bool negative = s.step && s.step->is_constant && s.step->constant < 0;
    if (constant_step) {
        emit("testl %eax, %eax");
        emit((negative ? "jle " : "jns ") + body);
    } else {
        std::string downward = new_label("for_down");
        emit("testb $0x80, " + std::to_string(record + 19) + "(%rbp)");
        emit("jnz " + downward);
        emit("testl %eax, %eax");
        emit("jns " + body);
        emit("jmp " + end);
        label(downward);
        emit("testl %eax, %eax");
        emit("jle " + body);
    }
    label(end);
}

}  // namespace qxc
