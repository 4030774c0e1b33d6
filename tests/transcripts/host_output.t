# What a program wrote on its normal screen joins the console's scroll-back
# when its window goes after it ended; CloseOnExit closes the window of a
# program that ended with status 0 at once.
@termprog tp
@rows console

=== the normal screen joins the console; what a full-screen program showed on the alternate screen does not
--- keys
tp say:one say:two
{wait}{esc}tp say:before alt say:on-the-full-screen normal say:after
{wait}{esc}tp say:left-behind alt say:only-on-the-full-screen
{wait}{esc}echo done
--- expect
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>tp say:one say:two
Launch Successful - tp say:one say:two, TaskID 1070

one
two

c:\>tp say:before alt say:on-the-full-screen normal say:after
Launch Successful - tp say:before alt say:on-the-full-screen normal say:after, T
askID 1072

before
after

c:\>tp say:left-behind alt say:only-on-the-full-screen
Launch Successful - tp say:left-behind alt say:only-on-the-full-screen, TaskID 1
074

left-behind

c:\>echo done
done

c:\>
<FF>

=== a window that goes while a line is being typed: the text comes above the prompt and the line typed so far
--- keys
tp line
{wait:LINE>}{alt+tab}echo par{alt+tab}x
{wait}{esc}tial
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>tp line
Launch Successful - tp line, TaskID 1070

LINE>x
GOT:x

c:\>echo partial
partial

c:\>
<FF>

=== CloseOnExit=yes closes the window of a program that ends with status 0, and its text joins the console; any other status keeps the window
@file windows/win.ini [Velbrin]\nCloseOnExit=yes\n
--- keys
tp say:quick
{wait:}echo next
tp say:failing exit:2
{wait}{snap}{esc}echo after
--- expect
Velb┌───────────────────────────────────────────────────────────────────────┐
Comm│[-]                     tp say:failing exit:2                       ▼▲ │
    │failing                                                                │
Pres│                                                                       │
    │[The program ended with status 2. Press a key to close this window.]   │
c:\>│                                                                       │
Laun│                                                                       │
    │                                                                       │
quic│                                                                       │
    │                                                                       │
c:\>│                                                                       │
next│                                                                       │
    │                                                                       │
c:\>│                                                                       │
Laun│                                                                       │
    │                                                                       │
c:\>│                                                                       │
    │                                                                       │
    │                                                                       │
    │                                                                       │
    │                                                                       │
    │                                                                       │
    │                                                                       │
    └───────────────────────────────────────────────────────────────────────┘
<FF>
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>tp say:quick
Launch Successful - tp say:quick, TaskID 1070

quick

c:\>echo next
next

c:\>tp say:failing exit:2
Launch Successful - tp say:failing exit:2, TaskID 1072

failing

c:\>echo after
after

c:\>
<FF>

=== CloseOnExit in a program-information file
@file quick.pif [program]\ncommand=tp say:from-the-pif\nCloseOnExit=yes\n
--- keys
quick
{wait:}echo next
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>quick
Launch Successful - quick.pif, TaskID 1070

from-the-pif

c:\>echo next
next

c:\>
<FF>
