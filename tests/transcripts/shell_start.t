@termprog tp

=== as the shell, WIN.INI's run= programs start in normal windows and load= ones minimised
@file windows/system.ini [boot]\nshell=torvel.exe\n
@file windows/win.ini [windows]\nrun=first\nload=second, third\n
@file first.pif [program]\ncommand=tp say:run-entry line\n
@file second.pif [program]\ncommand=tp say:loaded hold\n
@file third.pif [program]\ncommand=tp hold\n
--- keys
{alt+space}n{wait:LINE>}{snap}typed
{wait}{snap}{esc}
--- expect
┌───────────────────────────────────────────────────────────────────────┐
│[-]                             first                               ▼▲ │
│run-entry                                                              │
│LINE>                                                                  │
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
│                                                                       │
│                                                                       │
│                                                                       │
│                                                                       │
│                                                                       │
│                                                                       │
└───────────────────────────────────────────────────────────────────────┘





■ second    ■ third     ■ Velbrin
<FF>
┌───────────────────────────────────────────────────────────────────────┐
│[-]                             first                               ▼▲ │
│run-entry                                                              │
│LINE>typed                                                             │
│GOT:typed                                                              │
│                                                                       │
│[The program ended with status 0. Press a key to close this window.]   │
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
│                                                                       │
│                                                                       │
│                                                                       │
└───────────────────────────────────────────────────────────────────────┘





■ second    ■ third     ■ Velbrin
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
c:\>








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

=== not the shell: run= and load= start nothing
@file windows/win.ini [windows]\nrun=first\nload=second\n
@file first.pif [program]\ncommand=tp say:run-entry line\n
@file second.pif [program]\ncommand=tp hold\n
--- keys
{alt+space}n{snap}{alt+tab}
--- expect





























■ Velbrin
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
c:\>

c:\>
























◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
