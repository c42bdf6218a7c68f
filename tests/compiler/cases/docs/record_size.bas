' The record example of section 11: one LONG, one WORD and a STRING * 32.
TYPE MyType
    top AS LONG
    left AS WORD
    text AS STRING * 32
END TYPE
TYPE Wider
    a AS LONG: b AS LONG: c AS WORD: d AS WORD: e AS STRING * 32
END TYPE
DIM Box AS MyType, Fox AS MyType
Box.top = 1: Box.text = "Our First UDT String!"
Fox = Box
PRINT Fox.text; SIZEOF(MyType)      ' expect: Our First UDT String!38
PRINT SIZEOF(Wider)                 ' expect: 44
