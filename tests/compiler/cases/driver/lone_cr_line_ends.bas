' Lines of this file up to the markers end with a lone CR (as old Mac editors' write them): each CR ends a line, so this comment does not swallow the program.PRINT "one"PRINT "two": REM a comment ends at its CR tooPRINT "three"
' expect: one
' expect: two
' expect: three
