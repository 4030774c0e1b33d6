# Commands of the menu whose handlers are not built yet say so in their own
# words; a word that is no command still goes to the launcher.

=== an unbuilt command says it is not available yet, by its name in lower case
--- keys
print a.txt
PRINT b.txt
nosuchcmd
print^echo the failed command stops the line
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>print a.txt
Not available yet: print

c:\>PRINT b.txt
Not available yet: print

c:\>nosuchcmd
Unknown Command 'nosuchcm'

c:\>print^echo the failed command stops the line
Not available yet: print

c:\>









◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
