/*
 * Sums 1/k², approaching pi²/6; the cast keeps k * k from overflowing int.
 */
#include <stdio.h>
int main(void) {
    long double s = 0;
    for (int k = 1; k <= 10000000; k++) s = s + 1.0L / ((long double)k * k);
    printf("%.15Lg\n", s);
    return 0;
}
