// zeddata: READ a list of letters ten times with RESTORE in between, then
// RESTORE to the labels of the second and third DATA blocks and READ
// integers, strings and a float.
#include "rtlib/rtlib.h"

// A numeric READ stores into an integer variable rounded to nearest, as the
// x87 unit stores by default.
static int32_t to_integer(long double x) {
    int32_t result;
    asm("fistpl %0" : "=m"(result) : "t"(x) : "st");
    return result;
}

static DataList data = {
    "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w,x,y,z,"   // letters
    "10,20,30,40,50,60,70,80,90,100,110,120,130,140,150,150,170,180,190,200,"  // block2:
    "222,Jimmy,J,12220,1.5",                                  // block3:
    0};
constexpr int32_t kBlock2 = 26;  // items before the label block2
constexpr int32_t kBlock3 = 46;  // items before the label block3

static DynString s;
static int32_t i;
static int32_t j;
static int32_t k;
static double d;

static void read_string(DynString* target) {
    StrView item = data_read(&data);
    string_assign(item.data, target, item.length);
}

static int32_t read_integer() { return to_integer(text_to_number(data_read(&data), nullptr)); }

extern "C" int32_t program_main(void) {
    string_alloc(&s, 59);
    clear_screen();
    set_color(15, 1);
    print_text(text_literal("Quelbrix(tm) tests of DATA,READ,RESTORE"));
    set_color(7, 0);
    print_newline();
    print_text(text_literal("Quelbrix test of nested WHILE code blocks"));
    print_newline();
    print_text(text_literal("where we READ and RESTORE a list ten times"));
    print_newline();

    j = 9;
    i = 0;
    while (compare_numbers(i, j) >= 0) {            // WHILE i <= j
        print_text(number_to_text(NUM_SIGNED, i, 0));
        print_text(blank_text);
        k = 65;
        while (compare_numbers(k, 91) > 0) {        // WHILE k < 91
            read_string(&s);                        // READ s
            print_text(StrView{s.data, s.length});
            k = k + 1;
        }
        i = i + 1;
        data_restore(&data, 0);                     // RESTORE
        print_newline();
    }

    print_text(text_literal("Now we switch to reading DATA block 2"));
    print_newline();
    data_restore(&data, kBlock2);                   // RESTORE block2
    i = read_integer();                             // READ i, j, k
    j = read_integer();
    k = read_integer();
    print_text(text_literal("i="));
    print_text(number_to_text(NUM_SIGNED, i, 0));
    print_newline();
    print_text(text_literal("j="));
    print_text(number_to_text(NUM_SIGNED, j, 0));
    print_newline();
    print_text(text_literal("k="));
    print_text(number_to_text(NUM_SIGNED, k, 0));
    print_newline();

    print_text(text_literal("Now we switch to reading DATA block 3"));
    print_newline();
    data_restore(&data, kBlock3);                   // RESTORE block3
    i = read_integer();                             // READ i, s
    read_string(&s);
    print_text(text_literal("i="));
    print_text(number_to_text(NUM_SIGNED, i, 0));
    print_newline();
    print_text(StrView{s.data, s.length});
    print_newline();
    read_string(&s);                                // READ s, i
    i = read_integer();
    print_text(StrView{s.data, s.length});
    print_newline();
    print_text(text_literal("i="));
    print_text(number_to_text(NUM_SIGNED, i, 0));
    print_newline();
    d = static_cast<double>(text_to_number(data_read(&data), nullptr));  // READ d
    print_text(text_literal("d="));
    print_text(number_to_text(NUM_FLOAT, 0, d));
    print_newline();

    pause_prompt();
    return 0;
}
