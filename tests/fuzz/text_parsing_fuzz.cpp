// Arbitrary bytes through text_to_number, text_field and text_find: no
// crash, no read outside the text, and results that agree with independent
// reference implementations written here with the C++ library.
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "rtlib/data_list.h"

namespace {

[[noreturn]] void fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s: \"", what);
    for (unsigned char c : text) std::fprintf(stderr, c >= 32 && c < 127 ? "%c" : "\\x%02x", c);
    std::fprintf(stderr, "\"\n");
    std::abort();
}

// The bytes in a heap block of exactly their size, so that the address
// sanitizer catches any read behind the text.
struct ExactCopy {
    explicit ExactCopy(std::string_view bytes)
        : data(new char[bytes.size() ? bytes.size() : 1]), size(static_cast<int32_t>(bytes.size())) {
        std::memcpy(data.get(), bytes.data(), bytes.size());
    }
    StrView view() const { return StrView{data.get(), size}; }
    std::unique_ptr<char[]> data;
    int32_t size;
};

// ---- Numbers ----------------------------------------------------------------------

struct NumberShape {
    int digits = 0;
    int before_point = 0;
    int exponent = 0;
};

// The number grammar, taken apart with string operations: spaces, an
// optional sign, a run of digits and points with one point at most and 1 to
// 18 digits, then nothing or an exponent from -4931 to 4932 (4932 only
// where the value is finite, checked by the caller); or 19 or 20 digits
// alone, a whole number below 2^64.
std::optional<NumberShape> match_number(std::string_view text) {
    size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::nullopt;
    text.remove_prefix(start);
    if (text.front() == '+' || text.front() == '-') text.remove_prefix(1);
    size_t mantissa_end = text.find_first_not_of("0123456789.");
    std::string_view mantissa = text.substr(0, mantissa_end);
    std::string_view rest = mantissa_end == std::string_view::npos ? std::string_view{} : text.substr(mantissa_end);
    size_t point = mantissa.find('.');
    if (point != std::string_view::npos && mantissa.find('.', point + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    NumberShape shape;
    shape.digits = static_cast<int>(mantissa.size() - (point == std::string_view::npos ? 0 : 1));
    shape.before_point = static_cast<int>(point == std::string_view::npos ? mantissa.size() : point);
    if (shape.digits < 1 || shape.digits > 20) return std::nullopt;
    if (shape.digits > 18) {
        // 19 or 20 digits: a whole number below 2^64 only.
        if (point != std::string_view::npos || !rest.empty()) return std::nullopt;
        size_t first = mantissa.find_first_not_of('0');
        std::string_view value = first == std::string_view::npos ? std::string_view{} : mantissa.substr(first);
        if (value.size() == 20 && value > std::string_view("18446744073709551615")) return std::nullopt;
        return shape;
    }
    if (rest.empty()) return shape;
    if (rest.front() != 'e' && rest.front() != 'E') return std::nullopt;
    rest.remove_prefix(1);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    if (rest.empty() || rest.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    size_t significant = rest.find_first_not_of('0');
    std::string_view value = significant == std::string_view::npos ? "0" : rest.substr(significant);
    if (value.size() > 4 || std::stoi(std::string(value)) > (negative ? 4931 : 4932)) return std::nullopt;
    shape.exponent = (negative ? -1 : 1) * std::stoi(std::string(value));
    return shape;
}

void check_number(std::string_view bytes) {
    ExactCopy copy(bytes);
    std::feclearexcept(FE_ALL_EXCEPT);  // a flag left by other code would fail the conversion
    int32_t ok = -1;
    long double value = text_to_number(copy.view(), &ok);
    std::optional<NumberShape> shape = match_number(bytes);
    // strtold is correctly rounded, and so must the conversion be.
    std::string terminated(bytes);
    long double reference = shape ? std::strtold(terminated.c_str(), nullptr) : 0.0L;
    if (shape && shape->exponent == 4932 && std::isinf(reference)) shape.reset();
    if (ok != 0 && ok != 1) fail("flag neither 0 nor 1", bytes);
    if ((ok == 1) != shape.has_value()) fail(ok ? "accepted outside the grammar" : "refused inside the grammar", bytes);
    if (!shape) {
        if (value != 0.0L || std::signbit(value)) fail("failure with a value other than 0", bytes);
        return;
    }
    if (std::memcmp(&value, &reference, 10) != 0) fail("not correctly rounded", bytes);
}

// ---- Fields -------------------------------------------------------------------

// Field n of text split at delimiter, from the definition: fields are the
// runs between delimiters found left to right; a number below 1 takes the
// first field when a delimiter exists.
std::string reference_field(int32_t n, std::string_view delimiter, std::string_view text) {
    if (text.empty()) return {};
    size_t start = 0;
    for (int32_t k = 1;; ++k) {
        size_t found = text.find(delimiter, start);
        if (n < 1) return found == std::string_view::npos ? std::string{} : std::string(text.substr(0, found));
        if (k == n) return std::string(text.substr(start, found == std::string_view::npos ? std::string_view::npos : found - start));
        if (found == std::string_view::npos) return {};
        start = found + delimiter.size();
    }
}

void check_fields(std::string_view bytes) {
    if (bytes.size() < 2) return;
    int32_t n = static_cast<int8_t>(bytes[0]) % 6;
    size_t delimiter_length = 1 + static_cast<unsigned char>(bytes[1]) % 3;
    bytes.remove_prefix(2);
    if (bytes.size() < delimiter_length) return;
    std::string_view delimiter = bytes.substr(0, delimiter_length);
    std::string_view text = bytes.substr(delimiter_length);
    ExactCopy delimiter_copy(delimiter), text_copy(text);

    StrView field = text_field(n, delimiter_copy.view(), text_copy.view());
    if (field.length < 0 || field.data == nullptr || field.data[field.length] != '\0') fail("field not a NUL-terminated text", text);
    if (std::string_view(field.data, field.length) != reference_field(n, delimiter, text)) fail("wrong field", text);

    for (int32_t start : {-1, 0, 1, 2, static_cast<int32_t>(text.size()), static_cast<int32_t>(text.size()) + 1}) {
        int32_t got = text_find(delimiter_copy.view(), text_copy.view(), start);
        int32_t expected = 0;
        if (start >= 1 && start <= static_cast<int32_t>(text.size())) {
            size_t found = text.find(delimiter, static_cast<size_t>(start - 1));
            if (found != std::string_view::npos) expected = static_cast<int32_t>(found) + 1;
        }
        if (got != expected) fail("wrong position", text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check_number(bytes);
    check_fields(bytes);
    return 0;
}
