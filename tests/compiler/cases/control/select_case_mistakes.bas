' Each mistake of SELECT CASE gives one message; the blocks around and
' after it are still read, so the other mistakes are found too.
DIM x AS INTEGER, s$
SELECT CASE x
CASE "a"            ' error: 5:6 the value of SELECT CASE is a number, so a CASE value must be a number, not a string; use VAL
CASE 1 TO "z"       ' error: 6:11 the value of SELECT CASE is a number, so a CASE value must be a number
CASE IS > s$        ' error: 7:11 a CASE value must be a number, not a string
END SELECT
SELECT CASE s$
CASE 1, "b"         ' error: 10:6 the value of SELECT CASE is a string, so a CASE value must be a string, not a number; write it in quotes or use STR$
CASE "c" TO 9       ' error: 11:13 a CASE value must be a string, not a number
END SELECT
SELECT CASE x
CASE ELSE
CASE 1              ' error: 15:1 CASE ELSE must be the last CASE of SELECT CASE; move it after the others
CASE 2
CASE ELSE
END SELECT
CASE 3              ' error: 19:1 CASE without SELECT CASE; a CASE stands between SELECT CASE value and END SELECT
END SELECT          ' error: 20:1 END SELECT without SELECT CASE; remove it, or open the choice with SELECT CASE value
SELECT CASE x
PRINT "before"      ' error: 22:1 expected CASE after SELECT CASE, found PRINT; the statements of SELECT CASE go under its CASEs
CASE 1
END SELECT
SELECT CASE x
CASE > 3            ' error: 26:6 expected a value after CASE, found '>'; compare with IS, as in CASE IS > 9
CASE 1
END SELCT           ' error: 28:5 expected END SELECT to close the SELECT CASE, found END SELCT
SELECT x            ' error: 29:8 expected CASE after SELECT (SELECT CASE value), found 'x'
CASE 1
END SELECT
SELEC CASE x        ' error: 32:1 unknown statement 'SELEC'; did you mean 'SELECT'?
CASE 1
END SELECT
FOR x = 1 TO 3
    SELECT CASE x
    CASE 1
NEXT                ' error: 38:1 missing END SELECT; this SELECT CASE is never closed
SELECT CASE y       ' error: 39:13 'y' is not declared
CASE 1
    PRINT z         ' error: 41:11 'z' is not declared
END SELECT
SELECT CASE x
CASE 1
' error: 46:1 missing END SELECT; this SELECT CASE is never closed
