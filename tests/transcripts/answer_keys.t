# Questions and pauses read one answer key. An extended key (an arrow, a
# function key) is taken whole: nothing of it reaches the next command line.
@mask ^ *[0-9][0-9,]* bytes free$ => <free> bytes free
@touchall 1992-01-15T09:30

=== pause then Down leaves nothing in the next line
--- keys
pause
{down}echo next
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>pause
Press any key to continue...

c:\>echo next
next

c:\>















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== every question takes an extended key whole, as no
@file a.txt a
@many many 30 f%02d.txt
--- keys
alias ll dir
alias ll echo other
{down}echo after alias
assoc txt notepad
assoc txt write
{up}echo after assoc
{snap}winexit
{left}echo after winexit
del *.*
{right}echo after del
{snap}dir /p many
{down}echo after dir
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>alias ll dir

c:\>alias ll echo other
Alias exists as: ll=dir. Replace(Y/N)?:
c:\>echo after alias
after alias

c:\>assoc txt notepad
Added 'txt=notepad ^.txt'

c:\>assoc txt write
txt is associated as 'notepad ^.txt'Change?(Y/N):
c:\>echo after assoc
after assoc

c:\>






◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help

c:\>alias ll echo other
Alias exists as: ll=dir. Replace(Y/N)?:
c:\>echo after alias
after alias

c:\>assoc txt notepad
Added 'txt=notepad ^.txt'

c:\>assoc txt write
txt is associated as 'notepad ^.txt'Change?(Y/N):
c:\>echo after assoc
after assoc

c:\>winexit
Are you sure you want to exit Windows (Y/N)?:

c:\>echo after winexit
after winexit

c:\>del *.*
All files will be deleted!  Are you sure (Y/N)?:

c:\>echo after del
after del

c:\>
◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
f12      txt        0  [...A]   1-15-92   9:30
f13      txt        0  [...A]   1-15-92   9:30
f14      txt        0  [...A]   1-15-92   9:30
f15      txt        0  [...A]   1-15-92   9:30
f16      txt        0  [...A]   1-15-92   9:30
f17      txt        0  [...A]   1-15-92   9:30
f18      txt        0  [...A]   1-15-92   9:30
f19      txt        0  [...A]   1-15-92   9:30
f20      txt        0  [...A]   1-15-92   9:30
f21      txt        0  [...A]   1-15-92   9:30
f22      txt        0  [...A]   1-15-92   9:30
f23      txt        0  [...A]   1-15-92   9:30
Press any key to continue...
f24      txt        0  [...A]   1-15-92   9:30
f25      txt        0  [...A]   1-15-92   9:30
f26      txt        0  [...A]   1-15-92   9:30
f27      txt        0  [...A]   1-15-92   9:30
f28      txt        0  [...A]   1-15-92   9:30
f29      txt        0  [...A]   1-15-92   9:30
f30      txt        0  [...A]   1-15-92   9:30
            0 bytes in 32 File(s)     0 bytes allocated
<free> bytes free

c:\>echo after dir
after dir

c:\>
◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
