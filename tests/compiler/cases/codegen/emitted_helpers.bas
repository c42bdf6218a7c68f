' The routines the compiler writes into each program and the runtime's
' one-call PRINT items, at their edges: a 64-bit store's rounding and
' wrapping on both sides of 2^62, 2^63 and 2^64, ties, NaN and the
' infinities; the PRINT of each integer type's extremes, of floats, of
' texts and tabs; SWAP of blocks of every length around eight bytes.
DIM a AS LONGINT, u AS ULONGINT, x AS EXTENDED, zero AS DOUBLE

' Below 2^62 in size, stored at once; from 2^62 on, by the limits.
x = 4611686018427387903: a = x: PRINT a                        ' expect: 4611686018427387903
x = 4611686018427387904: a = x: PRINT a                        ' expect: 4611686018427387904
x = -4611686018427387903: a = x: PRINT a                       ' expect: -4611686018427387903
x = -4611686018427387904: a = x: PRINT a                       ' expect: -4611686018427387904
x = 4611686018427387903.5: a = x: PRINT a                      ' expect: 4611686018427387904
x = 4611686018427387902.5: a = x: PRINT a                      ' expect: 4611686018427387902
x = -4611686018427387903.5: a = x: PRINT a                     ' expect: -4611686018427387904
' Ties to even near 2^63, where the store wraps.
x = 9223372036854775807.5: a = x: u = x: PRINT a; " "; u       ' expect: -9223372036854775808 9223372036854775808
x = 9223372036854775806.5: a = x: u = x: PRINT a; " "; u       ' expect: 9223372036854775806 9223372036854775806
x = -9223372036854775807.5: a = x: u = x: PRINT a; " "; u      ' expect: -9223372036854775808 9223372036854775808
x = 9223372036854775809: a = x: u = x: PRINT a; " "; u         ' expect: -9223372036854775807 9223372036854775809
x = -9223372036854775809: a = x: u = x: PRINT a; " "; u        ' expect: 9223372036854775807 9223372036854775807
' Up to 2^64 the low 64 bits; from it on, 0.
x = 18446744073709551615: a = x: u = x: PRINT a; " "; u        ' expect: -1 18446744073709551615
x = -18446744073709551615: a = x: u = x: PRINT a; " "; u       ' expect: 1 1
x = 18446744073709551616: a = x: u = x: PRINT a; " "; u        ' expect: 0 0
x = -18446744073709551616: a = x: u = x: PRINT a; " "; u       ' expect: 0 0
x = 18446744073709551617 * 2: a = x: u = x: PRINT a; " "; u    ' expect: 0 0
' Not a number, the infinities and -0: 0.
x = zero / zero: a = x: u = x: PRINT a; " "; u                 ' expect: 0 0
x = 1 / zero: a = x: u = x: PRINT a; " "; u                    ' expect: 0 0
x = -1 / zero: a = x: u = x: PRINT a; " "; u                   ' expect: 0 0
x = -zero: a = x: u = x: PRINT a; " "; u                       ' expect: 0 0
x = 0.5: a = x: u = x: PRINT a; " "; u                         ' expect: 0 0
x = -0.5: a = x: u = x: PRINT a; " "; u                        ' expect: 0 0
x = 1.5: a = x: u = x: PRINT a; " "; u                         ' expect: 2 2
x = -1.5: a = x: u = x: PRINT a; " "; u                        ' expect: -2 18446744073709551614

' AND, OR and XOR wrap both operands, the first waiting in a register
' while the second is wrapped.
DIM p AS DOUBLE, q AS DOUBLE
p = 12.5: q = -2.5
PRINT p AND q; " "; p OR q; " "; p XOR q; " "; (p AND 255) + (q OR 1)   ' expect: 12 -2 -14 11

' Each integer type's extremes, as one call each.
DIM y AS BYTE, sh AS SHORT, w AS WORD, i AS INTEGER, d AS DWORD
y = 255: sh = -32768: w = 65535: i = -2147483648: d = 4294967295
PRINT y; sh; w; i; d                                           ' expect: 255-3276865535-21474836484294967295
y = 0: sh = 32767: w = 0: i = 2147483647: d = 0
PRINT y; sh; w; i; d                                           ' expect: 032767021474836470
PRINT y, sh, "text"                                            ' expect-raw: 0\t32767\ttext\r\n
PRINT 0.1; -2.5E+300; 1 / zero; x                              ' expect: 0.1-2.500000000000000E+0300ERROR-1.5

' SWAP of records and fixed-length strings by their bytes.
TYPE Odd
    a AS LONGINT
    b AS LONGINT
    c AS BYTE
END TYPE
DIM r1 AS Odd, r2 AS Odd
r1.a = 1: r1.b = 2: r1.c = 3: r2.a = -4: r2.b = -5: r2.c = 6
SWAP r1, r2
PRINT r1.a; r1.b; r1.c; " "; r2.a; r2.b; r2.c                  ' expect: -4-56 123
DIM s3 AS STRING * 3, t3 AS STRING * 3, s9 AS STRING * 9, t9 AS STRING * 9, s16 AS STRING * 16, t16 AS STRING * 16
s3 = "abc": t3 = "xyz": s9 = "123456789": t9 = "ABCDEFGHI": s16 = "0123456789abcdef": t16 = "fedcba9876543210"
SWAP s3, t3: SWAP s9, t9: SWAP s16, t16
PRINT s3; t3; " "; s9; t9; " "; s16; t16                       ' expect: xyzabc ABCDEFGHI123456789 fedcba98765432100123456789abcdef

' A BYREF parameter's value and a BYVAL one's, from the frame.
SUB Show(BYREF v AS INTEGER, BYVAL b AS WORD)
    PRINT v; b
END SUB
i = -5: Show i, 65535                                          ' expect: -565535
