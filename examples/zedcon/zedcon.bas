' zedcon: the screen and console sizes, then a report of every keyboard
' event of the CONSOLE object until Ctrl-C.
DIM a AS STRING, b AS STRING
DIM b1 AS BYTE, b2 AS BYTE
DIM v AS VARIANT

PRINT "Quelbrix CONSOLE Object Fun and Games"
PRINT
PRINT "Screen.Width       = "; SCREEN.Width
PRINT "Screen.Height      = "; SCREEN.Height
PRINT "Console.Width      = "; Console.Width
PRINT "Console.Height     = "; Console.Height

DO
    b1 = CONSOLE.Event
    v = b1
    IF v = 1 AND CONSOLE.KeyDown <> 0 THEN
        PRINT ".RepeatCount = "; CONSOLE.RepeatCount; " .KeyCode  = "; CONSOLE.KeyCode;
        PRINT " .ScanCode = "; CONSOLE.ScanCode; " .Char = "; CONSOLE.Char;
        PRINT " .CtrlKeys = "; RIGHT$(HEX$(CONSOLE.CtrlKeys AND &HFFFF), 4)
        IF CONSOLE.CtrlKeys AND 1 THEN PRINT "Right Alt"
        IF CONSOLE.CtrlKeys AND 2 THEN PRINT "Left Alt"
        IF CONSOLE.CtrlKeys AND 4 THEN PRINT "Ctrl"
        IF CONSOLE.CtrlKeys AND 16 THEN PRINT "Shift"
    ELSEIF v = 2 THEN
        IF CONSOLE.Buttons <> 0 THEN
            b1 = CONSOLE.MouseX
            b2 = CONSOLE.MouseY
            PRINT ".MouseX = "; b1; "  .MouseY = "; b2; "  .Buttons = "; CONSOLE.Buttons;
            PRINT "  .CtrlMouse = "; CONSOLE.CtrlMouse
        END IF
        IF CONSOLE.EventFlags AND 2 THEN TONE 1000, 500
        IF CONSOLE.EventFlags AND 1 THEN TONE 3000, 500
    END IF
    ' Ctrl-C ends the program; so does standard input that has ended (a
    ' file or pipe), which can never deliver Ctrl-C.
    IF CONSOLE.Char = 3 OR CONSOLE.InputEnded THEN
        TTYMODE 7
        END
    END IF
    SLEEP 0.12
LOOP
