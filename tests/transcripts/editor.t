# The line editor: typing, cursor keys, insert and overwrite, history, completion.

=== overwrite is the default; Insert switches to inserting
--- keys
echo abc{left}{left}X
echo abc{home}{right}{right}{right}{right}{right}{ins}Z
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo aXc
aXc

c:\>echo Zabc
Zabc

c:\>















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== Home, End, Delete, Backspace and Esc
--- keys
xecho one{home}{del}{end}{bs}e
echo gone{esc}echo kept
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo one
one

c:\>echo kept
kept

c:\>















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== Up and Down recall remembered lines by the typed prefix
--- keys
echo alpha
echo beta
ab
{up}{up}
{up}{down}{down}
ec{up}
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo alpha
alpha

c:\>echo beta
beta

c:\>ab
Unknown Command 'ab'

c:\>echo alpha
alpha

c:\>echo beta
beta

c:\>echo beta
beta

c:\>



◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== Tab completes file names, Shift+Tab goes back
@file alpha.txt a
@file alpine.doc b
@file .hidden c
--- keys
echo al{tab}
echo al{tab}{tab}
echo al{tab}{tab}{shift+tab}
echo al{tab}{tab}{tab}
echo .hid{tab}
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo alpine.doc
alpine.doc

c:\>echo alpha.txt
alpha.txt

c:\>echo alpine.doc
alpine.doc

c:\>echo alpha.txt
alpha.txt

c:\>echo .hid
.hid

c:\>






◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== a Commands menu item types its name over the line; an Execute item runs at once
@noeol
--- keys
dir *.{cmd:110} /x{home}{del}{ins}v{ins}{end}
{cmd:5008}
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>ver /x
DOS Version 5.0
Windows Version 3.10
Velbrin Version 1.10

c:\>notepad
Unknown Command 'notepad'

c:\>













◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== Tab passes over entries hidden by their attribute, going on and going back
@rows console
@file alpha.txt a
@file alpine.doc b
@file alps.dat c
--- keys
attrib +h alpine.doc
echo al{tab}{tab}{tab}
echo al{tab}{tab}{shift+tab}{shift+tab}
dir /a al*.* /b
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>attrib +h alpine.doc
_H_A c:\alpine.doc

c:\>echo alpha.txt
alpha.txt

c:\>echo alps.dat
alps.dat

c:\>dir /a al*.* /b
alpha.txt
alpine.doc
alps.dat

c:\>
<FF>
