# A device name with a directory part is the device only when that directory
# exists on that drive; otherwise the name is not found.
@rows console
@screen 82x70

=== which names reach a device: the idiom "if not exist dir\nul md dir" makes the directory
@mkdir sub
@file f.txt text\r\n
@file t.vlb @if exist %1 echo %1 is a device\r\n@if not exist %1 echo %1 is not found\r\n
@exists newdir/f.txt
@absent sub/nul
@absent nodir
@absent windows/lpt1.spl
--- keys
t nul
t c:nul
t c:\nul
t sub\nul
t c:\sub\nul.txt
t sub\..\con
t newdir\nul
t f.txt\nul
t q:\nul
t sub\f.txt\aux
if not exist newdir\nul md newdir
copy f.txt newdir
t newdir\nul
echo hi > sub\nul
echo hi > nodir\nul
echo hi > nodir\prn
echo hi > f.txt\lpt1
type nodir\prn
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>t nul
nul is a device

c:\>t c:nul
c:nul is a device

c:\>t c:\nul
c:\nul is a device

c:\>t sub\nul
sub\nul is a device

c:\>t c:\sub\nul.txt
c:\sub\nul.txt is not found

c:\>t sub\..\con
sub\..\con is a device

c:\>t newdir\nul
newdir\nul is not found

c:\>t f.txt\nul
f.txt\nul is not found

c:\>t q:\nul
q:\nul is not found

c:\>t sub\f.txt\aux
sub\f.txt\aux is not found

c:\>if not exist newdir\nul md newdir

c:\>copy f.txt newdir
Copying c:\f.txt => c:\newdir\f.txt
     1 file(s) copied

c:\>t newdir\nul
newdir\nul is a device

c:\>echo hi > sub\nul

c:\>echo hi > nodir\nul
Access Denied 'c:\nodir\nul'

c:\>echo hi > nodir\prn
Access Denied 'c:\nodir\prn'

c:\>echo hi > f.txt\lpt1
Access Denied 'c:\f.txt\lpt1'

c:\>type nodir\prn
File not Found 'nodir\prn'

c:\>
<FF>
