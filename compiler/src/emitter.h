// The code generator's state, shared by its files: program layout and
// procedures (codegen.cpp, codegen_procedures.cpp), the statements
// (codegen_statements.cpp and a file per family: files, targets, SELECT,
// DATA, appends), and the expressions (codegen_expressions.cpp with the
// integer, array, record, object and built-in files).
#ifndef QXC_EMITTER_H
#define QXC_EMITTER_H

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "builtins.h"
#include "codegen.h"
#include "emitted_helpers.h"
#include "internal_error.h"
#include "runtime_layout.h"

namespace qxc {

// Relation results come from the runtime compare as c = sign(right - left).
// These are the jumps taken when a relation holds, and when it fails.
struct RelationJumps {
    const char* when_true;
    const char* when_false;
};

RelationJumps relation_jumps(TokenKind op);

// The length field of a text view the runtime defines: "tab_text+8(%rip)".
inline std::string view_length(const char* symbol) {
    return std::string(symbol) + "+" + std::to_string(layout::kViewLength) + "(%rip)";
}

// The instruction that loads an integer variable widened to 32 bits, and to 64.
const char* widening_load32(Type t);
const char* widening_load64(Type t);

// The scratch registers of the integer path, by depth; %r11 is left out,
// a BYREF parameter's address goes there.
struct ScratchRegister {
    const char* q;  // 64 bits
    const char* d;  // 32 bits
    const char* b;  // 8 bits
};
inline constexpr ScratchRegister kScratch[] = {
    {"%rax", "%eax", "%al"}, {"%rcx", "%ecx", "%cl"}, {"%rdx", "%edx", "%dl"},   {"%rsi", "%esi", "%sil"},
    {"%rdi", "%edi", "%dil"}, {"%r8", "%r8d", "%r8b"}, {"%r9", "%r9d", "%r9b"}, {"%r10", "%r10d", "%r10b"}};
inline constexpr int kScratchCount = sizeof kScratch / sizeof kScratch[0];
// The scratch register that is also a call's first argument.
inline constexpr int kFirstArgument = 4;
static_assert(std::string_view(kScratch[kFirstArgument].q) == "%rdi");

class Emitter {
public:
    Emitter(const Program& program, const SourceFile& source, const CodegenOptions& options)
        : program_(program), source_(source), options_(options) {}

    std::string run();

    // ---- Built-ins with code of their own: the registry's hooks ----
    // (codegen_builtins.cpp, codegen_files.cpp, codegen_objects.cpp)
    void str_text(const Expr& e);         // STR$: by the number's own printing kind
    void text_length(const Expr& e);      // LEN
    void first_code(const Expr& e);       // ASC: the first byte, 0 for the empty text
    void space_text(const Expr& e);       // SPACE$(n), SPC(n): n blanks
    void tab_text(const Expr& e);         // TAB(n): the blanks (or line end) from the console's column to n
    void next_in_listing(const Expr& e);  // DIR$ alone: the listing goes on
    void absolute_value(const Expr& e);   // ABS
    void floor_value(const Expr& e);      // INT
    void root_value(const Expr& e);       // SQR
    void sign_of(const Expr& e);          // SGN: -1, 0 or 1; 0 for a NaN
    void nearest_integer(const Expr& e);  // CINT, CLNG: rounded and wrapped as an INTEGER store
    void single_rounded(const Expr& e);   // CSNG
    void double_rounded(const Expr& e);   // CDBL
    void file_end(const Expr& e);         // EOF(n)
    void file_length(const Expr& e);      // LOF(n)
    void memory_value(const Expr& e);     // a MEMORY property or m.Read(size) into %eax; m.ReadNumber(size) onto the x87
    void seed_from_clock(const CallStmt& s);  // RANDOMIZE alone
    void fpu_load(const CallStmt& s);         // FPU.load: the constant 1 by its own operation
    void fpu_pop(const CallStmt& s);          // FPU.pop: an EXTENDED directly, other variables through a cell
    void memory_write(const CallStmt& s);     // m.Write variable [, count]
    void memory_clear(const CallStmt& s);     // m.Clear
    void mid_assign(const CallStmt& s);       // MID$(target, start, count) = text

private:
    // ---- Output ----
    void emit(std::string_view line) {
        code_ += '\t';
        code_ += line;
        code_ += '\n';
    }
    void label(std::string_view name) {
        code_ += name;
        code_ += ":\n";
    }
    // Room on the machine stack for values the stack machine keeps, in
    // 16-byte steps so calls stay aligned; counted in depth_, which is 0
    // again at every function's end.
    void reserve_stack(int32_t bytes) {
        emit("subq $" + std::to_string(bytes) + ", %rsp");
        depth_ += bytes;
    }
    void release_stack(int32_t bytes) {
        emit("addq $" + std::to_string(bytes) + ", %rsp");
        depth_ -= bytes;
    }
    std::string new_label(const std::string& what) { return ".L" + what + std::to_string(++label_count_); }
    void comment_source_line(Location where);

    // ---- Layout (codegen.cpp) ----
    void main_body();
    void procedure(const Procedure& proc);
    // A function's code is written straight into code_ from start on; its
    // entry (which needs the frame size) goes in front of it once known.
    void finish_function(size_t start, const std::string& symbol, uint32_t frame, bool global,
                         const std::string& prologue);
    void store_result_text(const Variable& result, const Expr& value);  // the view in %rax/%edx
    int32_t frame_slot(uint32_t bytes);

    // ---- A call's own storage (codegen_procedures.cpp) ----
    void prepare_locals(const Procedure& proc);   // frame places, zeroed
    void release_locals(const Procedure& proc);   // strings and arrays given back
    void release_frame_string(int32_t at);        // a string record in the frame
    std::string data_section();
    std::string program_name_text() const;
    std::string variable_symbol(const Variable& v) const;
    std::string procedure_symbol(const Procedure& p) const;
    std::string string_label(const std::string& text);
    std::string float_label(long double value);
    // A constant as a 4-byte float ('s') or an 8-byte one ('l') when exact
    // in that width: its label; empty when only the 10-byte form holds it.
    std::string narrow_float_label(long double value, char& width);

    // ---- Statements (codegen_statements.cpp) ----
    void block(const Block& body);
    void statement(const Stmt& s);
    // The code of each statement struct, defined in the file of its area
    // (declared for every struct below the class, from the list of kinds).
    template <typename S>
    void emit_statement(const S& s);
    void while_loop(const LoopStmt& s);
    void do_loop(const LoopStmt& s);
    void for_counted(const ForStmt& s);
    void store_start(const ForStmt& s);
    void loop_body(const ForStmt& s);
    const AssignStmt* held_accumulation(const ForStmt& loop) const;
    void accumulate_held(const AssignStmt& s);
    struct LoopRecord {
        std::string body, test, end, limit_at, step_at;
        int32_t record;
    };
    LoopRecord loop_record(const ForStmt& s);
    void for_stepped(const ForStmt& s);
    void for_float(const ForStmt& s);
    // sign: the step's, -1 or 1, or 0 when known only when running.
    void leave_on_wrap(const ForStmt& s, int sign, const std::string& end, const std::string& step_at);
    std::string continue_label(const Stmt& loop) const;  // of a FOR, WHILE or DO

    // ---- SELECT CASE (codegen_select.cpp) ----
    // Where the value of SELECT CASE waits while the CASEs are tried.
    struct Selector {
        Type kind = Type::Extended;          // String, Integer (exact in 64 bits) or Extended
        std::string at;                      // its slot; a kept string's record
        const Variable* variable = nullptr;  // a STRING variable read again instead of kept
    };
    Selector keep_selector(const SelectStmt& s);
    // Jumps to fail unless the kept value and value hold the relation.
    void compare_with_selector(TokenKind relation, const Expr& value, const Selector& selector,
                               const std::string& fail);

    // ---- DATA, READ, RESTORE and what READ and INPUT store (codegen_data.cpp) ----
    // The text view in %rax/%edx into a READ or INPUT target; a number
    // target gets the text converted.
    void store_text_into(const Expr& target);
    void store_number_result(const Expr& target);  // st(0) into a READ or INPUT target
    void load_data_list();  // its address into %rdi
    std::string data_list_text();
    std::string data_numbers_text();  // every DATA item converted, for numeric READs

    // ---- Targets (codegen_targets.cpp): READ, INPUT, LINE INPUT, SWAP, ERASE ----
    // A target whose address a call computes (an element, an element's
    // field) is held: its address waits on the machine stack while the text
    // for it is read, and store_text_into takes it from there.
    static bool is_held_target(const Expr& target);
    void hold_target(const Expr& target);
    void store_text_held(const Expr& target);
    void store_number_held(Type type);
    void target_address(const Expr& target);    // a variable's, element's or field's address into %rax
    void element_field_assign(const AssignStmt& s);   // array(i).field = value
    void fpu_pop_into_target(const Expr& target);  // FPU.pop into an element or a field

    // ---- Records (codegen_records.cpp) ----
    std::string field_address(const Expr& field);
    void load_field(const Expr& e);
    void field_text(const Expr& e);
    void store_field_text(const Expr& field);   // the view in %rax/%edx into the field
    void assign_record(const AssignStmt& s);    // a field, or a whole record
    // ---- Built-in objects (codegen_objects.cpp) ----
    bool direct_integer(const Expr& e);
    bool store_direct_integer(const Variable& target, const Expr& value);
    void prepare_object(const Variable& v);
    void memory_number(const Expr& e);
    void memory_position_assign(const AssignStmt& s);
    void variant_number(const Variable& v);
    void variant_text(const Variable& v);
    void variant_assign(const AssignStmt& s);
    void print_variant(const Expr& e);

    // ---- Files (codegen_files.cpp) ----
    void file_print(const PrintStmt& s);  // PRINT #n
    void file_number_argument(const Expr& number);  // %edi
    std::string file_record(const Expr& number);  // a frame slot holding the stream record of a file number
    void name_stream(const std::string& record, const char* global);

    // ---- Expressions (codegen_expressions.cpp) ----
    // A numeric value onto the x87 stack.
    void number(const Expr& e);
    // A text view into %rax and %edx.
    void text(const Expr& e);
    // A number rounded to a 64-bit integer in %rax (its low half in %eax).
    void integer(const Expr& e);
    // Jumps to target when the condition's truth equals when.
    void branch(const Expr& e, bool when, const std::string& target);
    // c = sign(right - left) of a relation into %eax; the jumps for its operator.
    RelationJumps compare(const Expr& e);

    void load_constant(long double value);
    void load_variable(const Variable& v);
    void store_number(const Variable& v);              // pops the x87 top into v
    void store_number_at(Type type, const std::string& address);
    void store_text(const Variable& v);                // the view in %rax/%edx into v
    void push_x87();                                    // x87 top to a stack slot
    void pop_x87();                                     // a stack slot back onto the x87
    void eax_to_x87(Type type);                         // an integer result onto the x87
    void binary_number(const Expr& e);
    // An operand the x87 takes straight from memory: a SINGLE, DOUBLE,
    // SHORT or INTEGER variable or field, or a constant exact as a float
    // of 4 or 8 bytes. x87_memory_operand emits what its address needs.
    struct X87Memory {
        bool integer;  // fiadd and kin instead of fadd
        char width;    // 's' or 'l'
    };
    bool x87_memory_form(const Expr& e, X87Memory& form);
    std::string x87_memory_operand(const Expr& e);
    void call_builtin(const Builtin& b, const std::vector<ExprPtr>& args);
    void call_procedure(const Procedure& p, const std::vector<ExprPtr>& args);
    // A built-in function's value: its hook, or its runtime call.
    void builtin_value(const Expr& e);
    void print_number(const Expr& e);
    void print_view();
    // PRINT [#n,] USING (codegen_print_using.cpp): each piece of text is
    // handed to put, which takes the view in %rax/%edx.
    void print_using(const PrintStmt& s, const std::function<void()>& put);
    void text_of_number(const Expr& e);

    // s = s + piece (codegen_appends.cpp).
    void append_in_place(const Variable& target, const Expr& piece);

    // Integer expressions off the x87 (codegen_integers.cpp).
    enum class Width { Low32, Full64 };  // the low 32 bits of the value, or all of it
    const ExprFacts& facts(const Expr& e) const { return facts_of(e, known_ranges_); }
    bool is_integer_exact(const Expr& e) const;
    bool is_integer_compare(const Expr& e) const;
    void integer_exact(const Expr& e);                 // the exact value into %rax
    void integer_into(const Expr& e, int r, Width w);  // the exact value into scratch register r
    void load_integer(Type type, const std::string& at, int r, Width w);
    std::string integer_operand(const Expr& e, int r, Width w);
    bool is_integer_operand(const Expr& e, Width w) const;
    void arithmetic(const Expr& e, int r, Width w);
    void divide_by_constant(const Expr& e, int r);
    void divide_by_variable(const Expr& e, int r, Width w);
    // A guarded expression (a divisor that is no constant may be 0) takes
    // the registers' way, fast, with a jump to slow (the x87's way, that
    // gives a zero divisor's infinity or NaN) when a divisor is 0.
    bool is_guarded_integer(const Expr& e) const;
    void unless_zero_divisor(const std::function<void()>& fast, const std::function<void()>& slow);
    int save_scratch(int r);
    void restore_scratch(int r, int bytes);
    RelationJumps integer_compare(const Expr& e, int r = 0);  // the flags of the relation's operands
    void store_exact_integer(const Variable& target, const Expr& value);
    void store_integer_at(Type type, const std::string& address);  // %rax, wrapped to the type

    // ---- LONGINT and ULONGINT (codegen_integers64.cpp) ----
    void load_integer64(Type type, const std::string& address);  // onto the x87, exact
    void rax_to_x87(Type type);                          // a 64-bit integer in %rax onto the x87
    void store_integer64_at(const std::string& address); // pops the x87 top, rounded and wrapped
    void wrap64();                                       // pops the x87 top into %rax, rounded and wrapped
    void text_of_integer64(const Variable& v);          // the variable's decimal text into %rax/%edx
    void for_counted64(const ForStmt& s);
    void for_stepped64(const ForStmt& s);

    // ---- Arrays (codegen_arrays.cpp) ----
    void call_bound_query(const Builtin& b, const Expr& dimension);  // LBOUND, UBOUND: descriptor in %rdi, n in %esi
    void element_address(const Expr& e);    // an element's address into %rax
    void element_address_into(const Expr& e, int r);  // computed in registers, into scratch register r
    void call_array_element(const Expr& e);  // through the runtime, into %rax
    int push_subscripts(const std::vector<ExprPtr>& args, int slots);
    void load_element(const Expr& e);       // a numeric element onto the x87
    void integer_element(const Expr& e);    // an integer element's value into %rax
    void element_text(const Expr& e);       // a string element's view into %rax/%edx
    void assign_element(const AssignStmt& s);
    bool copy_element(const AssignStmt& s);  // integer variable = element of its type
    void store_int32(const Expr& e, const std::string& address);  // a number rounded to 32 bits

    // The address of a variable's storage, plus extra bytes; for a BYREF
    // parameter this first loads the address into %r11.
    std::string address(const Variable& v, int32_t extra = 0);
    static constexpr int kCallsOut = 1000;
    int x87_need(const Expr& e) const {
        return facts(e).x87_need == kX87CallsOut ? kCallsOut : facts(e).x87_need;
    }
    bool may_overwrite_texts(const Expr& e) const;
    bool calls_procedure(const Expr& e) const { return facts(e).calls_procedure; }
    // The range an integer FOR index keeps inside the loop's body, when
    // nothing there can change it.
    bool index_range(const ForStmt& loop, IntegerRange& range) const;
    bool keep_text_before(const Expr& text_expr, const Expr& later);

    // ---- The strings the code owns (codegen_owned_strings.cpp) ----
    std::string owned_string();  // a new one for the current procedure: its symbol
    // The code at the return label; gives the code for the procedure's entry.
    std::string owned_strings_return(const Procedure& proc);
    std::string owned_strings_data() const;

    const Program& program_;
    const SourceFile& source_;
    const CodegenOptions& options_;

    std::string code_;                       // the assembly so far, one buffer for all of it
    uint32_t label_count_ = 0;
    int32_t depth_ = 0;                      // bytes the stack machine holds on the machine stack
    int x87_held_ = 0;                       // values waiting on the x87 stack
    uint32_t frame_ = 0;                     // bytes of the current frame below %rbp
    const Procedure* procedure_ = nullptr;   // null in the main body
    std::string return_label_;
    uint32_t last_line_ = 0;
    KnownRanges known_ranges_;               // of the FOR loops around the code being written
    std::string zero_divisor_label_;         // where a divisor of 0 jumps, while a guarded value is computed
    int32_t zero_divisor_depth_ = 0;         // depth_ at that label
    bool in_zero_divisor_code_ = false;      // writing the slow way: guarded values go on the x87

    std::map<std::string, std::string> strings_;  // text -> label
    std::vector<std::pair<std::string, long double>> floats_;  // label, value, in first use order
    std::unordered_map<std::string, size_t> float_labels_;  // the value's bytes -> its place in floats_
    std::map<uint64_t, std::string> double_labels_;  // an 8-byte float's bits -> its label
    std::map<uint32_t, std::string> single_labels_;  // a 4-byte float's bits -> its label
    std::map<const Variable*, int32_t> string_copies_;  // BYVAL STRING parameter -> its frame copy
    std::vector<std::string> owned_strings_;  // the current procedure's: kept texts, a STRING result
    std::vector<std::string> kept_slots_;     // the ones that hold kept texts, one per nesting level
    size_t kept_live_ = 0;                    // of those, the ones holding a text still waiting
    std::string result_record_;               // a STRING FUNCTION's own copy of its result, once needed
    uint32_t owned_count_ = 0;                // owned strings of the whole program
    std::vector<std::string> depth_counters_;  // one per procedure that owns strings
    std::map<const Stmt*, std::string> loop_ends_;
    std::string data_items_label_;  // the DATA text, once READ or RESTORE needs it
    bool needs_data_numbers_ = false;  // a READ into a numeric target
    uint8_t emitted_helpers_ = 0;  // the EmittedHelper routines the program calls
};

#define QXC_DECLARE_EMITTER(kind, type) \
    template <>                         \
    void Emitter::emit_statement(const type& s);
QXC_STATEMENT_KINDS(QXC_DECLARE_EMITTER)
#undef QXC_DECLARE_EMITTER

}  // namespace qxc

#endif
