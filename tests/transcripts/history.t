# The history command: the dialog, list, load and clear.

=== the dialog lists the newest line first and puts the chosen one into the prompt
--- keys
echo one
echo two
history
{snap}{down}{enter}
history list
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help
        ╔═══════════════════════════════════════════╗
c:\>echo║[-]            Velbrin History             ║
one     ║Select a Command:           OK     Cancel  ║
        ║                                           ║
c:\>echo║history                                    ║
two     ║echo two                                   ║
        ║echo one                                   ║
c:\>hist║                                           ║
        ║                                           ║
c:\>    ║                                           ║
        ║                                           ║
        ║                                           ║
        ║                                           ║
        ║                                           ║
        ║                                           ║
        ║                                           ║
        ║                                           ║
        ║                                           ║
        ╚═══════════════════════════════════════════╝




◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo one
one

c:\>echo two
two

c:\>history

c:\>echo two
two

c:\>history list
echo one
echo two
history
history list

c:\>




◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== load adds a file's lines; clear starts afresh
@file lines.txt dir /w\r\n\r\ncd\r\necho loaded\r\n
--- keys
history load lines.txt
history load missing.txt
history list
history clear
history list
history bogus
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>history load lines.txt

c:\>history load missing.txt
File not Found 'missing.txt'

c:\>history list
history load lines.txt
dir /w
cd
echo loaded
history load missing.txt
history list

c:\>history clear

c:\>history list
history list

c:\>history bogus
USAGE: History [LIST|LOAD <filename>]

c:\>
◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
