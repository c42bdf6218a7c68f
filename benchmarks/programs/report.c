/* A text report: the primes below 200,000, found by trial division up to
   sqrt(n), each named after its last digit, marked when a 7 is among its
   digits, and written formatted to a file; then their count and the sum of
   roots. */
#include <math.h>
#include <stdio.h>
#include <string.h>
int main(void) {
    static const char* names[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    FILE* f = fopen("report.txt", "w");
    if (!f) return 1;
    int count = 0;
    double total = 0;
    for (int n = 2; n <= 200000; n++) {
        int limit = (int)floor(sqrt((double)n));
        int prime = 1;
        for (int d = 2; d <= limit && prime; d++)
            if (n % d == 0) prime = 0;
        if (!prime) continue;
        count++;
        total += sqrt((double)n);
        char digits[16], label[16];
        snprintf(digits, sizeof digits, "%d", n);
        snprintf(label, sizeof label, "%s%s", names[n % 10], strchr(digits, '7') ? "*" : "");
        fprintf(f, "%6d  %-8s  %8.4f\r\n", n, label, sqrt((double)n));
    }
    fclose(f);
    printf("%d %14.3f\n", count, total);
    return 0;
}
