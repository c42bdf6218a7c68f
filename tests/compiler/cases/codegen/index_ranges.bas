' Inside a FOR body the index lies between the start and the limit, and
' products of it are computed in 32 bits, unless the body can change the
' index: by assigning it, by a SUB or FUNCTION (which may assign a global),
' or through a BYREF parameter that may be the index under another name.
DIM i AS INTEGER, n AS INTEGER, t AS INTEGER
SUB Jump
    i = 100000
END SUB
FUNCTION Leap AS INTEGER
    i = 100000
    Leap = 0
END FUNCTION
SUB Through(BYREF v AS INTEGER)
    FOR i = 1 TO 3
        v = 100000
        t = t + (i * i) MOD 1000
    NEXT
END SUB
t = 0
FOR i = 1 TO 10
    IF i = 5 THEN i = 100000
    t = t + (i * i) MOD 1000 + (i * i) \ 1000000
NEXT
PRINT t; " "; i          ' expect: 60086 100006
t = 0
FOR i = 1 TO 10
    IF i = 5 THEN Jump
    t = t + (i * i) MOD 1000 + (i * i) \ 1000000
NEXT
PRINT t; " "; i          ' expect: 60086 100006
t = 0
FOR i = 1 TO 10
    n = Leap + (i * i) MOD 1000
    t = t + n
NEXT
PRINT t; " "; i          ' expect: 0 100001
t = 0
Through i
PRINT t; " "; i          ' expect: 0 100001
