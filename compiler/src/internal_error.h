// A fault of the compiler itself: a case the checker rules out has reached
// the code generator. The driver reports it with its place in the compiler's
// source and asks for a report; it never emits code for it.
#ifndef QXC_INTERNAL_ERROR_H
#define QXC_INTERNAL_ERROR_H

#include <source_location>
#include <stdexcept>
#include <string>

namespace qxc {

class InternalError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void internal_error(const std::string& what,
                                 std::source_location where = std::source_location::current());

}  // namespace qxc

#endif
