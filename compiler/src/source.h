// A source file held in memory, and places in it.
#ifndef QXC_SOURCE_H
#define QXC_SOURCE_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qxc {

// A place in the source: 1-based line and column (columns count bytes).
struct Location {
    uint32_t line = 0;
    uint32_t column = 0;
    uint32_t offset = 0;
};

// The longest source the compiler reads: places in it are 32-bit offsets.
constexpr uint64_t kLongestSource = UINT32_MAX;

// Bytes of a UTF-8 byte-order mark at the start of text (0 or 3): an
// editor's mark, not part of the program.
// What is said of a source longer than that.
std::string too_long_source(uint64_t size);

size_t byte_order_mark_length(std::string_view text);

// Bytes of the line end at text[at]: 2 for CR LF, 1 for LF or a lone CR,
// 0 when there is none there.
size_t line_end_length(std::string_view text, size_t at);

class SourceFile {
public:
    SourceFile(std::string name, std::string text);

    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }
    // The text of one line, without its line end. A line ends at LF, CR LF
    // or a lone CR; the first starts after a byte-order mark.
    std::string_view line_text(uint32_t line) const;
    uint32_t line_count() const { return static_cast<uint32_t>(line_starts_.size()); }

private:
    std::string name_;
    std::string text_;
    std::vector<uint32_t> line_starts_;
};

}  // namespace qxc

#endif
