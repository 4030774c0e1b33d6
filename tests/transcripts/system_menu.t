@termprog tp

=== Alt+Space x maximises a program's window: the program gets SIGWINCH and the new size; Restore gives the old one back
--- keys
tp size winch winch
{wait:WINCH>}{alt+space}r{snap}x{wait:SIZE:82x29}{alt+space}{snap}r{wait}{snap}
--- expect
[-]                                 Velbrin                                   ▼↕
 F┌───────────────────────────────────────────────────────────────────────┐ Help
Ve│[-]                      tp size winch winch                        ▼▲ │
Co┌─────────────────────────┐                                             │
  │ Restore                 │                                             │
Pr│ Move                    │                                             │
  │ Size                    │                                             │
c:│ Minimize                │                                             │
La│ Maximize                │                                             │
  ├─────────────────────────┤                                             │
c:│ Close            Alt+F4 │                                             │
  ├─────────────────────────┤                                             │
  │ Copy                    │                                             │
  ├─────────────────────────┤                                             │
  │ Switch To...   Ctrl+Esc │                                             │
  └─────────────────────────┘                                             │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  └───────────────────────────────────────────────────────────────────────┘




◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                            tp size winch winch                             ▼
┌─────────────────────────┐
│ Restore                 │
│ Move                    │
│ Size                    │
│ Minimize                │
│ Maximize                │
├─────────────────────────┤
│ Close            Alt+F4 │
├─────────────────────────┤
│ Copy                    │
├─────────────────────────┤
│ Switch To...   Ctrl+Esc │
└─────────────────────────┘
<FF>
[-]                                 Velbrin                                   ▼↕
 F┌───────────────────────────────────────────────────────────────────────┐ Help
Ve│[-]                      tp size winch winch                        ▼▲ │
Co│SIZE:71x21                                                             │
  │WINCH>                                                                 │
Pr│SIZE:82x29                                                             │
  │WINCH>                                                                 │
c:│SIZE:71x21                                                             │
La│                                                                       │
  │[The program ended with status 0. Press a key to close this window.]   │
c:│                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  │                                                                       │
  └───────────────────────────────────────────────────────────────────────┘




◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>tp size winch winch
Launch Successful - tp size winch winch, TaskID 1070

SIZE:71x21
WINCH>
SIZE:82x29
WINCH>
SIZE:71x21

c:\>












◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== the console's system menu: Size and Maximize are greyed while it is maximised, Restore gives it a frame, Size then arrows and Enter resize it, Esc leaves it
--- keys
{alt+space}s{snap}r{alt+space}{snap}s{right}{right}{right}{down}{up}{snap}{return}{snap}{alt+space}m{left}{snap}{esc}{snap}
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
┌───────────────────────────────────────────────────────────────┐
│[-]                        Velbrin                          ▼▲ │
┌─────────────────────────┐cute                            Help │
│ Restore                 │                                    ▲│
│ Move                    │ Microsoft Windows                  █│
│ Size                    │                                    ░│
│ Minimize                │or help                             ░│
│ Maximize                │                                    ░│
├─────────────────────────┤                                    ░│
│ Close            Alt+F4 │                                    ░│
├─────────────────────────┤                                    ░│
│ Switch To...   Ctrl+Esc │                                    ░│
└─────────────────────────┘                                    ░│
│                                                              ░│
│                                                              ░│
│                                                              ▼│
│◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░► │
└───────────────────────────────────────────────────────────────┘
<FF>
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
▒[-]                        Velbrin                          ▼▲ │  ▒
▒ File  Edit  Commands  Execute                            Help │  ▒
▒Velbrin Version 1.10                                          ▲│  ▒
▒Command Line Interface for Microsoft Windows                  █│  ▒
▒                                                              ░│  ▒
▒Press F1 or enter 'HELP' for help                             ░│  ▒
▒                                                              ░│  ▒
▒c:\>                                                          ░│  ▒
▒                                                              ░│  ▒
▒                                                              ░│  ▒
▒                                                              ░│  ▒
▒                                                              ░│  ▒
▒                                                              ░│  ▒
▒                                                              ░│  ▒
▒                                                              ▼│  ▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
└───────────────────────────────────────────────────────────────┘
<FF>
┌─────────────────────────────────────────────────────────────────┐
│[-]                         Velbrin                           ▼▲ │
│ File  Edit  Commands  Execute                              Help │
│Velbrin Version 1.10                                            ▲│
│Command Line Interface for Microsoft Windows                    █│
│                                                                ░│
│Press F1 or enter 'HELP' for help                               ░│
│                                                                ░│
│c:\>                                                            ░│
│                                                                ░│
│                                                                ░│
│                                                                ░│
│                                                                ░│
│                                                                ░│
│                                                                ▼│
│◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░► │
└─────────────────────────────────────────────────────────────────┘
<FF>
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
│[-]                         Velbrin                           ▼▲ ▒
│ File  Edit  Commands  Execute                              Help ▒
│Velbrin Version 1.10                                            ▲▒
│Command Line Interface for Microsoft Windows                    █▒
│                                                                ░▒
│Press F1 or enter 'HELP' for help                               ░▒
│                                                                ░▒
│c:\>                                                            ░▒
│                                                                ░▒
│                                                                ░▒
│                                                                ░▒
│                                                                ░▒
│                                                                ░▒
│                                                                ▼▒
│◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░► ▒
▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒
<FF>
┌─────────────────────────────────────────────────────────────────┐
│[-]                         Velbrin                           ▼▲ │
│ File  Edit  Commands  Execute                              Help │
│Velbrin Version 1.10                                            ▲│
│Command Line Interface for Microsoft Windows                    █│
│                                                                ░│
│Press F1 or enter 'HELP' for help                               ░│
│                                                                ░│
│c:\>                                                            ░│
│                                                                ░│
│                                                                ░│
│                                                                ░│
│                                                                ░│
│                                                                ░│
│                                                                ▼│
│◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░► │
└─────────────────────────────────────────────────────────────────┘
<FF>
┌─────────────────────────────────────────────────────────────────┐
│[-]                         Velbrin                           ▼▲ │
│ File  Edit  Commands  Execute                              Help │
│Velbrin Version 1.10                                            ▲│
│Command Line Interface for Microsoft Windows                    █│
│                                                                ░│
│Press F1 or enter 'HELP' for help                               ░│
│                                                                ░│
│c:\>                                                            ░│
│                                                                ░│
│c:\>                                                            ░│
│                                                                ░│
│                                                                ░│
│                                                                ░│
│                                                                ▼│
│◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░► │
└─────────────────────────────────────────────────────────────────┘
<FF>

=== Minimize from the system menu leaves an icon on the desktop; Alt+Tab restores it; Close hangs the program up
--- keys
{alt+space}r{alt+space}s{down}{down}{down}{down}{down}{down}{down}{down}{down}{return}tp hold
{wait:HOLD>}{alt+space}n{snap}{alt+tab}{wait:HOLD>}{snap}{alt+space}c{snap}
--- expect
┌───────────────────────────────────────────────────────────────┐
│[-]                        Velbrin                          ▼▲ │
│ File  Edit  Commands  Execute                            Help │
│Velbrin Version 1.10                                          ▲│
│Command Line Interface for Microsoft Windows                  █│
│                                                              ░│
│Press F1 or enter 'HELP' for help                             ░│
│                                                              ░│
│c:\>tp hold                                                   ░│
│Launch Successful - tp hold, TaskID 1074                      ░│
│                                                              ░│
│c:\>                                                          ░│
│                                                              ░│
│                                                              ░│
│                                                              ░│
│                                                              ░│
│                                                              ░│
│                                                              ░│
│                                                              ░│
│                                                              ░│
│                                                              ░│
│                                                              ░│
│                                                              ░│
│                                                              ▼│
│◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░► │
└───────────────────────────────────────────────────────────────┘



■ tp hold
<FF>
┌───────────────────────────────────────────────────────────────┐
│[┌───────────────────────────────────────────────────────────────────────┐
│ │[-]                            tp hold                              ▼▲ │
│V│HOLD>                                                                  │
│C│                                                                       │
│ │                                                                       │
│P│                                                                       │
│ │                                                                       │
│c│                                                                       │
│L│                                                                       │
│ │                                                                       │
│c│                                                                       │
│ │                                                                       │
│ │                                                                       │
│ │                                                                       │
│ │                                                                       │
│ │                                                                       │
│ │                                                                       │
│ │                                                                       │
│ │                                                                       │
│ │                                                                       │
│ │                                                                       │
│ │                                                                       │
│ │                                                                       │
│◄└───────────────────────────────────────────────────────────────────────┘
└───────────────────────────────────────────────────────────────┘
<FF>
┌───────────────────────────────────────────────────────────────┐
│[-]                        Velbrin                          ▼▲ │
│ File  Edit  Commands  Execute                            Help │
│Velbrin Version 1.10                                          ▲│
│Command Line Interface for Microsoft Windows                  █│
│                                                              ░│
│Press F1 or enter 'HELP' for help                             ░│
│                                                              ░│
│c:\>tp hold                                                   ░│
│Launch Successful - tp hold, TaskID 1074                      ░│
│                                                              ░│
│c:\>                                                          ░│
│                                                              ░│
│                                                              ░│
│                                                              ░│
│                                                              ░│
│                                                              ░│
│                                                              ░│
│                                                              ░│
│                                                              ░│
│                                                              ░│
│                                                              ░│
│                                                              ░│
│                                                              ▼│
│◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░► │
└───────────────────────────────────────────────────────────────┘
<FF>
┌───────────────────────────────────────────────────────────────┐
│[-]                        Velbrin                          ▼▲ │
│ File  Edit  Commands  Execute                            Help │
│Velbrin Version 1.10                                          ▲│
│Command Line Interface for Microsoft Windows                  █│
│                                                              ░│
│Press F1 or enter 'HELP' for help                             ░│
│                                                              ░│
│c:\>tp hold                                                   ░│
│Launch Successful - tp hold, TaskID 1074                      ░│
│                                                              ░│
│c:\>                                                          ░│
│                                                              ░│
│c:\>                                                          ░│
│                                                              ░│
│                                                              ░│
│                                                              ░│
│                                                              ░│
│                                                              ░│
│                                                              ░│
│                                                              ░│
│                                                              ░│
│                                                              ░│
│                                                              ▼│
│◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░► │
└───────────────────────────────────────────────────────────────┘
<FF>

=== Size: the first arrow picks the edge that moves, an arrow of the other axis adds a corner; Enter resizes and the program gets the size
@screen 60x20
--- keys
tp winch winch winch
{wait:WINCH>}{alt+space}s{right}{left}{left}{left}{left}{down}{up}{up}{up}{snap}{return}{wait:SIZE:48x10}{snap}{alt+space}s{up}{left}{left}{up}{snap}{return}{wait:SIZE:49x11}{snap}
--- expect
[-]                       Velbrin                        ▼↕
 F▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒───┐elp
Ve▒[-]            tp winch winch winch             ▒▼▲ │
Co▒WINCH>                                          ▒   │
  ▒                                                ▒   │
Pr▒                                                ▒   │
  ▒                                                ▒   │
c:▒                                                ▒   │
La▒                                                ▒   │
  ▒                                                ▒   │
c:▒                                                ▒   │
  ▒                                                ▒   │
  ▒                                                ▒   │
  ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒   │
  │                                                    │
  │                                                    │
  └────────────────────────────────────────────────────┘


◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                       Velbrin                        ▼↕
 F┌────────────────────────────────────────────────┐   Help
Ve│[-]          tp winch winch winch            ▼▲ │
Co│WINCH>                                          │
  │SIZE:48x10                                      │
Pr│WINCH>                                          │
  │                                                │
c:│                                                │
La│                                                │0
  │                                                │
c:│                                                │
  │                                                │
  │                                                │
  └────────────────────────────────────────────────┘





◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒     ▼↕
 ▒┌────────────────────────────────────────────────▒   Help
V▒│[-]          tp winch winch winch            ▼▲ ▒
C▒│WINCH>                                          ▒
 ▒│SIZE:48x10                                      ▒
P▒│WINCH>                                          ▒
 ▒│                                                ▒
c▒│                                                ▒
L▒│                                                ▒0
 ▒│                                                ▒
c▒│                                                ▒
 ▒│                                                ▒
 ▒│                                                ▒
 ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒





◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[┌─────────────────────────────────────────────────┐     ▼↕
 │[-]           tp winch winch winch            ▼▲ │   Help
V│WINCH>                                           │
C│SIZE:48x10                                       │
 │WINCH>                                           │
P│SIZE:49x11                                       │
 │WINCH>                                           │
c│                                                 │
L│                                                 │0
 │                                                 │
c│                                                 │
 │                                                 │
 │                                                 │
 └─────────────────────────────────────────────────┘





◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                       Velbrin                        ▼↕
 File  Edit  Commands  Execute                         Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>tp winch winch winch
Launch Successful - tp winch winch winch, TaskID 1070

c:\>








◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== Size stops at the smallest the window may be; Esc leaves the window as it was
@screen 60x20
--- keys
tp winch
{wait:WINCH>}{alt+space}s{left}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{right}{up}{down}{down}{down}{down}{down}{down}{down}{down}{down}{down}{down}{down}{down}{down}{down}{down}{down}{down}{down}{down}{snap}{esc}{snap}
--- expect
[-]                       Velbrin                        ▼↕
 F┌────────────────────────────────────────────────────┐elp
Ve│[-]                  tp winch                    ▼▲ │
Co│WINCH>                                              │
  │                                                    │
Pr│                                                    │
  │                                                    │
c:│                                                    │
La│                                                    │
  │                                                    │
c:│                                                    │
  │                                                    │
  │                                                    │
  │                                                    │
  │                                         ▒▒▒▒▒▒▒▒▒▒▒▒
  │                                         ▒          ▒
  └─────────────────────────────────────────▒▒▒▒▒▒▒▒▒▒▒▒


◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                       Velbrin                        ▼↕
 F┌────────────────────────────────────────────────────┐elp
Ve│[-]                  tp winch                    ▼▲ │
Co│WINCH>                                              │
  │                                                    │
Pr│                                                    │
  │                                                    │
c:│                                                    │
La│                                                    │
  │                                                    │
c:│                                                    │
  │                                                    │
  │                                                    │
  │                                                    │
  │                                                    │
  │                                                    │
  └────────────────────────────────────────────────────┘


◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                       Velbrin                        ▼↕
 File  Edit  Commands  Execute                         Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>tp winch
Launch Successful - tp winch, TaskID 1070

c:\>








◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== Ctrl+Esc and Switch To open the task list on the window Alt+Tab would choose: Enter switches, Esc stays, End Task and Del close the one chosen
@screen 70x20
--- keys
tp title:First line
{wait:LINE>}{alt+tab}tp title:Second line
{wait:LINE>}{ctrl+esc}{snap}{esc}{snap}{ctrl+esc}{return}echo at the console
{alt+space}w{down}{alt+e}{ctrl+esc}{snap}{del}{ctrl+esc}{snap}{esc}exit
--- expect
[-]                            Velbrin                             ▼↕
 File  Edit  Commands  Execute                                   Help
Velb┌─────────────────────────────────────────────────────────────┐
Comm│[-]                        Second                         ▼▲ │
    │LINE>                                                        │
Pres│                                                             │
    │        ╔════════════════════════════════════════════╗       │
c:\>│        ║[-]                Task List                ║       │
Laun│        ║                                            ║       │
    │        ║  Second                                    ║       │
c:\>│        ║  Velbrin                                   ║       │
Laun│        ║  First                                     ║       │
    │        ║                                            ║       │
c:\>│        ║  [Switch To ]    End Task       Cancel     ║       │
    │        ║                                            ║       │
    │        ╚════════════════════════════════════════════╝       │
    │                                                             │
    └─────────────────────────────────────────────────────────────┘

◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                            Velbrin                             ▼↕
 File  Edit  Commands  Execute                                   Help
Velb┌─────────────────────────────────────────────────────────────┐
Comm│[-]                        Second                         ▼▲ │
    │LINE>                                                        │
Pres│                                                             │
    │                                                             │
c:\>│                                                             │
Laun│                                                             │
    │                                                             │
c:\>│                                                             │
Laun│                                                             │
    │                                                             │
c:\>│                                                             │
    │                                                             │
    │                                                             │
    │                                                             │
    └─────────────────────────────────────────────────────────────┘

◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                            Velbrin                             ▼↕
 File  Edit  Commands  Execute                                   Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help
             ╔════════════════════════════════════════════╗
c:\>tp title:║[-]                Task List                ║
Launch Succes║                                            ║
             ║  Velbrin                                   ║
c:\>tp title:║  Second                                    ║
Launch Succes║                                            ║
             ║                                            ║
c:\>echo at t║  [Switch To ]    End Task       Cancel     ║
at the consol║                                            ║
             ╚════════════════════════════════════════════╝
c:\>


◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                            Velbrin                             ▼↕
 File  Edit  Commands  Execute                                   Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help
             ╔════════════════════════════════════════════╗
c:\>tp title:║[-]                Task List                ║
Launch Succes║                                            ║
             ║  Velbrin                                   ║
c:\>tp title:║                                            ║
Launch Succes║                                            ║
             ║                                            ║
c:\>echo at t║  [Switch To ]    End Task       Cancel     ║
at the consol║                                            ║
             ╚════════════════════════════════════════════╝
c:\>


◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                            Velbrin                             ▼↕
 File  Edit  Commands  Execute                                   Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>tp title:First line
Launch Successful - tp title:First line, TaskID 1070

c:\>tp title:Second line
Launch Successful - tp title:Second line, TaskID 1072

c:\>echo at the console
at the console

c:\>exit


◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
