// The arguments the process was started with and the program's own name.
#include "rtlib/command_line.h"

#include "rtlib/core.h"
#include "rtlib/text.h"

StrView command_arg(int32_t n) {
    if (n < 0 || n >= arg_count) return empty_text;
    const char* argument = arg_vector[n];
    return StrView{argument, static_cast<int32_t>(nul_length(argument))};
}

StrView exe_name(void) {
    return StrView{program_name, static_cast<int32_t>(nul_length(program_name))};
}
