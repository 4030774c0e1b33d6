# WIN.INI [Velbrin] LongNames=yes: dir's one-column long layout shows the
# host's own name at the right when it is not the DOS name (case aside). Off
# by default; the wide, bare, two- and four-column layouts never show it.
@screen 82x40
@mask Serial number is [0-9A-F]{4}:[0-9A-F]{4} => Serial number is XXXX:XXXX
@mask ^ *[0-9][0-9,]* bytes free$ => <free> bytes free
@mkdir audit-2023-01
@mkdir audit-2023-02
@mkdir Project Docs
@many . 1 Long file name %d.txt
@many . 1 café menu %d.txt
@file readme.txt r
@file ReadMe.TXT R
@file notes.txt n
@touchall 1992-03-07T14:05

=== off by default: the listing as before
--- keys
dir
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>dir
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\*.*
AUDI~7KF     <DIR>     [....]   3-07-92  14:05
AUDI~812     <DIR>     [....]   3-07-92  14:05
PROJ~J0N     <DIR>     [....]   3-07-92  14:05
WINDOWS      <DIR>     [....]   3-07-92  14:05
cafÉ~yts txt        0  [...A]   3-07-92  14:05
long~vsq txt        0  [...A]   3-07-92  14:05
notes    txt        1  [...A]   3-07-92  14:05
readme   txt        1  [...A]   3-07-92  14:05
read~211 txt        1  [...A]   3-07-92  14:05
            3 bytes in 9 File(s)     12,288 bytes allocated
<free> bytes free

c:\>
















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== on: the host's names beside their aliases
@file windows/WIN.INI [Velbrin]\nLongNames=yes\n
--- keys
dir
dir /n /on
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>dir
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\*.*
AUDI~7KF     <DIR>     [....]   3-07-92  14:05  audit-2023-02
AUDI~812     <DIR>     [....]   3-07-92  14:05  audit-2023-01
PROJ~J0N     <DIR>     [....]   3-07-92  14:05  Project Docs
WINDOWS      <DIR>     [....]   3-07-92  14:05
cafÉ~yts txt        0  [...A]   3-07-92  14:05  café menu 1.txt
long~vsq txt        0  [...A]   3-07-92  14:05  Long file name 1.txt
notes    txt        1  [...A]   3-07-92  14:05
readme   txt        1  [...A]   3-07-92  14:05
read~211 txt        1  [...A]   3-07-92  14:05  readme.txt
            3 bytes in 9 File(s)     12,288 bytes allocated
<free> bytes free

c:\>dir /n /on
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\*.*
AUDI~7KF     <DIR>      3-07-92  14:05  audit-2023-02
AUDI~812     <DIR>      3-07-92  14:05  audit-2023-01
cafÉ~yts txt        0   3-07-92  14:05  café menu 1.txt
long~vsq txt        0   3-07-92  14:05  Long file name 1.txt
notes    txt        1   3-07-92  14:05
PROJ~J0N     <DIR>      3-07-92  14:05  Project Docs
readme   txt        1   3-07-92  14:05
read~211 txt        1   3-07-92  14:05  readme.txt
WINDOWS      <DIR>      3-07-92  14:05
            3 bytes in 9 File(s)     12,288 bytes allocated
<free> bytes free

c:\>

◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== on: wide, bare and column layouts stay as they are
@file windows/WIN.INI [Velbrin]\nLongNames=yes\n
--- keys
dir /w
dir /b
dir /2
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>dir /w
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\*.*
[AUDI~7KF]     [AUDI~812]     [PROJ~J0N]     [WINDOWS]      cafÉ~yts.txt
long~vsq.txt   notes.txt      readme.txt     read~211.txt
            3 bytes in 9 File(s)     12,288 bytes allocated
<free> bytes free

c:\>dir /b
AUDI~7KF
AUDI~812
PROJ~J0N
WINDOWS
cafÉ~yts.txt
long~vsq.txt
notes.txt
readme.txt
read~211.txt

c:\>dir /2
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\*.*
AUDI~7KF     <DIR>      3-07-92  14:05   AUDI~812     <DIR>      3-07-92  14:05
PROJ~J0N     <DIR>      3-07-92  14:05   WINDOWS      <DIR>      3-07-92  14:05
cafÉ~yts txt        0   3-07-92  14:05   long~vsq txt        0   3-07-92  14:05
notes    txt        1   3-07-92  14:05   readme   txt        1   3-07-92  14:05
read~211 txt        1   3-07-92  14:05
            3 bytes in 9 File(s)     12,288 bytes allocated
<free> bytes free

c:\>

◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== a setting other than yes leaves it off
@file windows/WIN.INI [velbrin]\nlongnames=no\n
--- keys
dir *.txt
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>dir *.txt
 Volume in Drive C is unlabeled    Serial number is XXXX:XXXX
 Directory of c:\*.txt
cafÉ~yts txt        0  [...A]   3-07-92  14:05
long~vsq txt        0  [...A]   3-07-92  14:05
notes    txt        1  [...A]   3-07-92  14:05
readme   txt        1  [...A]   3-07-92  14:05
read~211 txt        1  [...A]   3-07-92  14:05
            3 bytes in 5 File(s)     12,288 bytes allocated
<free> bytes free

c:\>




















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
