@rows console

=== files the host cannot run are reported on the console, and no window opens
@file noexec.exe #!/bin/sh\necho never\n
@exec orphan.exe #!/nonexistent/interpreter\necho never\n
@exec foreign.exe \x7fELF\x02\x01\x01\x00\x00\x00\x00\x00
@mkdir folder.exe
@file notes.bat echo never\n
--- keys
noexec
orphan
foreign
folder.exe
notes
nosuch
echo %lastexec%
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>noexec
Access Denied 'noexec.exe'

c:\>orphan
Invalid Command Name 'orphan.exe'

c:\>foreign
Invalid Command Name 'foreign.exe'

c:\>folder.exe
Invalid Command Name 'folder.exe'

c:\>notes
Access Denied 'notes.bat'

c:\>nosuch
Unknown Command 'nosuch'

c:\>echo %lastexec%
%lastexec%

c:\>
<FF>
