' zedifnot: IF NOT on sixteen relations; every line says the opposite of
' the relation.
IF NOT 1 = 1 THEN PRINT "true" ELSE PRINT "false"
IF NOT 1 <> 2 THEN PRINT "true" ELSE PRINT "false"
IF NOT 2 > 1 THEN PRINT "true" ELSE PRINT "false"
IF NOT 1 < 2 THEN PRINT "true" ELSE PRINT "false"
PRINT

IF NOT 2 = 1 THEN PRINT "true" ELSE PRINT "false"
IF NOT 1 <> 1 THEN PRINT "true" ELSE PRINT "false"
IF NOT 1 > 1 THEN PRINT "true" ELSE PRINT "false"
IF NOT 1 < 1 THEN PRINT "true" ELSE PRINT "false"
PRINT

IF NOT 1 >= 0 THEN PRINT "true" ELSE PRINT "false"
IF NOT 0 >= 0 THEN PRINT "true" ELSE PRINT "false"
IF NOT 0 <= 1 THEN PRINT "true" ELSE PRINT "false"
IF NOT 0 <= 0 THEN PRINT "true" ELSE PRINT "false"
PRINT

IF NOT 1 >= 2 THEN PRINT "true" ELSE PRINT "false"
IF NOT 0 >= 1 THEN PRINT "true" ELSE PRINT "false"
IF NOT 3 <= 2 THEN PRINT "true" ELSE PRINT "false"
IF NOT 3 <= 1 THEN PRINT "true" ELSE PRINT "false"

PAUSE
