' SELECT CASE on numbers and strings: lists, TO ranges, IS relations,
' CASE ELSE, the first matching CASE alone, no CASE matching.
DIM i AS INTEGER, d AS DOUBLE, w AS DWORD, b AS BYTE, s$, calls AS INTEGER

FUNCTION Next1(n AS INTEGER) AS INTEGER
    calls = calls + 1
    Next1 = n + 1
END FUNCTION

FOR i = 0 TO 11
    SELECT CASE i
    CASE 1, 3 TO 5, IS > 9
        PRINT i; "a ";
    CASE 2, 4                     ' 4 went to the first CASE already
        PRINT i; "b ";
    CASE ELSE
        PRINT i; "- ";
    END SELECT
NEXT
PRINT                             ' expect: 0- 1a 2b 3a 4a 5a 6- 7- 8- 9- 10a 11a 
' The value is computed once, whatever the number of CASEs tried.
SELECT CASE Next1(4)
CASE 1: PRINT "one"
CASE 2 TO 3: PRINT "two or three"
CASE IS <> 5: PRINT "not five"
CASE 5: PRINT "five"; calls       ' expect: five1
END SELECT
' No CASE matches and there is no CASE ELSE: nothing runs.
SELECT CASE 7
CASE 1 TO 6: PRINT "low"
END SELECT
PRINT "after"                     ' expect: after
' A range whose lower bound is above its upper matches nothing.
SELECT CASE 5
CASE 9 TO 1: PRINT "reversed"
CASE ELSE: PRINT "else"           ' expect: else
END SELECT
' Numbers compare as the relations do: fractions, mixed types, DWORD
' values above the INTEGER range, negative bounds.
d = 2.5
SELECT CASE d
CASE IS < 2: PRINT "small"
CASE 2 TO 3: PRINT "mid"          ' expect: mid
END SELECT
SELECT CASE d * 2
CASE 5: PRINT "five"              ' expect: five
END SELECT
w = 4000000000
SELECT CASE w
CASE IS < 0: PRINT "negative"
CASE 3999999999.5 TO 4000000000.5: PRINT "w"  ' expect: w
END SELECT
SELECT CASE w + w
CASE 8000000000: PRINT "sum"      ' expect: sum
END SELECT
b = 200
SELECT CASE -b
CASE -300 TO -100: PRINT "minus"  ' expect: minus
END SELECT
SELECT CASE 1 / 3
CASE 0.333333333333333: PRINT "rounded"
CASE 1 / 3: PRINT "third"         ' expect: third
END SELECT
' A value that is not a number compares as equal to any number.
d = (-1) ^ 0.5
SELECT CASE d
CASE IS < 0, IS > 0: PRINT "ordered"
CASE 5: PRINT "equal to 5"        ' expect: equal to 5
END SELECT
' Strings compare byte by byte; a prefix comes before any longer text.
FOR i = 1 TO 6
    IF i < 6 THEN READ s$ ELSE s$ = ""
    SELECT CASE s$
    CASE "apple", "pear": PRINT s$; ":fruit ";
    CASE "a" TO "m": PRINT s$; ":a-m ";
    CASE IS >= "n": PRINT s$; ":n- ";
    CASE "": PRINT "empty ";
    CASE ELSE: PRINT s$; ":else ";
    END SELECT
NEXT
PRINT                             ' expect: apple:fruit cat:a-m zebra:n- m:a-m mz:else empty 
DATA apple,cat,zebra,m,mz
' SELECT CASE inside SELECT CASE, and EXIT FOR from inside a CASE.
FOR i = 1 TO 9
    SELECT CASE i MOD 3
    CASE 0
        SELECT CASE i
        CASE IS > 5: PRINT "big"; i;
            EXIT FOR
        CASE ELSE: PRINT "three ";
        END SELECT
    CASE ELSE: PRINT ".";
    END SELECT
NEXT
PRINT                             ' expect: ..three ..big6
' An empty SELECT CASE still computes its value.
SELECT CASE Next1(1)
END SELECT
PRINT calls                       ' expect: 2
