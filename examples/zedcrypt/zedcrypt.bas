' zedcrypt.bas - a Quelbrix example: whole files in and out, and the
' string scrambler. The program reads this very file, writes it
' scrambled to zedcrypt.dat, unscrambles it again and prints it.

CONST key = &H5A3D1C07
DIM text AS STRING

text.LoadFile "zedcrypt.bas"
text.Scramble key            ' XOR with the generator started from key
text.SaveFile "zedcrypt.dat"
text.Scramble key            ' the same stream again undoes it

PRINT text
PAUSE                        ' waits for one key
END
