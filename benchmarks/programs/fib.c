/*
 * Prints the 30th Fibonacci number, 832040, by double recursion without memoization.
 */
#include <stdio.h>
static int fib(int n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }
int main(void) {
    printf("%d\n", fib(30));
    return 0;
}
