/*
 * Appends a million characters to a doubling buffer, then prints the length.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
int main(void) {
    size_t length = 0, capacity = 16;
    char* s = malloc(capacity);
    for (int i = 1; i <= 1000000; i++) {
        /* Leaves room for the terminator: at length 15, 17 > 16 grows it to 32. */
        if (length + 2 > capacity) s = realloc(s, capacity *= 2);
        s[length++] = 'x';
        s[length] = '\0';
    }
    printf("%zu\n", strlen(s));
    free(s);
    return 0;
}
