# Command lines: separators, quotes, echo, statuses and messages.

=== separators run each command; a failure stops the rest
--- keys
echo one ^ echo two
nosuchprog ^ echo never
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo one ^ echo two
one
two

c:\>nosuchprog ^ echo never
Unknown Command 'nosuchpr'

c:\>














◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== quotes keep separators and stay in the text
--- keys
echo "a ^ b" ^ echo `c ^ d`
echo x ^ echo "unclosed ^ echo never
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo "a ^ b" ^ echo `c ^ d`
"a ^ b"
c ^ d

c:\>echo x ^ echo "unclosed ^ echo never
x
No closing quote

c:\>













◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== echo on prints each command unless it starts with @
--- keys
echo on
ver
@echo quiet
echo off
echo
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo on

c:\>ver
ver
DOS Version 5.0
Windows Version 3.10
Velbrin Version 1.10

c:\>@echo quiet
quiet

c:\>echo off
echo off

c:\>echo
ECHO is OFF

c:\>




◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== usage errors name the command as the menu spells it
--- keys
GOTO
cdx
runmin
assoc abcd
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>GOTO
USAGE: Goto <label>

c:\>cdx
USAGE: Cdx <command>

c:\>runmin
USAGE: Runmin <command>

c:\>assoc abcd
USAGE: Assoc <LIST|extension> <programname>

c:\>









◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== unknown words, labels and drive changes
--- keys
frobnicate now
:label
c:
q:
c:x
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>frobnicate now
Unknown Command 'frobnica'

c:\>:label

c:\>c:

c:\>q:
Invalid Drive 'q:'

c:\>c:x
Unknown Command 'c:x'

c:\>








◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== goto at the prompt, pause and rem
--- keys
goto end
pause
xrem anything
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>goto end

c:\>pause
Press any key to continue...

c:\>rem anything

c:\>














◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== a host program in the scratch drive is launched
@exec hello #!/bin/sh\nexit 0\n
@file notexec.exe plain
--- keys
hello world
{wait}{esc}notexec
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>hello world
Launch Successful - hello world, TaskID 1070

c:\>notexec
Access Denied 'notexec.exe'

c:\>















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== bad input is reported and nothing is lost
--- keys
echo aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
echo a b c d e f g h i j k l m n o p q r s t u v w x y z a b c d e f g h i j k l m n o p q r s t u v w x y z a b c d e f g h i j k l m n o p q r s t u v w x y z a b c d e f g h i j k l m n o p q r s t u v w x y z a b c d e f g h i j k l m n o p q r s t u v w x y z
xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx del x
echo café {ctrl+t}end
echo ////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
aaaaaaaaaa

c:\>echo a b c d e f g h i j k l m n o p q r s t u v w x y z a b c d e f g h i j
 k l m n o p q r s t u v w x y z a b c d e f g h i j k l m n o p q r s t u v w x
 y z a b c d e f g h i j k l m n o p q r s t u v w x y z a b c d e f g h i j k l
 m n o p q r s t u
a b c d e f g h i j k l m n o p q r s t u v w x y z a b c d e f g h i j k l m n
o p q r s t u v w x y z a b c d e f g h i j k l m n o p q r s t u v w x y z a b
c d e f g h i j k l m n o p q r s t u v w x y z a b c d e f g h i j k l m n o p
q r s t u

c:\>xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
xxxxx del x
Unknown Command 'xxxxxxxx'

c:\>echo café ¶end
café end

c:\>echo ///////////////////////////////////////////////////////////////////////
////////////////////////////////////////////////////////////////////////////////
/////////////////////////////////////////////////////
////////////////////////////////////////////////////////////////////////////////
////////////////////////////////////////////////////////////////////////////////
////////////////////////////////////////////

c:\>
◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== Ctrl+Break at the prompt drops the typed line; the next command never meets it
--- keys
echo one{ctrl+break}
echo two ^ echo three{ctrl+c}
{ctrl+c}echo four
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo one
c:\>

c:\>echo two ^ echo three
c:\>

c:\>
c:\>echo four
four

c:\>











◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
