// What the end of the program does before the process goes: set by the
// areas that hold output back (the file streams' buffers), so that a program
// without them links none of their code.
#ifndef RTLIB_CORE_EXIT_HOOK_H
#define RTLIB_CORE_EXIT_HOOK_H

#include <stdint.h>

namespace rt::core {

// Called once by exit_process with its status, and so by END, the end of
// the main body and every runtime error; null while nothing is held back.
extern void (*before_exit)(int32_t status);

}  // namespace rt::core

#endif
