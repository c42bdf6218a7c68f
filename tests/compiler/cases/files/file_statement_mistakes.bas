' Mistakes in the file statements, each reported where it is.
DIM k$
DIM n AS INTEGER
CLOSE #k$                       ' error: 4:8 a file number is a number from 1 to 16, not a string
NAME "a" TO "b"                 ' error: 5:10 AS and the new name
WRITE #0, 1                     ' error: 6:8 a file number is a whole number from 1 to 16
INPUT #1, 5                     ' error: 7:11 expected a variable to read into
KILL 5                          ' error: 8:6 must be a string
