// zedudt: two records of the type MyType; fields set, a record copied onto
// the other, and fields of the copy and the record sizes printed.
#include "rtlib/rtlib.h"

namespace {

// Sets fields of Box, copies the whole record to Fox and prints from the copy to show that the
// values arrived. The string s and the integer x only carry values on their way to the output.
MyType Box;
MyType Fox;
DynString s;
int32_t x;

}  // namespace

extern "C" int32_t program_main(void) {
    string_alloc(&s, 59);
    clear_screen();

    clear_screen();
    set_color(15, 1);
    print_text(text_literal("Quelbrix(tm) UDT 1.1 walk in the park"));
    set_color(7, 0);
    print_newline();
    print_newline();

    print_text(text_literal("Dimensioning Box and Fox as MyType"));
    print_newline();
    Box.top = 1;
    Box.bottom = 2;
    x = Box.top;
    print_text(text_literal("Box.top ="));
    print_text(signed_text(x));
    print_newline();

    // sizeof gives the field's full capacity, not the text length, so the call knows where the
    // field ends.
    fixed_string_assign(text_literal("Our First UDT String!"), Box.text, sizeof Box.text);
    print_text(fixed_string_text(Box.text, sizeof Box.text));
    print_newline();
    fixed_string_assign(text_literal("Second UDT String."), Box.text, sizeof Box.text);
    StrView field = fixed_string_text(Box.text, sizeof Box.text);
    print_text(string_assign(field.data, &s, field.length));
    print_newline();

    print_text(text_literal("Copy Box to Fox"));
    print_newline();
    // Source first, destination second. Fox.top becomes 1 and Fox.text holds the second string.
    copy_bytes(&Box, &Fox, sizeof(MyType));
    print_text(text_literal("Fox.top ="));
    print_text(signed_text(Fox.top));
    print_newline();
    print_text(text_literal("Fox.text="));
    print_text(fixed_string_text(Fox.text, sizeof Fox.text));
    print_newline();

    // Same value as sizeof(MyType) below, since Fox is of that type.
    x = sizeof Fox;
    print_text(text_literal("Fox    size ="));
    print_text(signed_text(x));
    print_newline();
    x = sizeof(MyType);
    print_text(text_literal("MyType size ="));
    print_text(signed_text(x));
    print_newline();

    // Set after the copy, which would otherwise overwrite them with Box's values; Box itself stays
    // unchanged.
    Fox.left = 5;
    Fox.right = 10;
    print_text(text_literal("Fox.left ="));
    print_text(unsigned_text(Fox.left));
    print_newline();
    print_text(text_literal("Fox.right="));
    print_text(unsigned_text(Fox.right));
    print_newline();

    pause_prompt();
    return 0;
}
