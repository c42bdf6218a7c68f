' A mistake after lone CR line ends is reported on its own line.PRINT 1PRINT q
' error: 3:7 'q' is not declared
