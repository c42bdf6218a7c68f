PRINT "after the mark"   ' expect: after the mark
' A UTF-8 byte-order mark that an editor puts at the start of the file is skipped.
