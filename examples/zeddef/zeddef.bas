' zeddef: variables of ten different types, declared, set and printed one
' per line.
DIM nip AS BYTE, me_too AS BYTE
DIM big_guy AS DOUBLE
DIM da_word AS DWORD
DIM i1 AS INTEGER, i2 AS INTEGER
DIM the_short AS SHORT

me_too = 1
big_guy = PI
da_word = 4
i1 = 4
i2 = 4
the_short = 2

DIM single_guy AS SINGLE
DIM yoyo AS STRING
DIM the_word AS WORD

nip = 0
single_guy = 4
yoyo = "I have a string"
the_word = 2

PRINT "nip       ="; nip
PRINT "me_too    ="; me_too
PRINT "big_guy   ="; big_guy
PRINT "da_word   ="; da_word
PRINT "i1        ="; i1
PRINT "i2        ="; i2
PRINT "the_short ="; the_short
PRINT "single_guy="; single_guy
PRINT "yoyo      ="; yoyo
PRINT "the_word  ="; the_word

PAUSE
