// A small model of an ANSI terminal screen: enough to know where the cursor
// is when a program asks for its position, and what text stands where.
#ifndef E2E_HARNESS_SCREEN_MODEL_H
#define E2E_HARNESS_SCREEN_MODEL_H

#include <string>
#include <vector>

namespace e2e {

class ScreenModel {
public:
    ScreenModel(int rows, int columns);

    // Takes one byte of program output. Returns true when the byte completes
    // a cursor position request (ESC [ 6 n) that a terminal would answer.
    bool put(char byte);

    // The answer a terminal gives to a cursor position request right now:
    // ESC [ row ; column R.
    std::string cursor_report() const;

    // 1-based, as a terminal reports them.
    int row() const { return row_ + 1; }
    int column() const { return column_ + 1; }
    int rows() const { return rows_; }
    int columns() const { return columns_; }

    // The characters of one screen row (1-based), trailing blanks removed.
    std::string row_text(int row) const;

private:
    enum class State { kText, kEscape, kControlSequence };

    void print(char byte);
    void line_feed();
    bool finish_control_sequence(char final_byte);
    int parameter(std::size_t index, int fallback) const;

    int rows_;
    int columns_;
    int row_ = 0;
    int column_ = 0;
    // A character written in the last column leaves the cursor there; the
    // next printable character wraps first (what VT100-style terminals do).
    bool wrap_pending_ = false;
    std::vector<std::string> cells_;

    State state_ = State::kText;
    std::string sequence_;  // parameter and intermediate bytes of a CSI
};

}  // namespace e2e

#endif
