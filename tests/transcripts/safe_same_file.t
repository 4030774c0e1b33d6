# Destinations of 4 GiB and more: positions and lengths that DOS would keep
# in 32 bits must not wrap and cut a file somewhere else.

=== a destination of 4 GiB and more is appended to at its end and cut back there
@size big.dat 5368709123
@file a.txt abc
@size src.dat 300000
@length big.dat 5368709129
--- keys
copy /b a.txt+a.txt big.dat
copy /b src.dat+a.txt big.dat
{ctrl+break}echo after
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>copy /b a.txt+a.txt big.dat
Copying c:\a.txt => c:\big.dat
Copying c:\a.txt => c:\big.dat
     2 file(s) copied

c:\>copy /b src.dat+a.txt big.dat
Copying c:\src.dat => c:\big.dat
Interrupt key pressed
     0 file(s) copied

c:\>echo after
after

c:\>








◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
