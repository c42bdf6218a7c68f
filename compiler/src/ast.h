// The syntax tree. The parser builds it; the checker then resolves every
// name use into a node of the kind it turned out to be (a variable, an
// array element, a field, a FUNCTION call, a built-in call, an object
// member), gives every expression its type and folds constants, filling in
// the fields marked "checked". Together with the symbol tables that makes
// the checked program the code generator reads.
#ifndef QXC_AST_H
#define QXC_AST_H

#include <memory>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "expression_facts.h"
#include "internal_error.h"
#include "node_pool.h"
#include "source.h"
#include "token.h"
#include "types.h"

namespace qxc {

struct Variable;
struct Procedure;
struct Builtin;
struct Field;
struct RecordType;

// ---- Expressions ----

enum class ExprKind : uint8_t {
    IntegerLiteral,
    FloatLiteral,
    StringLiteral,
    Unary,    // -x, NOT x
    Binary,   // x op y
    // As parsed; the checker turns each into one of the kinds below.
    Name,     // a variable, constant, FUNCTION or built-in without arguments
    Call,     // name(args): an array element, a FUNCTION or a built-in function
    Member,   // name.member: a record field, an object property, a MEMORY member
    // Checked.
    Variable,      // a variable, a CONST (variable) or a FUNCTION's own result slot
    Element,       // array(subscripts) (variable)
    FunctionCall,  // a FUNCTION of the program (procedure)
    BuiltinCall,   // a built-in function without a receiver (builtin)
    Field,         // a record variable's field (variable, field), or an element's (of_element)
    ObjectMember,  // a built-in object's property (builtin), or a MEMORY variable's member (variable, builtin)
};

struct Expr;
using ExprPtr = std::unique_ptr<Expr>;

// The fields are ordered so they pack without gaps: a long program has
// hundreds of thousands of expressions. Names are views of the source text,
// which outlives the tree.
struct Expr {
    ExprKind kind;
    TokenKind op = TokenKind::Invalid;  // Unary and Binary
    bool bounds_checked = false;        // Call: written under OPTION BOUNDCHECK ON
    Type type = Type::None;             // checked
    bool is_constant = false;           // checked: a folded numeric constant
    bool of_element = false;            // Member, Field: the record is args[0], an array element
    Location where;
    uint32_t length = 1;  // source bytes, for the caret
    // Name, Call, Member (the object); a string literal's text ("" read as
    // one quote: a doubled quote's text is kept by the program).
    std::string_view name;
    std::string_view member;            // Member: the property
    std::vector<ExprPtr> args;          // operands or arguments
    // IntegerLiteral, FloatLiteral: the value written; checked, with
    // is_constant: the folded value.
    long double constant = 0;

    // Checked.
    Variable* variable = nullptr;        // a variable or a FUNCTION's own result slot
    const Builtin* builtin = nullptr;    // a built-in function or property
    union {                              // by kind:
        Procedure* procedure = nullptr;  // FunctionCall: the FUNCTION called
        const Field* field;              // Field: the field of the record variable or element
    };

    // The code generator's: made on its first look at the node.
    mutable std::unique_ptr<ExprFacts> facts;

    static void* operator new(size_t) { return node_pool<Expr>().allocate(); }
    static void operator delete(void* p) { node_pool<Expr>().release(p); }
};

// ---- Statements ----

// Every statement kind, with the struct that holds its fields. Kinds that
// share a struct read the same fields (INPUT and LINE INPUT, DIM, CONST and
// REDIM). The code generator's dispatch is made from this list.
#define QXC_STATEMENT_KINDS(X)                                                               \
    X(Assign, AssignStmt)               /* target = value */                                 \
    X(Print, PrintStmt)                 /* PRINT items */                                    \
    X(Call, CallStmt)                   /* a SUB or built-in statement with arguments */     \
    X(If, IfStmt)                                                                            \
    X(While, LoopStmt)                                                                       \
    X(DoLoop, LoopStmt)                                                                      \
    X(For, ForStmt)                                                                          \
    X(Exit, ExitStmt)                   /* EXIT FOR / WHILE / DO / SUB / FUNCTION */         \
    X(End, EndStmt)                     /* END: the program stops */                         \
    X(Dim, DeclarationStmt)             /* DIM, LOCAL: code for the arrays it shapes */      \
    X(Const, DeclarationStmt)           /* no code */                                        \
    X(Definition, DefinitionStmt)       /* SUB, FUNCTION, TYPE or OPTION where it stands */  \
    X(Label, LabelStmt)                                                                      \
    X(Input, InputStmt)                 /* INPUT ["prompt";] target { , target } */          \
    X(Data, DataStmt)                   /* DATA items; no code */                            \
    X(Read, ReadStmt)                   /* READ target { , target } */                       \
    X(Restore, RestoreStmt)             /* RESTORE [label] */                                \
    X(Redim, DeclarationStmt)           /* new bounds for arrays, keeping their bytes */     \
    X(FileOpen, OpenStmt)               /* OPEN path FOR mode AS #n */                       \
    X(FilePrint, PrintStmt)             /* PRINT #n, items */                                \
    X(FileLineInput, FileInputStmt)     /* LINE INPUT #n, variable */                        \
    X(FileSeek, SeekStmt)               /* SEEK #n, position */                              \
    X(FileClose, CloseStmt)             /* CLOSE [#n { , #m }] */                            \
    X(FileWrite, WriteStmt)             /* WRITE #n [, items] */                             \
    X(FileInput, FileInputStmt)         /* INPUT #n, targets */                              \
    X(LineInput, InputStmt)             /* LINE INPUT ["prompt";] target */                  \
    X(Swap, SwapStmt)                   /* SWAP a, b */                                      \
    X(Erase, EraseStmt)                 /* ERASE array { , array } */                        \
    X(Select, SelectStmt)               /* SELECT CASE */                                    \
    X(Continue, ExitStmt)               /* CONTINUE FOR / WHILE / DO */

enum class StmtKind : uint8_t {
#define QXC_KIND(kind, type) kind,
    QXC_STATEMENT_KINDS(QXC_KIND)
#undef QXC_KIND
};

enum class OpenFor : uint8_t { Input, Output, Append };

enum class ExitKind : uint8_t { For, While, Do, Sub, Function };

struct Stmt;
using StmtPtr = std::unique_ptr<Stmt>;
using Block = std::vector<StmtPtr>;

struct PrintItem {
    ExprPtr value;               // null for a separator alone
    TokenKind separator = TokenKind::Invalid;  // Semicolon, Comma or Invalid (none) after it
};

// One dimension of an array's DIM or REDIM: [lower TO] upper.
struct ArrayBound {
    ExprPtr lower;  // null: 0
    ExprPtr upper;
};

// One name of a DIM, REDIM or CONST statement.
struct Declaration {
    std::string name;
    Location where;
    Type type = Type::None;   // DIM: the type given with AS, or by a '$'
    Location type_where;
    std::string record_name;  // DIM ... AS a TYPE of the program (type is Record)
    uint32_t fixed_length = 0;  // DIM ... AS STRING * n: n (type is String)
    ExprPtr value;            // CONST: its value
    bool is_array = false;    // DIM name(...) or REDIM
    std::vector<ArrayBound> bounds;  // none for DIM name()
    Variable* variable = nullptr;  // checked
};

// One value of a CASE: value, lower TO upper, or IS relation value.
struct CaseItem {
    TokenKind relation = TokenKind::Equal;  // IS: the relation; '=' for a plain value
    ExprPtr value;                          // TO: the lower bound
    ExprPtr upper;                          // TO: the upper bound; null otherwise
};

// A branch of IF, or a CASE of SELECT CASE.
struct IfBranch {
    ExprPtr condition;            // If: null for ELSE
    Block body;
    std::vector<CaseItem> cases;  // Select: none for CASE ELSE
};

// What a statement is made of, for walks that need no kind of their own:
// each statement hands every part to the matching call.
class StmtParts {
public:
    virtual void value(const Expr* /*e*/) {}        // read (may be null)
    virtual void target(const Expr* /*e*/) {}       // may be written, or passed to be written
    virtual void block(const Block& /*b*/) {}       // statements nested in it
    virtual void assigns(const Variable* /*v*/) {}  // written directly: a FOR's index
    virtual void calls(const Procedure* /*p*/) {}   // a SUB it calls
protected:
    ~StmtParts() = default;
};

// The header every statement has; its kind says which struct below it is.
struct Stmt {
    explicit Stmt(StmtKind k) : kind(k) {}
    virtual ~Stmt() = default;
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;

    StmtKind kind;
    uint32_t length = 1;
    Location where;

    virtual void parts(StmtParts& p) const = 0;

    // The statement as the struct of its kind.
    template <typename T>
    T& as() {
        if (!T::holds(kind)) QXC_INTERNAL_ERROR("a statement is read as a kind it is not");
        return static_cast<T&>(*this);
    }
    template <typename T>
    const T& as() const {
        if (!T::holds(kind)) QXC_INTERNAL_ERROR("a statement is read as a kind it is not");
        return static_cast<const T&>(*this);
    }
};

// A statement struct: its kinds, and nodes of its own size from the pool.
template <typename Self, StmtKind... Kinds>
struct StmtOf : Stmt {
    static constexpr StmtKind kKinds[] = {Kinds...};
    StmtOf() : Stmt(kKinds[0]) {}
    static bool holds(StmtKind k) { return ((k == Kinds) || ...); }
    static void* operator new(size_t) { return node_pool<Self>().allocate(); }
    static void operator delete(void* p) { node_pool<Self>().release(p); }
};

struct AssignStmt : StmtOf<AssignStmt, StmtKind::Assign> {
    ExprPtr target;  // a variable, element or field (or, as parsed, MID$(...))
    ExprPtr value;
    void parts(StmtParts& p) const override {
        p.target(target.get());
        p.value(value.get());
    }
};

// PRINT [USING format;] items, and PRINT #n, [USING format;] items.
struct PrintStmt : StmtOf<PrintStmt, StmtKind::Print, StmtKind::FilePrint> {
    ExprPtr file_number;  // FilePrint
    ExprPtr format;       // the format of USING, or null
    std::vector<PrintItem> items;
    void parts(StmtParts& p) const override {
        p.value(file_number.get());
        p.value(format.get());
        for (const PrintItem& item : items) p.value(item.value.get());
    }
};

// A SUB, a built-in statement, or a method of a MEMORY variable.
struct CallStmt : StmtOf<CallStmt, StmtKind::Call> {
    std::string name;
    Location name_where;
    std::vector<ExprPtr> args;
    // Checked.
    Procedure* procedure = nullptr;    // a SUB
    const Builtin* builtin = nullptr;  // a built-in statement
    Variable* object = nullptr;        // the MEMORY variable of a method
    void parts(StmtParts& p) const override {
        if (procedure) p.calls(procedure);
        for (const auto& a : args) p.target(a.get());
    }
};

struct IfStmt : StmtOf<IfStmt, StmtKind::If> {
    std::vector<IfBranch> branches;
    void parts(StmtParts& p) const override {
        for (const IfBranch& b : branches) {
            p.value(b.condition.get());
            p.block(b.body);
        }
    }
};

struct SelectStmt : StmtOf<SelectStmt, StmtKind::Select> {
    ExprPtr value;
    std::vector<IfBranch> branches;  // its CASEs in order
    void parts(StmtParts& p) const override {
        p.value(value.get());
        for (const IfBranch& b : branches) {
            for (const CaseItem& item : b.cases) {
                p.value(item.value.get());
                p.value(item.upper.get());
            }
            p.block(b.body);
        }
    }
};

// WHILE ... WEND and DO ... LOOP.
struct LoopStmt : StmtOf<LoopStmt, StmtKind::While, StmtKind::DoLoop> {
    ExprPtr condition;         // null for a DO ... LOOP without one
    bool test_at_top = true;   // DoLoop: WHILE/UNTIL after DO
    bool until = false;        // DoLoop: UNTIL rather than WHILE
    bool continued = false;    // checked: a CONTINUE goes on with it
    uint32_t loop_id = 0;      // checked: numbers its labels
    Block body;
    void parts(StmtParts& p) const override {
        p.value(condition.get());
        p.block(body);
    }
};

struct ForStmt : StmtOf<ForStmt, StmtKind::For> {
    std::string index_name;
    Location index_where;
    ExprPtr start;
    ExprPtr limit;
    ExprPtr step;              // null without STEP
    bool continued = false;    // checked: a CONTINUE goes on with it
    uint32_t loop_id = 0;      // checked: numbers its labels
    Variable* index = nullptr; // checked
    Block body;
    void parts(StmtParts& p) const override {
        p.value(start.get());
        p.value(limit.get());
        p.value(step.get());
        p.assigns(index);
        p.block(body);
    }
};

// EXIT and CONTINUE.
struct ExitStmt : StmtOf<ExitStmt, StmtKind::Exit, StmtKind::Continue> {
    ExitKind exit_kind = ExitKind::For;
    Stmt* loop = nullptr;  // checked, FOR/WHILE/DO: the loop it leaves or goes on with
    void parts(StmtParts&) const override {}
};

struct EndStmt : StmtOf<EndStmt, StmtKind::End> {
    void parts(StmtParts&) const override {}
};

// DIM and LOCAL, CONST, REDIM.
struct DeclarationStmt : StmtOf<DeclarationStmt, StmtKind::Dim, StmtKind::Const, StmtKind::Redim> {
    bool is_local = false;  // LOCAL, whose names live in each call's frame
    uint32_t ordinal = 0;   // Redim: its number in the program, from 1
    std::vector<Declaration> declarations;
    void parts(StmtParts& p) const override {
        for (const Declaration& d : declarations) {
            p.value(d.value.get());
            for (const ArrayBound& b : d.bounds) {
                p.value(b.lower.get());
                p.value(b.upper.get());
            }
        }
    }
};

// SUB, FUNCTION, TYPE or OPTION where it stands: no code there.
struct DefinitionStmt : StmtOf<DefinitionStmt, StmtKind::Definition> {
    void parts(StmtParts&) const override {}
};

struct LabelStmt : StmtOf<LabelStmt, StmtKind::Label> {
    std::string name;
    void parts(StmtParts&) const override {}
};

// INPUT and LINE INPUT from the console.
struct InputStmt : StmtOf<InputStmt, StmtKind::Input, StmtKind::LineInput> {
    ExprPtr prompt;  // null without one
    std::vector<ExprPtr> targets;
    void parts(StmtParts& p) const override {
        p.value(prompt.get());
        for (const auto& t : targets) p.target(t.get());
    }
};

struct DataStmt : StmtOf<DataStmt, StmtKind::Data> {
    std::string items;  // as written, commas included
    void parts(StmtParts&) const override {}
};

struct ReadStmt : StmtOf<ReadStmt, StmtKind::Read> {
    std::vector<ExprPtr> targets;
    void parts(StmtParts& p) const override {
        for (const auto& t : targets) p.target(t.get());
    }
};

struct RestoreStmt : StmtOf<RestoreStmt, StmtKind::Restore> {
    std::string label;        // empty without one
    Location label_where;
    int32_t items_before = 0; // checked: DATA items before the label (0 without one)
    void parts(StmtParts&) const override {}
};

struct OpenStmt : StmtOf<OpenStmt, StmtKind::FileOpen> {
    OpenFor mode = OpenFor::Input;
    ExprPtr number;
    ExprPtr path;
    void parts(StmtParts& p) const override {
        p.value(number.get());
        p.value(path.get());
    }
};

// INPUT #n, targets and LINE INPUT #n, target.
struct FileInputStmt : StmtOf<FileInputStmt, StmtKind::FileInput, StmtKind::FileLineInput> {
    ExprPtr number;
    std::vector<ExprPtr> targets;
    void parts(StmtParts& p) const override {
        p.value(number.get());
        for (const auto& t : targets) p.target(t.get());
    }
};

struct SeekStmt : StmtOf<SeekStmt, StmtKind::FileSeek> {
    ExprPtr number;
    ExprPtr position;
    void parts(StmtParts& p) const override {
        p.value(number.get());
        p.value(position.get());
    }
};

struct CloseStmt : StmtOf<CloseStmt, StmtKind::FileClose> {
    std::vector<ExprPtr> numbers;  // none for every number
    void parts(StmtParts& p) const override {
        for (const auto& n : numbers) p.value(n.get());
    }
};

struct WriteStmt : StmtOf<WriteStmt, StmtKind::FileWrite> {
    ExprPtr number;
    std::vector<ExprPtr> items;
    void parts(StmtParts& p) const override {
        p.value(number.get());
        for (const auto& item : items) p.value(item.get());
    }
};

struct SwapStmt : StmtOf<SwapStmt, StmtKind::Swap> {
    ExprPtr first;
    ExprPtr second;
    void parts(StmtParts& p) const override {
        p.target(first.get());
        p.target(second.get());
    }
};

struct EraseStmt : StmtOf<EraseStmt, StmtKind::Erase> {
    std::vector<ExprPtr> arrays;
    void parts(StmtParts& p) const override {
        for (const auto& a : arrays) p.value(a.get());
    }
};

// ---- Declarations ----

// Local: a LOCAL of a procedure, in the frame of each call.
enum class Storage { Global, Static, Parameter, Result, Local };

struct Variable {
    std::string name;        // as first spelled
    Location where;
    Type type = Type::None;
    Storage storage = Storage::Global;
    bool by_reference = false;   // a BYREF parameter holds an address
    Procedure* owner = nullptr;  // a procedure's static, parameter or result
    int32_t frame_offset = 0;    // a parameter's or LOCAL's place relative to the frame pointer
    bool is_constant = false;    // CONST: a 64-bit float (or a string) known at compile time
    long double constant = 0;
    std::string text_constant;
    const RecordType* record = nullptr;  // a record variable's TYPE
    // A fixed-length string variable (type String): its bytes, laid out as
    // a record's STRING * n field at offset 0, so it reads and writes as one.
    const Field* fixed_string = nullptr;
    bool is_array = false;          // the variable is an array descriptor
    uint8_t array_shapes = 0;       // bit n-1: a DIM or REDIM gives it n dimensions
    bool array_lower_bounds = false;  // a DIM or REDIM gives it a lower bound of its own
};

// ---- Records: TYPE ... END TYPE ----

struct Field {
    std::string name;
    Location where;
    Type type = Type::None;  // a number type, or String for a fixed-length string
    uint32_t width = 0;      // bytes: the type's size, or the string's length
    uint64_t offset = 0;     // from the record's start (checked)
};

struct RecordType {
    std::string name;
    Location where;
    std::vector<Field> fields;
    uint64_t size = 0;       // the fields' widths added up (checked)
};

// An array parameter (name()) and a record parameter always go by
// reference: the procedure works on the caller's descriptor or record.
struct Parameter {
    std::string name;
    Location where;
    Type type = Type::None;     // an array's element type; Record for a TYPE
    bool by_reference = false;
    bool is_array = false;
    std::string record_name;    // AS a TYPE of the program
    Location type_where;
};

struct Procedure {
    std::string name;
    Location where;
    bool is_function = false;
    Type result_type = Type::None;
    std::vector<Parameter> parameters;
    Block body;
    Location end_where;

    // Checked.
    std::vector<Variable*> parameter_variables;
    Variable* result = nullptr;
    std::vector<Variable*> locals;  // LOCAL, in declaration order
};

struct Program {
    Block main_body;
    std::vector<std::unique_ptr<Procedure>> procedures;
    std::vector<std::unique_ptr<RecordType>> records;
    // DECLARE lines: the headers they give, checked against the definitions.
    std::vector<std::unique_ptr<Procedure>> declarations;

    // Checked: every variable, in declaration order (globals and the
    // procedures' statics, parameters and results).
    std::vector<std::unique_ptr<Variable>> variables;
    std::vector<std::unique_ptr<Field>> fixed_strings;  // the layouts of fixed-length string variables
    // Every DATA statement's items in source order, joined by commas; and
    // whether READ or RESTORE needs the list.
    std::string data_text;
    bool uses_data = false;
    // The texts of string literals with a doubled quote, which expressions
    // view: the source holds them with both quotes.
    std::deque<std::string> literal_texts;
    // Bytes of the source that are comments (they make no code).
    size_t comment_bytes = 0;
};

}  // namespace qxc

#endif
