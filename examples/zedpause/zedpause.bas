' zedpause: PAUSE on its own, and PAUSE after INPUT without and with a
' prompt.
DIM a AS STRING
DIM b AS STRING  ' declared, never used

PRINT "Quelbrix(tm) PAUSE instruction"
a = "hello world "
PRINT a
PAUSE

PRINT "Now we test PAUSE after INPUT without prompt:"
PRINT "INPUT Something ";
INPUT a
PAUSE

PRINT "Now we test PAUSE after INPUT with prompt:"
INPUT "PROMPT "; a
PAUSE

PRINT "It works on a w2k AND w98 machine!"
PAUSE
