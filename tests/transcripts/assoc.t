# assoc keeps extension associations in WIN.INI.
@rows console

=== add, list, change and delete
--- keys
assoc txt notepad
assoc list
assoc txt write
y
assoc txt
n
assoc txt
y
assoc list
--- expect
Press F1 or enter 'HELP' for help

c:\>assoc txt notepad
Added 'txt=notepad ^.txt'

c:\>assoc list
txt=notepad ^.txt

c:\>assoc txt write
txt is associated as 'notepad ^.txt'Change?(Y/N):
Added 'txt=write ^.txt'

c:\>

c:\>assoc txt
txt is associated as 'write ^.txt'. Delete(Y/N)?:
c:\>

c:\>assoc txt
txt is associated as 'write ^.txt'. Delete(Y/N)?:
Deleted 'txt'

c:\>

c:\>assoc list

c:\>
<FF>

=== a value that would break WIN.INI is refused
--- keys
assoc t=x notepad
assoc list
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>assoc t=x notepad
Invalid Parameter 't=x'

c:\>assoc list

c:\>
<FF>

=== a hand-edited WIN.INI with junk lines still reads
@has windows/win.ini ; comment\r\njunk line without equals\r\n[Extensions]\r\n\x01\x02 binary\r\n  doc = write ^.doc  \r\n[windows]\r\nload=\r\n
@file windows/win.ini ; comment\r\njunk line without equals\r\n[Extensions]\r\ntxt=notepad ^.txt\r\n\x01\x02 binary\r\n  doc = write ^.doc  \r\n[windows]\r\nload=\r\n
--- keys
assoc list
assoc txt
y
assoc list
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>assoc list
txt=notepad ^.txt
doc=write ^.doc

c:\>assoc txt
txt is associated as 'notepad ^.txt'. Delete(Y/N)?:
Deleted 'txt'

c:\>

c:\>assoc list
doc=write ^.doc

c:\>
<FF>
