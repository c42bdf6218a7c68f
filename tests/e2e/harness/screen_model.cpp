/*
 * Follows program output byte by byte through a three-state parser and keeps the cursor and the
 * cells up to date. The state lasts between put() calls, so a sequence split over two reads is
 * still recognised. Text goes to print() and line_feed(), finished sequences to
 * finish_control_sequence(). Positions are 0-based inside and 1-based in sequences and reports.
 */
#include "harness/screen_model.h"

#include <algorithm>
#include <cstdlib>

namespace e2e {

namespace {
constexpr char kEscape = 27;
}

ScreenModel::ScreenModel(int rows, int columns)
    : rows_(rows), columns_(columns), cells_(rows, std::string(columns, ' ')) {}

bool ScreenModel::put(char byte) {
    switch (state_) {
    case State::kEscape:
        if (byte == '[') {
            state_ = State::kControlSequence;
            sequence_.clear();
        } else {
            state_ = State::kText;  // two-byte escapes change nothing here
        }
        return false;
    case State::kControlSequence: {
        const auto b = static_cast<unsigned char>(byte);
        // A byte from 0x40 to 0x7E ends the sequence; earlier ones are collected. ESC [ 5 ; 1 0 H
        // leaves "5;10" in sequence_ and passes 'H' on.
        if (b >= 0x40 && b <= 0x7E) {
            state_ = State::kText;
            return finish_control_sequence(byte);
        }
        sequence_ += byte;
        return false;
    }
    case State::kText:
        break;
    }

    switch (byte) {
    case kEscape:
        state_ = State::kEscape;
        break;
    case '\r':
        column_ = 0;
        wrap_pending_ = false;
        break;
    case '\n':
        line_feed();
        break;
    case '\b':
        if (wrap_pending_) {
            wrap_pending_ = false;
        } else if (column_ > 0) {
            --column_;
        }
        break;
    case '\t':
        // Tab stops stand every 8 columns: column_ 1 goes to (0 + 1) * 8 = 8, reported as 9. From
        // 75 the result 80 is cut to 79.
        column_ = std::min(columns_ - 1, (column_ / 8 + 1) * 8);
        break;
    default:
        if (static_cast<unsigned char>(byte) >= 0x20 && byte != 0x7F) print(byte);
        break;  // BEL and other control bytes do not move the cursor
    }
    return false;
}

void ScreenModel::print(char byte) {
    // The 80th character on an 80-column line only sets the flag; the 81st moves to the next row,
    // is stored in its first column and leaves the cursor at column 2.
    if (wrap_pending_) {
        wrap_pending_ = false;
        column_ = 0;
        line_feed();
    }
    cells_[row_][column_] = byte;
    if (column_ == columns_ - 1) {
        wrap_pending_ = true;
    } else {
        ++column_;
    }
}

void ScreenModel::line_feed() {
    wrap_pending_ = false;
    if (row_ < rows_ - 1) {
        ++row_;
        return;
    }
    // On the bottom row the screen scrolls: the top line goes and a blank one is added, so cells_
    // keeps rows_ entries and row_ stays valid.
    cells_.erase(cells_.begin());
    cells_.emplace_back(columns_, ' ');
}

// For "5;10", index 1 starts behind the semicolon and gives 10. A missing, empty or zero parameter
// gives the fallback.
int ScreenModel::parameter(std::size_t index, int fallback) const {
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        start = sequence_.find(';', start);
        if (start == std::string::npos) return fallback;
        ++start;
    }
    const int value = std::atoi(sequence_.c_str() + start);
    return value > 0 ? value : fallback;
}

bool ScreenModel::finish_control_sequence(char final_byte) {
    switch (final_byte) {
    case 'H':
    case 'f':
        // Clamping keeps the indexes inside cells_: "43;99" on a 24 x 80 screen gives row_ 23 and
        // column_ 79.
        row_ = std::clamp(parameter(0, 1), 1, rows_) - 1;
        column_ = std::clamp(parameter(1, 1), 1, columns_) - 1;
        wrap_pending_ = false;
        return false;
    case 'J':
        if (sequence_ == "2") {
            for (auto& line : cells_) line.assign(columns_, ' ');
        }
        return false;
    case 'n':
        return sequence_ == "6";
    default:
        return false;  // colours (m) and every other sequence: no cursor effect
    }
}

std::string ScreenModel::cursor_report() const {
    return "\x1b[" + std::to_string(row()) + ";" + std::to_string(column()) + "R";
}

std::string ScreenModel::row_text(int row) const {
    if (row < 1 || row > rows_) return {};
    std::string text = cells_[row - 1];
    // In a blank row find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole text is
    // erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace e2e
