' FOR over a LONGINT or ULONGINT index: without STEP the passes are
' counted in 64 bits, so the range's ends are reachable; with STEP the
' loop ends when the index wraps.
DIM a AS LONGINT, u AS ULONGINT
FOR a = 9223372036854775805 TO 9223372036854775807
    PRINT a; " ";
NEXT
PRINT "| "; a                     ' expect: 9223372036854775805 9223372036854775806 9223372036854775807 | -9223372036854775808
FOR u = 18446744073709551614 TO 18446744073709551615
    PRINT u; " ";
NEXT
PRINT "| "; u                     ' expect: 18446744073709551614 18446744073709551615 | 0
FOR a = -9223372036854775807 TO -9223372036854775808 STEP -1
    PRINT a; " ";
NEXT
PRINT "| "; a                     ' expect: -9223372036854775807 -9223372036854775808 | 9223372036854775807
FOR u = 2 TO 0 STEP -1
    PRINT u; " ";
NEXT
PRINT "| "; u                     ' expect: 2 1 0 | 18446744073709551615
FOR u = 18446744073709551610 TO 18446744073709551615 STEP 3
    PRINT u; " ";
NEXT
PRINT "| "; u                     ' expect: 18446744073709551610 18446744073709551613 | 0

' No pass: a limit below the start, a negative one for a ULONGINT, one
' that is not a number.
FOR a = 5 TO 1: PRINT "never": NEXT
FOR u = 3 TO -1: PRINT "never": NEXT
FOR u = 3 TO 0 MOD 0: PRINT "never": NEXT
PRINT a; " "; u                   ' expect: 5 3

' A STEP that is computed, down and up.
DIM st AS LONGINT
FOR st = -2 TO 2 STEP 4
    FOR a = 4 * (st < 0) TO 4 * (st > 0) STEP st
        PRINT a; " ";
    NEXT
    PRINT "/";
NEXT
PRINT                             ' expect: 4 2 0 /0 2 4 /
