/*
 * Collects located messages up to a fixed limit and turns them into text with the source line and
 * a caret beneath. The list keeps the order of arrival, with put_first placing an earlier stage's
 * messages in front; sorting by position waits until render, which works on pointers and leaves
 * the list as it was.
 */
#include "diagnostics.h"

#include <algorithm>

namespace qxc {

void Diagnostics::error(Location where, std::string message, uint32_t length) {
    // Past the limit a message is dropped silently; has_errors stays true, as the list is already
    // full.
    if (list_.size() >= kLimit) return;
    list_.push_back(Diagnostic{where, length, std::move(message), false, {}, {}});
}

void Diagnostics::error_with_note(Location where, std::string message, Location note_where, std::string note,
                                  uint32_t length) {
    if (list_.size() >= kLimit) return;
    list_.push_back(Diagnostic{where, length, std::move(message), true, note_where, std::move(note)});
}

void Diagnostics::put_first(const Diagnostics& earlier) {
    list_.insert(list_.begin(), earlier.list_.begin(), earlier.list_.end());
    // The cut falls on the end: 30 earlier messages and 30 here make 60, and the last 10 here go.
    if (list_.size() > kLimit) list_.resize(kLimit);
}

std::string Diagnostics::render_one(Location where, uint32_t length, const char* severity,
                                    const std::string& message) const {
    std::string out = source_.name() + ":" + std::to_string(where.line) + ":" + std::to_string(where.column) +
                      ": " + severity + ": " + message + "\n";
    std::string_view line = source_.line_text(where.line);
    if (where.line == 0) return out;
    out += "    ";
    out += line;
    out += "\n    ";
    // Keep tabs under tabs so the caret lines up with the text above it.
    for (uint32_t i = 1; i < where.column && i - 1 < line.size(); ++i) out += line[i - 1] == '\t' ? '\t' : ' ';
    out += '^';
    // Tildes stop at the line's end: with 10 bytes, column 8 and length 5, available is 3, giving
    // a caret and two tildes.
    uint32_t available = where.column <= line.size() ? static_cast<uint32_t>(line.size()) - where.column + 1 : 1;
    for (uint32_t i = 1; i < length && i < available; ++i) out += '~';
    out += '\n';
    return out;
}

std::string Diagnostics::render() const {
    // In the order of the source, whichever stage found them (the lexer
    // reports a whole file before the parser starts).
    std::vector<const Diagnostic*> ordered;
    for (const Diagnostic& d : list_) ordered.push_back(&d);
    // Stable, so messages at the same place keep their order in the list.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Diagnostic* a, const Diagnostic* b) {
        return a->where.line != b->where.line ? a->where.line < b->where.line : a->where.column < b->where.column;
    });
    std::string out;
    for (const Diagnostic* p : ordered) {
        const Diagnostic& d = *p;
        out += render_one(d.where, d.length, "error", d.message);
        if (d.has_note) out += render_one(d.note_where, 1, "note", d.note);
    }
    return out;
}

}  // namespace qxc
