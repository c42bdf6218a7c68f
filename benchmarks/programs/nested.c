/*
 * Sums 9,000,000 remainders of at most 6, so the total fits an int.
 */
#include <stdio.h>
int main(void) {
    int s = 0;
    for (int i = 1; i <= 3000; i++)
        for (int j = 1; j <= 3000; j++) s = s + (i * j) % 7;
    printf("%d\n", s);
    return 0;
}
