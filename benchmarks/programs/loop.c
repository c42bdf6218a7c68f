/*
 * Runs an empty counting loop, then prints 100000001, the value that ended it.
 */
#include <stdio.h>
int main(void) {
    int i;
    for (i = 1; i <= 100000000; i++) {
    }
    printf("%d\n", i);
    return 0;
}
