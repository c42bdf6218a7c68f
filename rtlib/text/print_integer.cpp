// PRINT of an integer: its text and the write as one call, apart from
// console_output.cpp so a program that prints no number links no
// conversion.
#include "rtlib/text.h"

void print_signed(int32_t value) { print_text(signed_text(value)); }

void print_unsigned(uint32_t value) { print_text(unsigned_text(value)); }
