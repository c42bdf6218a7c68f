' zedconst: the same names as constants; every numeric constant is a
' 64-bit float.
CONST me_too = 1
CONST big_guy = PI
CONST da_word = 4
CONST i1 = 4, i2 = 4
CONST the_short = 2

DIM yoyo$
yoyo$ = "I have a string"

PRINT "me_too    ="; me_too
PRINT "big_guy   ="; big_guy
PRINT "da_word   ="; da_word
PRINT "i1        ="; i1
PRINT "i2        ="; i2
PRINT "the_short ="; the_short
PRINT "yoyo$     ="; yoyo$

PAUSE
