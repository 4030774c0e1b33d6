# The file browser (F2): walking into a directory, choosing a file types its
# full name at the prompt, and the prompt's directory stays where it was.
@rows console
@file a.txt one\n
@file sub/b.txt two\n

=== a chosen file's full name is typed; the directory is kept
--- keys
type {f2}sub\{enter}b.txt{enter}{enter}
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>type c:\sub\b.txt
two

c:\>

c:\>
<FF>

=== Esc types nothing, after walking elsewhere
--- keys
echo [{f2}sub\{enter}{esc}]
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo []
[]

c:\>
<FF>
