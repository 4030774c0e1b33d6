# Host names pass through the DOS view whole: a copy or move that keeps a
# file's DOS name keeps its host name (long form, case, device-like and
# non-ASCII names alike), and a long name typed that is an entry's host name
# finds that entry before the 8.3 cut is tried.
@rows console
@screen 82x50

=== copy to a directory, *.* or the same name keeps each host name
@mkdir w
@mkdir out
@mkdir out/same
@drive D: out
@file w/Long\x20File\x20Name.txt long
@file w/con.txt console
@file w/IMG_0001.JPG image
@file w/Café\x20Menu.TXT menu
@file w/中文.txt chinese
@file w/Notes.Txt notes
@file w/Read\x20Me\x20First read
@has out/Long\x20File\x20Name.txt long
@has out/con.txt console
@has out/IMG_0001.JPG image
@has out/Café\x20Menu.TXT menu
@has out/中文.txt chinese
@has out/Notes.Txt notes
@has out/same/Long\x20File\x20Name.txt long
@has out/same/Notes.Txt notes
@has out/same/Read\x20Me\x20First read
@absent out/notes.txt
@absent out/long~ahr.txt
--- keys
cd w
dir /b
copy *.* d:\
dir /b d:\
copy long~ahr.txt d:\same\*.*
copy notes.txt d:\same\NOTES.TXT
copy read~*.* d:\same\*
dir /b d:\same
--- expect
c:\w>dir /b
cafÉ~5za.txt
con~zjd.txt
img_0001.jpg
long~ahr.txt
notes.txt
read~5wz
__~fp3.txt

c:\w>copy *.* d:\
Copying c:\w\cafÉ~5za.txt => d:\cafÉ~5za.txt
Copying c:\w\con~zjd.txt => d:\con~zjd.txt
Copying c:\w\img_0001.jpg => d:\img_0001.jpg
Copying c:\w\long~ahr.txt => d:\long~ahr.txt
Copying c:\w\notes.txt => d:\notes.txt
Copying c:\w\read~5wz => d:\read~5wz
Copying c:\w\__~fp3.txt => d:\__~fp3.txt
     7 file(s) copied

c:\w>dir /b d:\
SAME
cafÉ~5za.txt
con~zjd.txt
img_0001.jpg
long~ahr.txt
notes.txt
read~5wz
__~fp3.txt

c:\w>copy long~ahr.txt d:\same\*.*
Copying c:\w\long~ahr.txt => d:\same\long~ahr.txt
     1 file(s) copied

c:\w>copy notes.txt d:\same\NOTES.TXT
Copying c:\w\notes.txt => d:\same\notes.txt
     1 file(s) copied

c:\w>copy read~*.* d:\same\*
Copying c:\w\read~5wz => d:\same\read~5wz.
     1 file(s) copied

c:\w>dir /b d:\same
long~ahr.txt
notes.txt
read~5wz

c:\w>
<FF>

=== a destination of another name is made lower case, as before
@mkdir w
@mkdir out
@drive D: out
@file w/Long\x20File\x20Name.txt long
@file w/Notes.Txt notes
@has out/long~ahr.bak long
@has out/notes.bak notes
@has out/other.txt notes
@has out/x.txt long
@absent out/Notes.bak
--- keys
cd w
copy *.txt d:\*.bak
copy notes.txt d:\other.txt
copy long~ahr.txt d:\x.txt
dir /b d:\
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd w

c:\w>copy *.txt d:\*.bak
Copying c:\w\long~ahr.txt => d:\long~ahr.bak
Copying c:\w\notes.txt => d:\notes.bak
     2 file(s) copied

c:\w>copy notes.txt d:\other.txt
Copying c:\w\notes.txt => d:\other.txt
     1 file(s) copied

c:\w>copy long~ahr.txt d:\x.txt
Copying c:\w\long~ahr.txt => d:\x.txt
     1 file(s) copied

c:\w>dir /b d:\
long~ahr.bak
notes.bak
other.txt
x.txt

c:\w>
<FF>

=== an existing destination is overwritten under its own host name
@mkdir w
@mkdir out
@drive D: out
@file w/IMG_0001.JPG new
@file out/img_0001.jpg old
@has out/img_0001.jpg new
@absent out/IMG_0001.JPG
--- keys
copy w\img_0001.jpg d:\
dir /b d:\
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>copy w\img_0001.jpg d:\
Copying c:\w\img_0001.jpg => d:\img_0001.jpg
     1 file(s) copied

c:\>dir /b d:\
img_0001.jpg

c:\>
<FF>

=== a host name that would show there by another DOS name is not kept
@mkdir w
@mkdir out
@drive D: out
@file w/README.TXT upper
@file w/readme.txt lower
@has out/read~211.txt lower
@absent out/readme.txt
--- keys
cd w
dir /b
copy read~211.txt d:\
dir /b d:\
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd w

c:\w>dir /b
readme.txt
read~211.txt

c:\w>copy read~211.txt d:\
Copying c:\w\read~211.txt => d:\read~211.txt
     1 file(s) copied

c:\w>dir /b d:\
read~211.txt

c:\w>
<FF>

=== move within a drive and to another keeps each host name
@mkdir w
@mkdir w/dest
@mkdir out
@drive D: out
@file w/Long\x20Report\x20Final.docx report
@file w/README.md readme
@file w/prn.log printer
@file w/naïve.TXT naive
@has w/dest/Long\x20Report\x20Final.docx report
@has out/README.md readme
@has out/prn.log printer
@has out/naïve.TXT naive
@absent w/Long\x20Report\x20Final.docx
@absent w/README.md
--- keys
cd w
dir /b
move long~qx5.doc dest
dir /b dest
move *.* d:\
dir /b d:\
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd w

c:\w>dir /b
DEST
long~qx5.doc
naïve.txt
prn~aef.log
readme.md

c:\w>move long~qx5.doc dest
Moving c:\w\long~qx5.doc => c:\w\dest\long~qx5.doc
     1 file(s) moved

c:\w>dir /b dest
long~qx5.doc

c:\w>move *.* d:\
Moving c:\w\naïve.txt => d:\naïve.txt
Moving c:\w\prn~aef.log => d:\prn~aef.log
Moving c:\w\readme.md => d:\readme.md
     3 file(s) moved

c:\w>dir /b d:\
naïve.txt
prn~aef.log
readme.md

c:\w>
<FF>

=== a move to another name makes that name
@mkdir w
@file w/Long\x20Report\x20Final.docx report
@has w/final.doc report
@absent w/Long\x20Report\x20Final.docx
--- keys
cd w
move long~qx5.doc final.doc
dir /b
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd w

c:\w>move long~qx5.doc final.doc
Moving c:\w\long~qx5.doc => c:\w\final.doc
     1 file(s) moved

c:\w>dir /b
final.doc

c:\w>
<FF>

=== a long name typed finds its file or directory, case aside
@mkdir Documents
@mkdir Project\x20Docs
@file Documents/Meeting\x20notes.txt minutes
@file Documents/Café\x20Menu.TXT soup
@file Project\x20Docs/plan.txt plan
@file report-2024.txt figures
@file con.backup saved
@file con.txt console
@mkdir out
@drive D: out
@has out/report-2024.txt figures
--- keys
type con.backup
type con.txt
cd Documents
type "Meeting notes.txt"
type `meeting NOTES.TXT`
type "café menu.txt"
cd ..
type "project docs\plan.txt"
cd "Project Docs"
cd \
copy report-2024.txt d:\
dir /b d:\
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>type con.backup
saved

c:\>type con.txt
File not Found 'con.txt'

c:\>cd Documents

c:\docu~dq5>type "Meeting notes.txt"
minutes

c:\docu~dq5>type `meeting NOTES.TXT`
minutes

c:\docu~dq5>type "café menu.txt"
soup

c:\docu~dq5>cd ..

c:\>type "project docs\plan.txt"
plan

c:\>cd "Project Docs"

c:\proj~j0n>cd \

c:\>copy report-2024.txt d:\
Copying c:\repo~tmg.txt => d:\repo~tmg.txt
     1 file(s) copied

c:\>dir /b d:\
repo~tmg.txt

c:\>
<FF>

=== where no host name matches, the 8.3 cut applies as before
@file file1 one
@file 12345678.BAT echo on
@file Meeting\x20notes.txt minutes
@has dummy.fil one
--- keys
copy file1 dummy.file
type 12345678AAAAABBBB.BAT
type "Meeting*"
type "Meeting notes"
dir /b
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>copy file1 dummy.file
Copying c:\file1 => c:\dummy.fil
     1 file(s) copied

c:\>type 12345678AAAAABBBB.BAT
echo on

c:\>type "Meeting*"
File not Found '"Meeting*"'

c:\>type "Meeting notes"
File not Found '"Meeting notes"'

c:\>dir /b
WINDOWS
12345678.bat
dummy.fil
file1
meet~cvx.txt

c:\>
<FF>

=== quotes group a name and take nothing from del's question
@mkdir Project\x20Docs
@file Project\x20Docs/a.txt a
@file Project\x20Docs/b.doc b
@file Meeting\x20notes.txt minutes
@has Project\x20Docs/a.txt a
@has Project\x20Docs/b.doc b
@absent Meeting\x20notes.txt
--- keys
dir /b "Project Docs\*.txt"
del "*.*"
n
del "Project Docs\*.*"
n
del "Project Docs"
n
del "Meeting notes.txt"
dir /b
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>dir /b "Project Docs\*.txt"
a.txt

c:\>del "*.*"
All files will be deleted!  Are you sure (Y/N)?:

c:\>

c:\>del "Project Docs\*.*"
All files will be deleted!  Are you sure (Y/N)?:

c:\>

c:\>del "Project Docs"
All files will be deleted!  Are you sure (Y/N)?:

c:\>

c:\>del "Meeting notes.txt"
Deleting c:\meet~cvx.txt
     1 file(s) deleted

c:\>dir /b
PROJ~J0N
WINDOWS

c:\>
<FF>

=== the limits apply to the long name's DOS form
@mkdir A\x20rather\x20long\x20directory\x20name\x20one/Another\x20long\x20directory\x20name
@file A\x20rather\x20long\x20directory\x20name\x20one/Another\x20long\x20directory\x20name/notes.txt deep
--- keys
type "a rather long directory name one\another long directory name\notes.txt"
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>type "a rather long directory name one\another long directory name\notes.txt
"
deep

c:\>
<FF>

=== findfile with LongNames=yes shows host names beside DOS names
@file windows/WIN.INI [Velbrin]\nLongNames=yes\n
@mkdir Project\x20Docs
@file Project\x20Docs/Meeting\x20notes.txt minutes
@file Project\x20Docs/notes.txt short
@touchall 1992-03-07T14:05
--- keys
findfile *.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>findfile *.txt
c:\proj~j0n\*.txt
   meet~cvx txt        7   3-07-92  14:05  Meeting notes.txt
   notes    txt        5   3-07-92  14:05

c:\>
<FF>
