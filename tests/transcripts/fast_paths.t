# The faster paths see what the slower ones saw.

=== goto reads the batch file again from its start: lines it wrote to itself count
@file grow.vlb @echo off\r\necho :added>> grow.vlb\r\necho echo reached the added label>> grow.vlb\r\ngoto added\r\necho never\r\n
--- keys
grow
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>grow
reached the added label

c:\>


















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
