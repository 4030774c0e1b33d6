# Aliases and the interpreter's variables.
@rows console

=== aliases expand their markers; a definition's first command is never an alias
--- keys
alias say echo [%1%] [%2*%]
say one two three
alias ver ver ^ echo done
ver
alias v2 `ver ^ echo done`
v2
alias bad echo 100%
bad
alias
unalias nothere
--- expect
DOS Version 5.0
Windows Version 3.10
Velbrin Version 1.10

c:\>alias v2 `ver ^ echo done`

c:\>v2
DOS Version 5.0
Windows Version 3.10
Velbrin Version 1.10
done

c:\>alias bad echo 100%

c:\>bad
Invalid parameter substitution 'echo 100%'

c:\>alias
ver=ver
v2=ver ^ echo done
bad=echo 100%
say=echo [%1%] [%2*%]

c:\>unalias nothere
Alias 'nothere' does not exist

c:\>
<FF>

=== variables are set, listed and removed; lastexec follows a launch
@exec tool #!/bin/sh\nexit 0\n
--- keys
set b 2
set a 1
set 1x 3
set x
set vl
alias show echo a=%a%
show
tool
{wait}{esc}set vl
unset Nothere
--- expect

c:\>set x
USAGE: Set <varname> <string|value>

c:\>set vl
VELBRIN:
a=1
b=2

c:\>alias show echo a=%a%

c:\>show
a=1

c:\>tool
Launch Successful - tool, TaskID 1070

c:\>set vl
VELBRIN:
a=1
lastexec=1070
b=2

c:\>unset Nothere
Variable 'nothere' does not exist

c:\>
<FF>
