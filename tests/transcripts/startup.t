# Start-up: the banner, the version check, the start-up command, the ways out.

=== banner and ver
--- keys
ver
exit
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>ver
DOS Version 5.0
Windows Version 3.10
Velbrin Version 1.10

c:\>exit
















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== arguments run before the banner
@args echo hi there
--- keys
exit
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
hi there

Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>exit



















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== autoexec.vlb in the current directory runs at start
@file autoexec.vlb echo from autoexec\r\n
--- keys
exit
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
from autoexec

Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>exit



















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== the end of the key script closes the window
--- keys
ver
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>ver
DOS Version 5.0
Windows Version 3.10
Velbrin Version 1.10

c:\>
















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== a key script that ends in the middle of a line runs nothing of it
@noeol
--- keys
echo never{snap}
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo never





















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo never





















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== Alt+F4 ends the program
--- keys
echo bye
{alt+f4}
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo bye
bye

c:\>


















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== as the Windows shell, exit asks first; Cancel keeps the prompt
@file windows/system.ini [boot]\r\nshell=c:\\windows\\torvel.exe\r\n
--- keys
exit
{snap}{esc}ver
exit
{enter}
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>exit



                         ╔══════════════════════════════╗
                         ║[-]         Warning!          ║
                         ║                              ║
                         ║  Select OK to Exit Windows.  ║
                         ║                              ║
                         ║    [   OK   ]    Cancel      ║
                         ║                              ║
                         ╚══════════════════════════════╝










◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>exit

c:\>ver
DOS Version 5.0
Windows Version 3.10
Velbrin Version 1.10

c:\>exit














◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
