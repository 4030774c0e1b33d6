# vol and ser: the volume label from SYSTEM.INI [drives] and the serial number.
@rows console

=== vol without a label, and for drives that do not exist
@mkdir ddrive
@args --drive=D:ddrive
--- keys
vol
vol c:
vol q:
vol x
vol 1:
vol
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>vol
Volume in Drive C: is

c:\>vol c:
Volume in Drive C: is

c:\>vol q:
Invalid Drive 'q:'

c:\>vol x
Invalid Drive 'x'

c:\>vol 1:
Invalid Drive '1:'

c:\>vol
Volume in Drive C: is

c:\>
<FF>

=== vol shows the label right-aligned in 11 characters
@mkdir ddrive
@mkdir edrive
@file windows/system.ini [drives]\nClabel=Velbrin\nD=ddrive\nDlabel=longerlabel1\nE=edrive\nElabel=ABCDEFGH\n
--- keys
vol
vol d:
vol E:
vol e:\sub
d:
vol
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>vol
Volume in Drive C: is     VELBRIN

c:\>vol d:
Volume in Drive D: is LONGERLABEL

c:\>vol E:
Volume in Drive E: is    ABCDEFGH

c:\>vol e:\sub
Volume in Drive E: is    ABCDEFGH

c:\>d:

d:\>vol
Volume in Drive D: is LONGERLABEL

d:\>
<FF>

=== ser: no serial number for missing and not-ready drives
@args --drive=E:nowhere
@mask \S*/vltr-[^/ ]+/ => <scratch>/
--- keys
ser q:
ser e:
ser 1
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

Drive E: not ready: no directory <scratch>/nowhere

c:\>ser q:
No serial number found

c:\>ser e:
No serial number found

c:\>ser 1
No serial number found

c:\>
<FF>

=== ser names the current drive or the drive given
@screen 30x12
@mask (Drive C: is )[0-9A-F]$ => \1X
--- keys
ser
ser c
--- expect
Press F1 or enter 'HELP' for h

c:\>ser
Serial number in Drive C: is X

c:\>ser c
Serial number in Drive C: is X

c:\>
<FF>
