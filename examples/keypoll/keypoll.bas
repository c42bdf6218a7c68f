' keypoll: a dot every half second until a key is pressed. The terminal is
' left in raw mode; the program has no end-of-program prompt.
PRINT "press a key to exit"
TTYMODE 0
DO
    IF INKEY$ <> "" THEN EXIT DO
    ' Input that has ended can never deliver a key: stop instead of polling on.
    IF INPUTENDED THEN EXIT DO
    SLEEP 0.5
    PRINT ".";
LOOP
