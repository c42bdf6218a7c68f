' zeddata: READ a list of letters ten times with RESTORE in between, then
' RESTORE to the labels of the second and third DATA blocks and READ
' integers, strings and a float.
DIM s AS STRING
DIM i AS INTEGER, j AS INTEGER, k AS INTEGER
DIM d AS DOUBLE

CLS
COLOR 15, 1
PRINT "Quelbrix(tm) tests of DATA,READ,RESTORE";
COLOR 7, 0
PRINT
PRINT "Quelbrix test of nested WHILE code blocks"
PRINT "where we READ and RESTORE a list ten times"

j = 9
i = 0
WHILE i <= j
    PRINT i; " ";
    k = 65
    WHILE k < 91
        READ s
        PRINT s;
        k = k + 1
    WEND
    i = i + 1
    RESTORE
    PRINT
WEND

PRINT "Now we switch to reading DATA block 2"
RESTORE block2
READ i, j, k
PRINT "i="; i
PRINT "j="; j
PRINT "k="; k

PRINT "Now we switch to reading DATA block 3"
RESTORE block3
READ i, s
PRINT "i="; i
PRINT s
READ s, i
PRINT s
PRINT "i="; i
READ d
PRINT "d="; d

PAUSE

DATA a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t,u,v,w,x,y,z
block2:
DATA 10,20,30,40,50,60,70,80,90,100,110,120,130,140,150,150,170,180,190,200
block3:
DATA 222,Jimmy,J,12220,1.5
