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
    Procedure* procedure = nullptr;      // a FUNCTION call
    const Builtin* builtin = nullptr;    // a built-in function or property
    const Field* field = nullptr;        // Field: the field of the record variable or element

    // The code generator's: filled on its first look at the node.
    mutable ExprFacts facts;

    static void* operator new(size_t) { return node_pool<Expr>().allocate(); }
    static void operator delete(void* p) { node_pool<Expr>().release(p); }
};

// ---- Statements ----

enum class StmtKind : uint8_t {
    Assign,   // target = value
    Print,    // PRINT items
    Call,     // a SUB or built-in statement with arguments
    If,
    While,
    DoLoop,
    For,
    Exit,     // EXIT FOR / WHILE / DO / SUB / FUNCTION
    End,      // END: the program stops
    Dim,      // DIM: declarations; code for the arrays it shapes
    Const,    // declarations; no code
    Definition,  // SUB, FUNCTION, TYPE or OPTION where it stands: no code there
    Label,
    Input,    // INPUT ["prompt";] target { , target }: args[0] the prompt or null, then the targets
    Data,     // DATA items; no code
    Read,     // READ target { , target }
    Restore,  // RESTORE [label]
    Redim,    // REDIM: new bounds for arrays, keeping their bytes
    FileOpen,       // OPEN path FOR mode AS #n
    FilePrint,      // PRINT #n, items
    FileLineInput,  // LINE INPUT #n, variable
    FileSeek,       // SEEK #n, position
    FileClose,      // CLOSE [#n { , #m }]: args are the numbers, none for every number
    FileWrite,      // WRITE #n [, items]: args[0] the number, then the items
    FileInput,      // INPUT #n, targets: args[0] the number, then the targets
    LineInput,      // LINE INPUT ["prompt";] target: args as Input
    Swap,           // SWAP a, b
    Erase,          // ERASE array { , array }: args are the arrays
    Select,         // SELECT CASE: args[0] the value; branches: its CASEs in order
    Continue,       // CONTINUE FOR / WHILE / DO (exit_kind says which)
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

struct Stmt {
    StmtKind kind;
    ExitKind exit_kind = ExitKind::For;
    OpenFor open_for = OpenFor::Input; // FileOpen
    bool test_at_top = true;           // DoLoop: WHILE/UNTIL after DO
    bool until = false;                // DoLoop: UNTIL rather than WHILE
    bool has_step = false;             // For
    bool is_local = false;             // Dim: LOCAL, whose names live in each call's frame
    bool continued = false;            // For/While/DoLoop, checked: a CONTINUE goes on with it
    Location where;
    uint32_t length = 1;
    Location name_where;
    uint32_t ordinal = 0;              // Redim: its number in the program, from 1

    // The operands, read through the named accessors below. Call: the
    // arguments; Read: the targets.
    std::vector<ExprPtr> args;
    std::string name;                  // Call: the procedure; For: the index; Label, Restore: the label
    std::string data_items;            // Data: the items as written, commas included
    std::vector<PrintItem> items;      // Print
    ExprPtr format;                    // Print, FilePrint: the format of USING, or null
    std::vector<Declaration> declarations;  // Dim, Const
    std::vector<IfBranch> branches;    // If, Select
    Block body;                        // While, DoLoop, For

    // Checked.
    uint32_t loop_id = 0;              // For/While/DoLoop: numbers its labels
    int32_t items_before = 0;          // Restore: DATA items before the label (0 without one)
    Variable* index = nullptr;         // For
    Procedure* procedure = nullptr;    // Call of a SUB
    const Builtin* builtin = nullptr;  // Call of a built-in statement
    Variable* object = nullptr;        // Call of a method of a MEMORY variable
    Stmt* exit_target = nullptr;       // Exit FOR/WHILE/DO, Continue: the loop it leaves or goes on with

    // Assign, Input, LineInput, FileLineInput: the (first) variable, element or field written.
    Expr& target() const { return *args[kind == StmtKind::Assign ? 0 : 1]; }
    Expr& value() const { return *args[1]; }  // Assign
    // While, DoLoop: the condition; null for a DO ... LOOP without one.
    Expr* condition() const { return args.empty() ? nullptr : args[0].get(); }
    Expr& start() const { return *args[0]; }  // For
    Expr& limit() const { return *args[1]; }  // For
    Expr& step() const { return *args[2]; }   // For, when has_step
    Expr* prompt() const { return args[0].get(); }  // Input: null without one
    Expr& file_number() const { return *args[0]; }  // FileOpen, FilePrint, FileLineInput, FileSeek
    Expr& path() const { return *args[1]; }         // FileOpen
    Expr& position() const { return *args[1]; }     // FileSeek

    static void* operator new(size_t) { return node_pool<Stmt>().allocate(); }
    static void operator delete(void* p) { node_pool<Stmt>().release(p); }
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
