/*
 * Counts the primes up to 5,000,000 with a sieve.
 */
#include <stdio.h>
/* Starts zeroed, so nothing is marked; the extra element makes index 5000000 valid. */
static unsigned char composite[5000001];
int main(void) {
    int count = 0;
    for (int i = 2; i <= 5000000; i++) {
        if (!composite[i]) {
            count++;
            for (int j = i + i; j <= 5000000; j += i) composite[j] = 1;
        }
    }
    printf("%d\n", count);
    return 0;
}
