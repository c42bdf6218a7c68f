' zedlinux: a tour of the system services, one statement of each kind:
' screen, bell, colours, tones, the uptime clock around a sleep, the program
' name, file and directory tests, the current directory, cursor and screen
' size queries, GET$ and the environment.
CLS
BEEP
COLOR 15, 4
PRINT " Quelbrix(tm) Hello to Linux! "
COLOR 7, 0
TONE 800, 500
PRINT "UPTIME = "; TIMER

LOCATE 4, 30
COLOR 0, 7
PRINT " Sleep for 3 seconds";
COLOR 7, 0
SLEEP 3
LOCATE 4, 30
PRINT SPACE$(20);
LOCATE 5, 1
PRINT "UPTIME = "; TIMER
TONE 500, 500

DIM work$
PRINT "App.ExeName = "; App.ExeName
work$ = COMMAND$(0)
COLOR 14, 0
IF FILEEXISTS(work$) THEN PRINT "File "; work$; " Exists!"
IF DIREXISTS("/dev") THEN PRINT "Directory /dev Exists!"
PRINT "Current Directory: "; CURDIR$

COLOR 7, 0
PRINT "Cursor Line   = "; CSRLIN
COLOR 10, 0
PRINT "SCREEN.Width  = "; SCREEN.Width
PRINT "SCREEN.Height = "; SCREEN.Height
COLOR 7, 0
PRINT "Cursor Line   = "; CSRLIN

COLOR 11, 0
PRINT "Use GET$(n) to get n = 8 characters as in CGI:"
PRINT "(Type 8 characters)"
COLOR 7, 0
work$ = GET$(8)
PRINT work$

COLOR 12, 0
PRINT "Environ$ for USER: ";
COLOR 7, 0
PRINT ENVIRON$("USER")

PAUSE
