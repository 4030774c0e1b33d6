=== typing after a shorter candidate replaced a longer one runs only what the line shows
@file alphabetical.txt a
@file al.x b
--- keys
echo al{tab}{tab}{end}Z
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo al.xZ
al.xZ

c:\>


















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
