' zedwhile: two nested WHILE loops print ten lines, each a number followed
' by the alphabet.
DIM i AS INTEGER, n AS INTEGER, c AS INTEGER

CLS
COLOR 15, 1
PRINT "Quelbrix test of nested WHILE code blocks";
COLOR 7, 0
PRINT

n = 9
i = 0
WHILE i <= n
    PRINT i; " ";
    c = 65
    WHILE c < 91
        PRINT CHR$(c);
        c = c + 1
    WEND
    i = i + 1
    PRINT
WEND

PAUSE
