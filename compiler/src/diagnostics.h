// Error messages with their place in the source, collected over a whole run
// and printed the way a user of a modern compiler expects:
//   prog.bas:3:7: error: expected THEN after the condition of IF
//       IF x > 1 PRINT x
//                ^~~~~
#ifndef QXC_DIAGNOSTICS_H
#define QXC_DIAGNOSTICS_H

#include <string>
#include <vector>

#include "source.h"

namespace qxc {

struct Diagnostic {
    Location where;
    uint32_t length = 1;  // bytes under the caret and tildes
    std::string message;
    // An optional note with a place of its own ("this FOR starts here").
    bool has_note = false;
    Location note_where;
    std::string note;
};

class Diagnostics {
public:
    explicit Diagnostics(const SourceFile& source) : source_(source) {}

    void error(Location where, std::string message, uint32_t length = 1);
    void error_with_note(Location where, std::string message, Location note_where, std::string note,
                         uint32_t length = 1);

    // Puts another stage's messages before this one's, keeping the limit:
    // the lexer's messages come first and count first against it.
    void put_first(const Diagnostics& earlier);

    bool has_errors() const { return !list_.empty(); }
    const std::vector<Diagnostic>& list() const { return list_; }
    // Every message in the user's format, one after the other.
    std::string render() const;

    // A run stops collecting after this many, as a flood helps nobody.
    static constexpr size_t kLimit = 50;

private:
    std::string render_one(Location where, uint32_t length, const char* severity, const std::string& message) const;

    const SourceFile& source_;
    std::vector<Diagnostic> list_;
};

}  // namespace qxc

#endif
