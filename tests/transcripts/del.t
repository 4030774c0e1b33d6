# del and erase: patterns, the question before all files go, /p, and the
# files that may not be deleted.
@rows console

=== del *.* asks first; any answer but Y ends the command
@mkdir w
@file w/a.txt a
@file w/b.dat b
@has w/a.txt a
--- keys
cd w
del *.*
n
del c:\w
x
erase .
{esc}
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd w

c:\w>del *.*
All files will be deleted!  Are you sure (Y/N)?:

c:\w>

c:\w>del c:\w
All files will be deleted!  Are you sure (Y/N)?:

c:\w>

c:\w>erase .
All files will be deleted!  Are you sure (Y/N)?:

c:\w>

c:\w>
<FF>

=== del *.* answered Y deletes every file and leaves directories
@mkdir w/sub
@file w/a.txt a
@file w/b.dat b
@file w/sub/c.txt c
@absent w/a.txt
@absent w/b.dat
@has w/sub/c.txt c
--- keys
cd w
del *.*
y
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd w

c:\w>del *.*
All files will be deleted!  Are you sure (Y/N)?:
Deleting c:\w\a.txt
Deleting c:\w\b.dat
     2 file(s) deleted

c:\w>

c:\w>
<FF>

=== forms that the 8.3 cut reads as all files ask too
@mkdir w
@file w/a.txt a
@has w/a.txt a
--- keys
cd w
del *.*.*
n
del ????????.???
n
del \w\
n
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd w

c:\w>del *.*.*
All files will be deleted!  Are you sure (Y/N)?:

c:\w>

c:\w>del ????????.???
All files will be deleted!  Are you sure (Y/N)?:

c:\w>

c:\w>del \w\
All files will be deleted!  Are you sure (Y/N)?:

c:\w>

c:\w>
<FF>

=== del /p asks for each file
@file a.txt a
@file b.txt b
@file c.txt c
@absent a.txt
@has b.txt b
@absent c.txt
--- keys
del /p *.txt
yNY
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>del /p *.txt
c:\a.txt. Delete(Y/N)?:
Deleting c:\a.txt
c:\b.txt. Delete(Y/N)?:
c:\c.txt. Delete(Y/N)?:
Deleting c:\c.txt
     2 file(s) deleted

c:\>

c:\>
<FF>

=== two /p switches cancel each other; one bad switch deletes nothing
@file a.txt a
@file b.txt b
@has b.txt b
@absent a.txt
--- keys
del /x b.txt
del /p -P a.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>del /x b.txt
Invalid Parameter '/x'
     0 file(s) deleted

c:\>del /p -P a.txt
Deleting c:\a.txt
     1 file(s) deleted

c:\>
<FF>

=== a hidden or system file ends the walk with Access Denied
@mkdir w
@file w/a.txt a
@file w/b.txt b
@file w/c.txt c
@dosattr w/b.txt 0x22
@has w/b.txt b
@has w/c.txt c
@absent w/a.txt
--- keys
del w\*.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>del w\*.txt
Deleting c:\w\a.txt
Access Denied 'c:\w\b.txt'
     1 file(s) deleted

c:\>
<FF>

=== a read-only file is refused and reported
@file a.txt a
@file ro.txt ro
@readonly ro.txt
@has ro.txt ro
--- keys
del ro.txt
del a.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>del ro.txt
Deleting c:\ro.txt
Access Denied 'c:\ro.txt'
     0 file(s) deleted

c:\>del a.txt
Deleting c:\a.txt
     1 file(s) deleted

c:\>
<FF>

=== nothing matches; devices are never files; a usage without a file
@file a.txt a
@has a.txt a
--- keys
del nofile.txt
del prn
del lpt1.txt
del nodir\
del
del /p
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>del nofile.txt
File not Found 'c:\nofile.txt'

c:\>del prn
File not Found 'c:\prn'

c:\>del lpt1.txt
File not Found 'c:\lpt1.txt'

c:\>del nodir\
File not Found 'c:\nodir'

c:\>del
USAGE: Del <filename> ... [/P]

c:\>del /p
USAGE: Del <filename> ... [/P]

c:\>
<FF>

=== long patterns, odd patterns and names with bytes above 127
@screen 82x40
@mkdir w/sub
@file w/café.txt accent
@file w/x.txt x
@absent w/café.txt
@has w/x.txt x
--- keys
cd w\sub
del aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
del bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
del .
n
del ..
n
del ..\café.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd w\sub

c:\w\sub>del aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
aaaaaaaaaaaa
File not Found 'c:\w\sub\aaaaaaaa'

c:\w\sub>del bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
Path not Found 'bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb'

c:\w\sub>del .
All files will be deleted!  Are you sure (Y/N)?:

c:\w\sub>

c:\w\sub>del ..
All files will be deleted!  Are you sure (Y/N)?:

c:\w\sub>

c:\w\sub>del ..\café.txt
Deleting c:\w\cafÉ.txt
     1 file(s) deleted

c:\w\sub>
<FF>

=== files another user keeps from us are reported
@unprivileged
@mkdir shut
@file shut/a.txt a
@chmod shut 555
@has shut/a.txt a
--- keys
del shut\a.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>del shut\a.txt
Deleting c:\shut\a.txt
Access Denied 'c:\shut\a.txt'
     0 file(s) deleted

c:\>
<FF>
