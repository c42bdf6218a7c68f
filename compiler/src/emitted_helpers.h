// Routines written into the program's own assembly, not the runtime's: each
// takes its value where no C function can, on the x87 stack or in the
// registers a text view comes back in, and keeps the code that calls it to
// one call. The runtime does the work they lead to.
#ifndef QXC_EMITTED_HELPERS_H
#define QXC_EMITTED_HELPERS_H

#include <cstdint>
#include <string>

namespace qxc {

enum EmittedHelper : uint8_t {
    // qx_wrap64: st(0) popped, rounded to nearest and wrapped, into %rax as
    // a LONGINT store takes it; changes nothing else but the flags, and
    // takes one x87 register more.
    kWrap64 = 1,
    // qx_print_view: PRINT of the text view in %rax/%edx.
    kPrintView = 2,
    // qx_print_float: PRINT of st(0), popped, as float_text writes it.
    kPrintFloat = 4,
};

// The routines of the set `used` (EmittedHelper bits), in one text.
std::string emitted_helpers_text(uint8_t used);

}  // namespace qxc

#endif
