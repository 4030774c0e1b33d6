# The mouse on a window's caption and frame: the caption's boxes do what they
# show, a drag on the caption moves the window and one on a sizing frame sizes
# it (an outline follows the drag; the release puts the window there).
@screen 82x16

=== the minimise box makes an icon; the restore box of a maximised window restores it, the maximise box maximises it again
--- keys
{click:79,1}{snap}{enter}{click:80,1}{snap}{click:63,2}{snap}
--- expect















■ Velbrin
<FF>
┌───────────────────────────────────────────────────────────────┐
│[-]                        Velbrin                          ▼▲ │
│ File  Edit  Commands  Execute                            Help │
│c:\>                                                          ▲│
│                                                              █│
│                                                              ░│
│                                                              ▼│
│◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░► │
└───────────────────────────────────────────────────────────────┘
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
c:\>












◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
c:\>

c:\>










◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== the system-menu box opens the system menu
--- keys
{click:2,1}{snap}{esc}
--- expect
[-]                                 Velbrin                                   ▼↕
┌─────────────────────────┐ute                                              Help
│ Restore                 │
│ Move                    │Microsoft Windows
│ Size                    │
│ Minimize                │r help
│ Maximize                │
├─────────────────────────┤
│ Close            Alt+F4 │
├─────────────────────────┤
│ Switch To...   Ctrl+Esc │
└─────────────────────────┘



◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>

c:\>





◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== a drag on the caption moves the window; a double click on the caption maximises it
--- keys
{click:80,1}{press:20,2}{move:25,4}{snap}{release:25,4}{snap}{click:30,4}{click:30,4}{snap}
--- expect
┌───────────────────────────────────────────────────────────────┐
│[-]                        Velbrin                          ▼▲ │
│ Fil▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
│    ▒                                                         ▲│     ▒
│Pres▒ F1 or enter 'HELP' for help                             █│     ▒
│    ▒                                                         ░│     ▒
│c:\>▒                                                         ▼│     ▒
│◄█░░▒░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░► │     ▒
└────▒──────────────────────────────────────────────────────────┘     ▒
     ▒                                                                ▒
     ▒                                                                ▒
     ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
<FF>


     ┌───────────────────────────────────────────────────────────────┐
     │[-]                        Velbrin                          ▼▲ │
     │ File  Edit  Commands  Execute                            Help │
     │                                                              ▲│
     │Press F1 or enter 'HELP' for help                             █│
     │                                                              ░│
     │c:\>                                                          ▼│
     │◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░► │
     └───────────────────────────────────────────────────────────────┘
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help

Press F1 or enter 'HELP' for help

c:\>









◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help

Press F1 or enter 'HELP' for help

c:\>

c:\>







◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== a drag on the right frame sizes the width, on the bottom-right corner both; the smallest size stops it
--- keys
{click:80,1}{press:65,6}{move:55,6}{release:55,6}{snap}{press:55,9}{move:60,11}{release:60,11}{snap}{press:60,11}{move:2,2}{release:2,2}{snap}
--- expect
┌─────────────────────────────────────────────────────┐
│[-]                   Velbrin                     ▼▲ │
│ File  Edit  Commands  Execute                  Help │
│                                                    ▲│
│Press F1 or enter 'HELP' for help                   █│
│                                                    ░│
│c:\>                                                ▼│
│◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░► │
└─────────────────────────────────────────────────────┘
<FF>
┌──────────────────────────────────────────────────────────┐
│[-]                      Velbrin                       ▼▲ │
│ File  Edit  Commands  Execute                       Help │
│                                                         ▲│
│Press F1 or enter 'HELP' for help                        █│
│                                                         ░│
│c:\>                                                     ░│
│                                                         ░│
│                                                         ▼│
│◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░► │
└──────────────────────────────────────────────────────────┘
<FF>
┌─────────────────┐
│[-] Velbrin   ▼▲ │
│ File  Edit  Comm│
│Press F1 or ente▲│
│                █│
│c:\>            ▼│
│◄█░░░░░░░░░░░░░► │
└─────────────────┘
<FF>
┌─────────────────┐
│[-] Velbrin   ▼▲ │
│ File  Edit  Comm│
│c:\>            ▲│
│                █│
│c:\>            ▼│
│◄█░░░░░░░░░░░░░► │
└─────────────────┘
<FF>

=== a maximised window's caption does not move
--- keys
{press:20,1}{move:25,4}{release:25,4}{snap}
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>







◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>

c:\>





◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
