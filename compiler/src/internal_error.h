// A fault of the compiler itself: a case the checker rules out has reached
// the code generator. The driver reports it with its place in the compiler's
// source and asks for a report; it never emits code for it.
#ifndef QXC_INTERNAL_ERROR_H
#define QXC_INTERNAL_ERROR_H

#include <stdexcept>
#include <string>

namespace qxc {

class InternalError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void internal_error_at(const std::string& what, const char* file, int line, const char* function);

}  // namespace qxc

// The place is the caller's: the file, line and function that found the fault.
#define QXC_INTERNAL_ERROR(what) ::qxc::internal_error_at((what), __FILE__, __LINE__, __func__)

#endif
