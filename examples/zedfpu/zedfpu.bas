' zedfpu: the FPU object on the processor's x87 unit - loads, a cosine, a
' product and pops, with the unit's error, status and control words shown
' after most steps.
DIM first AS EXTENDED, second AS EXTENDED

' One line: error at column 1, status at column 21, control at column 41.
' Nothing here computes with floats, so values stay on the unit's stack.
SUB show_fpu
    PRINT "FPU.error  ="; FPU.error;
    LOCATE CSRLIN, 21
    PRINT "FPU.status ="; RIGHT$(HEX$(FPU.status), 4);
    LOCATE CSRLIN, 41
    PRINT "FPU.control="; RIGHT$(HEX$(FPU.control), 4)
END SUB

CLS
COLOR 15, 1
PRINT "Quelbrix(tm) FPU Object";
COLOR 7, 0
PRINT

FPU.init

PRINT "load 5"
FPU.load 5
show_fpu

PRINT "cos"
FPU.cos
show_fpu

PRINT "pop"
FPU.pop first
show_fpu
PRINT "FPU.pop="; first; " <== cos(5)"

PRINT "load 10"
FPU.load 10
show_fpu

PRINT "load 5"
FPU.load 5
show_fpu

PRINT "mul"
FPU.mul
show_fpu

PRINT "pop result and initial value of 10"
FPU.pop first
FPU.pop second
PRINT "FPU.pop="; first; " <== The result of 5 x 10"
PRINT "FPU.pop="; second; " <== Stays on FPU if not popped"

PRINT "load 2"
FPU.load 2
PRINT "load 1"
FPU.load 1
FPU.pop first
FPU.pop second
PRINT "FPU.pop="; first; " <== Last loaded, first off"
PRINT "FPU.pop="; second; " <== Stays on FPU if not popped"

show_fpu

PAUSE
