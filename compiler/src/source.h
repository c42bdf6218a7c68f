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

class SourceFile {
public:
    SourceFile(std::string name, std::string text);

    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }
    // The text of one line, without its line end.
    std::string_view line_text(uint32_t line) const;
    uint32_t line_count() const { return static_cast<uint32_t>(line_starts_.size()); }

private:
    std::string name_;
    std::string text_;
    std::vector<uint32_t> line_starts_;
};

}  // namespace qxc

#endif
