' The three FOR loop forms of looptime as the compiler lays them out, one
' per run: the argument picks the form (none for 0, so that the start-up
' alone can be measured). The index is printed afterwards, so that a run
' shows whether every pass was made.
DIM i AS INTEGER, x AS DOUBLE
DIM form$

form$ = COMMAND$(1)
IF form$ = "1" THEN
    FOR i = 1 TO 100000000: NEXT
    PRINT i
ELSEIF form$ = "2" THEN
    FOR i = 1 TO 100000000 STEP 1: NEXT
    PRINT i
ELSEIF form$ = "3" THEN
    FOR x = 1 TO 100000000: NEXT
    PRINT x
END IF
