' memstress: 200000 random values of 1, 2 or 4 bytes written into a MEMORY
' object, the same random sequence replayed to read them back and compare,
' then the object's length and ram before and after .Clear.
DIM m AS MEMORY
DIM i AS INTEGER, value AS INTEGER, size AS INTEGER, expected AS INTEGER

PRINT "Write 500000 random bytes to MEMORY Object"
RANDOMIZE 1000
FOR i = 1 TO 200000
    value = RND(&HFFFFFF)
    size = RND(3)
    IF size <> 2 THEN size = size + 1
    m.Write value, size
NEXT i

PRINT "Read 500000 random bytes from MEMORY Object"
RANDOMIZE 1000
m.position = 0
FOR i = 1 TO 200000
    expected = RND(&HFFFFFF)
    size = RND(3)
    IF size <> 2 THEN size = size + 1
    IF size < 4 THEN expected = expected AND (256 ^ size - 1)
    value = 0
    value = m.Read(size)
    IF value <> expected THEN
        PRINT "Error at "; m.position
        EXIT FOR
    END IF
NEXT i

PRINT
PRINT "m.length = "; m.length; " m.ram = "; m.ram
PRINT "Do MEMORY .Clear"
m.Clear
PRINT "m.length = "; m.length; " m.ram = "; m.ram

PAUSE
