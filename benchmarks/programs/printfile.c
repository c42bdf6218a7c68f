/*
 * Writes the first 200,000 multiples of 3 to numbers.txt, one per line.
 */
#include <stdio.h>
int main(void) {
    FILE* f = fopen("numbers.txt", "w");
    if (!f) return 1;
    for (int i = 1; i <= 200000; i++) fprintf(f, "%d\n", i * 3);
    fclose(f);
    printf("done\n");
    return 0;
}
