' zedproc: string and integer FUNCTIONs and SUBs that work on the program's
' global variables; each confirms its own effect with one line.
DIM fuente AS STRING, provincia AS STRING, copia AS STRING, trabajo AS STRING
DIM cantidad AS INTEGER, resultado AS INTEGER

FUNCTION Fecha AS STRING
    Fecha = fuente
END FUNCTION

FUNCTION HayProv AS INTEGER
    HayProv = LEN(provincia)
END FUNCTION

SUB Avance
    trabajo = "Avance"
END SUB

SUB CorrigeCompra
    resultado = cantidad
END SUB

trabajo = "una fecha"
fuente = trabajo
copia = Fecha
IF trabajo = copia THEN PRINT "Fecha FUNCTION worked"

trabajo = "una Prov"
provincia = trabajo
resultado = HayProv
IF resultado = LEN(trabajo) THEN PRINT "HayProv FUNCTION worked"

Avance
IF trabajo = "Avance" THEN PRINT "Avance SUB worked"

cantidad = 100
CorrigeCompra
IF resultado = 100 THEN PRINT "CorrigeCompra SUB worked"

PAUSE
