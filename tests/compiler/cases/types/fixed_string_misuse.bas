' Misuses of fixed-length string variables, each one message naming the fix.
DIM code AS STRING * 8, s AS STRING
DIM none AS STRING * 0          ' error: 3:22 expected the length of the fixed-length string, a whole number from 1 to 32767, found the number 0
DIM huge AS STRING * 40000      ' error: 4:22 expected the length of the fixed-length string, a whole number from 1 to 32767, found the number 40000
DIM codes(5) AS STRING * 4      ' error: 5:24 an array's elements cannot be fixed-length strings; declare DIM codes(...) AS STRING
code = 5                        ' error: 6:8 cannot assign a number to code, which is STRING * 8; use STR$
FOR code = 1 TO 2: NEXT         ' error: 7:5 the index of FOR must be a numeric variable
code.SaveFile "x.txt"           ' error: 8:1 'code' is a fixed-length string and has no methods; copy it into a STRING variable
SUB Change(BYREF t AS STRING)
    t = "changed"
END SUB
Change code                     ' error: 12:8 argument 1 of Change is passed BYREF, and 'code' is a fixed-length string, not a STRING; copy it into a STRING variable, or declare the parameter BYVAL
SUB Own
    LOCAL t AS STRING * 4       ' error: 14:23 a LOCAL STRING has no fixed length; write LOCAL t AS STRING, or declare the fixed-length string with DIM
END SUB
PRINT code + 1                  ' error: 16:12 '+' cannot combine a string with a number
SWAP code, s                    ' error: 17:12 SWAP exchanges two of the same type: code is STRING * 8 but s is STRING
