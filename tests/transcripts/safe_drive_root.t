A drive's root is a boundary: a symbolic link whose target lies outside the
drive is listed but never followed, unless SYSTEM.INI [drives] allows wide
links for that drive. Drive D: is the folder "d"; "out" lies beside it.
@screen 82x70
@mask Serial number is [0-9A-F]{4}:[0-9A-F]{4} => Serial number is XXXX:XXXX
@mask ^ *[0-9][0-9,]* bytes free$ => <free> bytes free
@drive D: d
@file d/in/f.txt inside\r\n
@file out/secret.txt secret\r\n
@mkdir out/keep
@symlink d/lnkd ../out
@symlink d/lnkf ../out/secret.txt
@symlink d/up ..
@symlink d/lnki in
@symlink d/lnkg in/f.txt
@symlink d/round in/../../out
@symlink d/dangling nowhere.txt
@touchall 1992-03-01T10:00
@rows console

=== links off the drive are listed as what they lead to, with size 0, and not read
@has out/secret.txt secret\r\n
--- keys
d:
dir /a
type lnkf
type lnkd\secret.txt
type round\secret.txt
copy lnkf in
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>d:

d:\>dir /a
 Volume in Drive D is unlabeled    Serial number is XXXX:XXXX
 Directory of d:\*.*
IN           <DIR>     [....]   3-01-92  10:00
LNKD         <DIR>     [....]   3-01-92  10:00
LNKI         <DIR>     [....]   3-01-92  10:00
ROUND        <DIR>     [....]   3-01-92  10:00
UP           <DIR>     [....]   3-01-92  10:00
dangling            0  [...A]   3-01-92  10:00
lnkf                0  [...A]   3-01-92  10:00
lnkg                8  [...A]   3-01-92  10:00
            8 bytes in 8 File(s)     4,096 bytes allocated
<free> bytes free

d:\>type lnkf
Access Denied 'd:\lnkf'

d:\>type lnkd\secret.txt
Access Denied 'lnkd\secret.txt'

d:\>type round\secret.txt
Access Denied 'round\secret.txt'

d:\>copy lnkf in
Copying d:\lnkf => d:\in\lnkf
Access Denied 'd:\lnkf'
     0 file(s) copied

d:\>
<FF>

=== nothing is written, made, renamed or removed through a link off the drive
@has out/secret.txt secret\r\n
@exists out/keep
@absent out/f.txt
@absent out/new
@absent out/x.txt
@absent d/f.txt
@absent d/in/lnkf
--- keys
d:
copy in\f.txt lnkd
copy in\f.txt lnkf
copy lnkd\*.* in
md lnkd\new
ren lnkd\secret.txt x.txt
del lnkd\secret.txt
rd lnkd\keep
cd lnkd
cd up
dir lnkd
attrib +r lnkf
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>d:

d:\>copy in\f.txt lnkd
Copying d:\in\f.txt => d:\lnkd\f.txt
Access Denied 'd:\lnkd\f.txt'
     0 file(s) copied

d:\>copy in\f.txt lnkf
Copying d:\in\f.txt => d:\lnkf.
Access Denied 'd:\lnkf.'
     0 file(s) copied

d:\>copy lnkd\*.* in
Access Denied 'd:\lnkd\*.*'
     0 file(s) copied

d:\>md lnkd\new
Access Denied 'd:\lnkd\new'

d:\>ren lnkd\secret.txt x.txt
Access Denied 'd:\lnkd\secret.txt'

d:\>del lnkd\secret.txt
Access Denied 'd:\lnkd\secret.txt'

d:\>rd lnkd\keep
Path not Found 'd:\lnkd\keep'

d:\>cd lnkd
Cannot Change to Directory 'd:\lnkd'

d:\>cd up
Cannot Change to Directory 'd:\up'

d:\>dir lnkd
 Volume in Drive D is unlabeled    Serial number is XXXX:XXXX
Access Denied 'd:\lnkd\*.*'
            0 bytes in 0 File(s)     0 bytes allocated
<free> bytes free

d:\>attrib +r lnkf
Access Denied 'd:\lnkf'

d:\>
<FF>

=== links within the drive work; deleting a link off the drive removes only the link
@has out/secret.txt secret\r\n
@has d/in/g.txt inside\r\n
@absent d/lnkf
@absent d/dangling
@exists d/lnkd
--- keys
d:
type lnkg
copy in\f.txt lnki\g.txt
cd lnki
dir /b
cd \
type dangling
del dangling
del lnkf
dir /b
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>d:

d:\>type lnkg
inside

d:\>copy in\f.txt lnki\g.txt
Copying d:\in\f.txt => d:\lnki\g.txt
     1 file(s) copied

d:\>cd lnki

d:\lnki>dir /b
f.txt
g.txt

d:\lnki>cd \

d:\>type dangling
File not Found 'd:\dangling'

d:\>del dangling
Deleting d:\dangling
     1 file(s) deleted

d:\>del lnkf
Deleting d:\lnkf
     1 file(s) deleted

d:\>dir /b
IN
LNKD
LNKI
ROUND
UP
lnkg

d:\>
<FF>

=== a drive with wide links follows them; another drive on the same folder does not
@file windows/system.ini [drives]\nDwidelinks=yes\n
@drive E: d
@has out/f.txt inside\r\n
@has out/secret.txt secret\r\n
--- keys
type d:\lnkf
copy d:\in\f.txt d:\lnkd
type e:\lnkf
type e:\lnkd\f.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>type d:\lnkf
secret

c:\>copy d:\in\f.txt d:\lnkd
Copying d:\in\f.txt => d:\lnkd\f.txt
     1 file(s) copied

c:\>type e:\lnkf
Access Denied 'e:\lnkf'

c:\>type e:\lnkd\f.txt
Access Denied 'e:\lnkd\f.txt'

c:\>
<FF>
