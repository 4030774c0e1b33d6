# Every way back from an icon: whatever is active, the keys and the mouse
# restore a window, and the console minimised is no trap.
@screen 82x12

=== the console minimised from its system menu comes back with Alt+Tab
--- keys
{alt+space}n{snap}{alt+tab}echo back
--- expect











■ Velbrin
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
c:\>echo back
back

c:\>





◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== the console minimised comes back with Alt+Esc
--- keys
{alt+space}n{alt+esc}echo back
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
c:\>echo back
back

c:\>





◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== the console minimised: Alt+Space on the active icon opens its system menu, whose Restore brings it back
--- keys
{alt+space}n{alt+space}{snap}recho back
--- expect
┌─────────────────────────┐
│ Restore                 │
│ Move                    │
│ Size                    │
│ Minimize                │
│ Maximize                │
├─────────────────────────┤
│ Close            Alt+F4 │
├─────────────────────────┤
│ Switch To...   Ctrl+Esc │
└─────────────────────────┘
■ Velbrin
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
c:\>echo back
back

c:\>





◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== the console minimised: Enter on the selected icon restores it; other keys are not typed into it
--- keys
{alt+space}nxyz{enter}echo back
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
c:\>echo back
back

c:\>





◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== the console minimised: a double click on the icon restores it
--- keys
{alt+space}n{click:3,12}{click:3,12}echo back
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
c:\>echo back
back

c:\>





◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== minimize velbrin leaves the icon active; Alt+Tab brings the console back
--- keys
minimize velbrin
{snap}{alt+tab}echo back
--- expect











■ Velbrin
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
c:\>echo back
back

c:\>





◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== the console minimised: Alt+F4 on the active icon ends the program
--- keys
{alt+space}n{alt+f4}
--- expect











■ Velbrin
<FF>
