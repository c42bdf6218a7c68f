// The program name of a program that does not give one: the empty text.
// The archive supplies this only when nothing else defines the name.
#include "rtlib/command_line.h"

extern "C" __attribute__((weak)) const char program_name[] = "";
