/*
 * Finds the line starts of a source once, at construction, so that any line can later be cut out
 * by its number without scanning from the top. The text keeps its bytes unchanged, a byte-order
 * mark included.
 */
#include "source.h"

namespace qxc {

std::string too_long_source(uint64_t size) {
    return "the source is " + std::to_string(size) + " bytes; qxc compiles sources of at most " +
           std::to_string(kLongestSource) + " bytes (4 GiB - 1)";
}

size_t byte_order_mark_length(std::string_view text) { return text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0; }

size_t line_end_length(std::string_view text, size_t at) {
    if (at >= text.size()) return 0;
    if (text[at] == '\n') return 1;
    if (text[at] != '\r') return 0;
    return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
}

SourceFile::SourceFile(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {
    size_t first = byte_order_mark_length(text_);
    line_starts_.push_back(static_cast<uint32_t>(first));
    size_t size = text_.size();
    for (size_t i = first; i < size; ++i) {
        // For "a\r\nb" the CR is passed over and the LF records 3, so the starts are 0 and 3.
        char c = text_[i];
        // A CR before an LF is part of that line end.
        if (c == '\n' || (c == '\r' && (i + 1 == size || text_[i + 1] != '\n')))
            line_starts_.push_back(static_cast<uint32_t>(i + 1));
    }
}

std::string_view SourceFile::line_text(uint32_t line) const {
    if (line == 0 || line > line_starts_.size()) return {};
    uint32_t start = line_starts_[line - 1];
    uint32_t end = line < line_starts_.size() ? line_starts_[line] : static_cast<uint32_t>(text_.size());
    while (end > start && (text_[end - 1] == '\n' || text_[end - 1] == '\r')) --end;
    // The view points into text_, so it must not outlive this SourceFile.
    return std::string_view(text_).substr(start, end - start);
}

}  // namespace qxc
