# WIN.INI writes that cannot happen are reported as such ("Access Denied
# 'win.ini'", status 90) and leave what is there as it was; line ends of any
# kind read as line ends; a cut-off rewrite leaves nothing behind.
@rows console

=== a read-only WIN.INI is not replaced, also by root
@file windows/WIN.INI [Extensions]\ntxt=notepad ^.txt\n
@readonly windows/WIN.INI
@has windows/WIN.INI [Extensions]\ntxt=notepad ^.txt\n
@absent windows/.WIN.INI.tmp
--- keys
assoc txt
y
assoc zzz notepad
assoc list
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>assoc txt
txt is associated as 'notepad ^.txt'. Delete(Y/N)?:
Access Denied 'win.ini'

c:\>

c:\>assoc zzz notepad
Access Denied 'win.ini'

c:\>assoc list
txt=notepad ^.txt

c:\>
<FF>

=== a read-only Windows directory
@unprivileged
@chmod windows 555
@absent windows/WIN.INI
--- keys
assoc txt notepad
assoc list
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>assoc txt notepad
Access Denied 'win.ini'

c:\>assoc list

c:\>
<FF>

=== a read-only WIN.INI, written by its unprivileged owner
@unprivileged
@file windows/WIN.INI [Extensions]\ntxt=notepad ^.txt\n
@chmod windows/WIN.INI 444
@has windows/WIN.INI [Extensions]\ntxt=notepad ^.txt\n
@absent windows/.WIN.INI.tmp
--- keys
assoc txt write
y
assoc list
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>assoc txt write
txt is associated as 'notepad ^.txt'Change?(Y/N):
Access Denied 'win.ini'

c:\>

c:\>assoc list
txt=notepad ^.txt

c:\>
<FF>

=== a directory in WIN.INI's place
@mkdir windows/WIN.INI
@exists windows/WIN.INI
@absent windows/.WIN.INI.tmp
--- keys
assoc txt notepad
assoc zzz
assoc list
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>assoc txt notepad
Access Denied 'win.ini'

c:\>assoc zzz
Access Denied 'win.ini'

c:\>assoc list

c:\>
<FF>

=== a FIFO in WIN.INI's place never blocks
@fifo windows/WIN.INI
@exists windows/WIN.INI
@absent windows/.WIN.INI.tmp
--- keys
assoc txt notepad
assoc zzz
assoc list
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>assoc txt notepad
Access Denied 'win.ini'

c:\>assoc zzz
Access Denied 'win.ini'

c:\>assoc list

c:\>
<FF>

=== CR, LF and CR LF all end lines, and a rewrite keeps them
@file windows/WIN.INI [windows]\rload=\r\n[Extensions]\rtxt=notepad ^.txt\ndoc=write ^.doc\r\n
@has windows/WIN.INI [windows]\rload=\r\n[Extensions]\rtxt=notepad ^.txt\ndoc=write ^.doc\r\nbat=edit ^.bat\r
@absent windows/.WIN.INI.tmp
--- keys
assoc list
assoc bat edit
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>assoc list
txt=notepad ^.txt
doc=write ^.doc

c:\>assoc bat edit
Added 'bat=edit ^.bat'

c:\>
<FF>

=== what a cut-off rewrite left is cleared by the next one
@file windows/.WIN.INI.tmp [Extensions]\ntxt=half a
@has windows/WIN.INI [Extensions]\ntxt=notepad ^.txt\n
@absent windows/.WIN.INI.tmp
--- keys
assoc txt notepad
assoc list
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>assoc txt notepad
Added 'txt=notepad ^.txt'

c:\>assoc list
txt=notepad ^.txt

c:\>
<FF>
