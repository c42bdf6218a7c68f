// zedproc: string and integer FUNCTIONs and SUBs that work on the program's
// global variables; each confirms its own effect with one line.
#include "rtlib/rtlib.h"

static DynString fuente;       // the source string
static DynString provincia;    // the province string
static DynString copia;        // the copy string
static DynString trabajo;      // the work string
static int32_t cantidad;       // the amount
static int32_t resultado;      // the result

static StrView Fecha_result;
static int32_t HayProv_result;

static StrView Fecha() {
    Fecha_result = {fuente.data, fuente.length};
    return Fecha_result;
}

static int32_t HayProv() {
    HayProv_result = provincia.length;
    return HayProv_result;
}

static void Avance() {
    string_assign("Avance", &trabajo, 6);
}

static void CorrigeCompra() {
    resultado = cantidad;
}

extern "C" int32_t program_main(void) {
    string_alloc(&fuente, 59);
    string_alloc(&provincia, 59);
    string_alloc(&copia, 59);
    string_alloc(&trabajo, 59);

    string_assign("una fecha", &trabajo, 9);
    string_assign(trabajo.data, &fuente, trabajo.length);
    StrView fecha = Fecha();                      // copia = Fecha()
    string_assign(fecha.data, &copia, fecha.length);
    // IF trabajo = copia
    if (compare_text({copia.data, copia.length}, {trabajo.data, trabajo.length}) == 0) {
        print_text(text_literal("Fecha FUNCTION worked"));
        print_newline();
    }

    string_assign("una Prov", &trabajo, 8);
    string_assign(trabajo.data, &provincia, trabajo.length);
    resultado = HayProv();
    // IF resultado = LEN(trabajo)
    if (compare_numbers(resultado, trabajo.length) == 0) {
        print_text(text_literal("HayProv FUNCTION worked"));
        print_newline();
    }

    Avance();
    // IF trabajo = "Avance"
    if (compare_text(text_literal("Avance"), {trabajo.data, trabajo.length}) == 0) {
        print_text(text_literal("Avance SUB worked"));
        print_newline();
    }

    cantidad = 100;
    CorrigeCompra();
    // IF resultado = 100
    if (compare_numbers(resultado, 100) == 0) {
        print_text(text_literal("CorrigeCompra SUB worked"));
        print_newline();
    }

    pause_prompt();
    return 0;
}
