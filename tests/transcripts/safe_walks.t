# Walks over trees (dir /s, findfile): symbolic links to directories are
# listed as directories and not entered, so a link back to an ancestor makes
# no loop and a link to a sibling no second visit; a directory that may not
# be searched adds one line at most; sizes of 2 GiB and more are whole.

@touchall 1992-01-15T09:30
@mask Serial number is [0-9A-F]{4}:[0-9A-F]{4} => Serial number is XXXX:XXXX
@mask ^ *[0-9][0-9,]* bytes free$ => <free> bytes free
@rows console

=== dir /s and findfile list linked directories without entering them
@mkdir t/a/inner
@file t/a/inner/f.zzz x
@file t/b/g.zzz y
@symlink t/a/up ..
@symlink t/a/side ../b
--- keys
findfile c:\t\*.zzz
dir c:\t /s /b
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>findfile c:\t\*.zzz
c:\t\a\inner\*.zzz
   f        zzz        1   1-15-92   9:30
c:\t\b\*.zzz
   g        zzz        1   1-15-92   9:30

c:\>dir c:\t /s /b
A
B
INNER
SIDE
UP
f.zzz
g.zzz

c:\>
<FF>

=== a directory without search permission is not entered
@mkdir t/locked/inner
@file t/locked/f.txt x
@file t/locked/inner/g.txt y
@file t/open/h.txt z
@chmod t/locked 0666
@unprivileged
--- keys
cd t\locked
cd t\open
cd \
dir c:\t /s /b
findfile c:\t\*.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd t\locked
Cannot Change to Directory 'c:\t\locked'

c:\>cd t\open

c:\t\open>cd \

c:\>dir c:\t /s /b
LOCKED
OPEN
Access Denied 'c:\t\locked\*.*'
h.txt

c:\>findfile c:\t\*.txt
Access Denied 'c:\t\locked\*.txt'
c:\t\open\*.txt
   h        txt        1   1-15-92   9:30

c:\>
<FF>

=== sizes of 3 and 5 GiB are shown, sorted and added whole
@size t/big3.dat 3221225472
@size t/big5.dat 5368709120
@file t/one.txt x
@mask ([0-9,]+) bytes allocated => <allocated> bytes allocated
--- keys
dir c:\t\*.* /os
dir c:\t\*.* /o-s /4
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>dir c:\t\*.* /os
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\t\*.*
..           <DIR>     [....]   1-15-92   9:30
.            <DIR>     [....]   1-15-92   9:30
one      txt        1  [...A]   1-15-92   9:30
big3     dat 3221225472  [...A]   1-15-92   9:30
big5     dat 5368709120  [...A]   1-15-92   9:30
8,589,934,593 bytes in 5 File(s)     <allocated> bytes allocated
<free> bytes free

c:\>dir c:\t\*.* /o-s /4
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\t\*.*
big5.dat       5G   big3.dat       3G   one.txt        1K   .             <D>
..            <D>
8,589,934,593 bytes in 5 File(s)     <allocated> bytes allocated
<free> bytes free

c:\>
<FF>
