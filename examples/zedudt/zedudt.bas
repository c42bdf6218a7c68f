' zedudt: two records of the type MyType; fields set, a record copied onto
' the other, and fields of the copy and the record sizes printed.
TYPE MyType
    top AS LONG
    bottom AS LONG
    left AS WORD
    right AS WORD
    text AS STRING * 32
END TYPE

DIM Box AS MyType, Fox AS MyType
DIM s AS STRING
DIM x AS INTEGER

CLS

CLS
COLOR 15, 1
PRINT "Quelbrix(tm) UDT 1.1 walk in the park";
COLOR 7, 0
PRINT
PRINT

PRINT "Dimensioning Box and Fox as MyType"
Box.top = 1
Box.bottom = 2
x = Box.top
PRINT "Box.top ="; x

Box.text = "Our First UDT String!"
PRINT Box.text
Box.text = "Second UDT String."
s = Box.text
PRINT s

PRINT "Copy Box to Fox"
Fox = Box
PRINT "Fox.top ="; Fox.top
PRINT "Fox.text="; Fox.text

x = SIZEOF(Fox)
PRINT "Fox    size ="; x
x = SIZEOF(MyType)
PRINT "MyType size ="; x

Fox.left = 5
Fox.right = 10
PRINT "Fox.left ="; Fox.left
PRINT "Fox.right="; Fox.right

PAUSE
