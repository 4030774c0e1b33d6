# Who may write a file decides its read-only bit, and a copy's unfinished
# replacement is never part of a directory.
@rows console

=== a file of another user shows read-only and del refuses it, as rm would ask
@unprivileged
@file mine.txt mine
@file theirs.txt theirs
@file shared.txt shared
@owner theirs.txt 1
@owner shared.txt 1
@chmod theirs.txt 644
@chmod shared.txt 666
@has theirs.txt theirs
@absent shared.txt
@screen 82x50
--- keys
attrib *.txt
del theirs.txt
del shared.txt
copy mine.txt theirs.txt
attrib +r mine.txt
attrib -r mine.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>attrib *.txt
___A c:\mine.txt
___A c:\shared.txt
R__A c:\theirs.txt

c:\>del theirs.txt
Deleting c:\theirs.txt
Access Denied 'c:\theirs.txt'
     0 file(s) deleted

c:\>del shared.txt
Deleting c:\shared.txt
     1 file(s) deleted

c:\>copy mine.txt theirs.txt
Copying c:\mine.txt => c:\theirs.txt
Access Denied 'c:\theirs.txt'
     0 file(s) copied

c:\>attrib +r mine.txt
R__A c:\mine.txt

c:\>attrib -r mine.txt
___A c:\mine.txt

c:\>
<FF>

=== what a killed copy left is removed at the next listing and never shown
@file keep.txt kept
@file .vlnew.999999999.0 partial
@file sub/.vlnew.999999999.1 partial
@absent .vlnew.999999999.0
@exists sub/.vlnew.999999999.1
--- keys
dir /a /b
attrib *.*
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>dir /a /b
SUB
WINDOWS
keep.txt
keys~vmh

c:\>attrib *.*
___A c:\keep.txt
_H_A c:\keys~vmh

c:\>
<FF>
