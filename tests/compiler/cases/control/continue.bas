' CONTINUE FOR, WHILE and DO go on with the next pass of the innermost
' loop of their kind: FOR's step and test, WHILE's test, DO's test at
' either end (or its top when it has none).
DIM i AS INTEGER, j AS INTEGER, b AS BYTE, x AS DOUBLE

FOR i = 1 TO 6
    IF i = 3 THEN CONTINUE FOR
    PRINT i;
NEXT
PRINT " "; i                        ' expect: 12456 7
FOR i = 10 TO 1 STEP -3
    IF i = 7 THEN CONTINUE FOR
    PRINT i;
NEXT
PRINT                               ' expect: 1041
FOR b = 250 TO 255 STEP 2           ' the step that wraps the index still ends the loop
    IF b = 252 THEN CONTINUE FOR
    PRINT b;
NEXT
PRINT                               ' expect: 250254
FOR x = 1 TO 3 STEP 0.5
    IF x = 2 THEN CONTINUE FOR
    PRINT x;
NEXT
PRINT                               ' expect: 11.52.53
i = 0
WHILE i < 5
    i = i + 1
    IF i = 2 THEN CONTINUE WHILE
    PRINT i;
WEND
PRINT                               ' expect: 1345
i = 0
DO WHILE i < 5
    i = i + 1
    IF i = 4 THEN CONTINUE DO
    PRINT i;
LOOP
PRINT                               ' expect: 1235
i = 0
DO
    i = i + 1
    IF i = 2 THEN CONTINUE DO
    PRINT i;
LOOP UNTIL i >= 4                   ' the test at the bottom still runs
PRINT                               ' expect: 134
i = 0
DO
    i = i + 1
    IF i MOD 2 = 0 THEN CONTINUE DO
    IF i > 7 THEN EXIT DO
    PRINT i;
LOOP
PRINT                               ' expect: 1357
' From inside loops of other kinds and a SELECT CASE: the innermost
' loop of the kind named.
FOR i = 1 TO 3
    j = 0
    DO
        j = j + 1
        IF j > 3 THEN EXIT DO
        SELECT CASE j
        CASE 2: CONTINUE FOR
        END SELECT
        PRINT i * 10 + j;
    LOOP
    PRINT "never";
NEXT
PRINT                               ' expect: 112131
FOR i = 1 TO 2
    FOR j = 1 TO 3
        IF j = 2 THEN CONTINUE FOR
        PRINT i * 10 + j;
    NEXT
NEXT
PRINT                               ' expect: 11132123
