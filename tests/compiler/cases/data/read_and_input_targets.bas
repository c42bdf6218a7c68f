' READ, INPUT, LINE INPUT, INPUT # and LINE INPUT # fill elements and
' fields as they fill variables; a target's subscripts are computed once
' the items before it are stored.
TYPE Item
    code AS STRING * 3
    price AS DOUBLE
END TYPE
DIM a(5) AS INTEGER, s$(3), it AS Item, items(2) AS Item, i AS INTEGER
READ a(1), a(2), s$(1), it.code, it.price, items(1).code, items(1).price
PRINT a(1) + a(2); " "; s$(1); " "; it.code; it.price; " "; items(1).code; items(1).price  ' expect: 7 x abc1.5 xyz2.25
READ i, a(i)                        ' a(i) takes the i just read
PRINT i; a(4)                       ' expect: 4-9
INPUT "Item: "; items(2).code, items(2).price, a(0)   ' input: pen, 3.75, 12
PRINT items(2).code; items(2).price; a(0)             ' expect: Item: pen3.7512
LINE INPUT s$(2)                    ' input: one, two, three
PRINT s$(2)                         ' expect: one, two, three
LINE INPUT "Code: "; it.code        ' input: q,r
PRINT it.code                       ' expect: Code: q,r
OPEN "qx-data-targets.txt" FOR OUTPUT AS #1
WRITE #1, 5, "five", 0.5
PRINT #1, "whole, line"
CLOSE #1
OPEN "qx-data-targets.txt" FOR INPUT AS #1
INPUT #1, a(5), s$(3), items(0).price
LINE INPUT #1, s$(0)
CLOSE #1
PRINT a(5); " "; s$(3); " "; items(0).price; " "; s$(0)  ' expect: 5 five 0.5 whole, line
KILL "qx-data-targets.txt"
DATA 3, 4,x,abc,1.5,xyz,2.25,4,-9
