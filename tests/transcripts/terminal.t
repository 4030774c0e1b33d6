# Keys a terminal user presses: the readline keys, Ctrl+C, Alt+F4 while a line
# runs, and the greyed popups of a running line.
@screen 82x40

=== the readline keys are the line editor's own
--- keys
ech{ctrl+a}{ctrl+e}o end
echo abc{ctrl+b}{ctrl+b}X{ctrl+f}Y
echo abXc{ctrl+b}{ctrl+b}{ctrl+d}
echo one two{ctrl+a}{ctrl+f}{ctrl+f}{ctrl+f}{ctrl+f}{ctrl+f}{ctrl+k}done
echo keep this  part{ctrl+w}{ctrl+w}line
xxxx{ctrl+u}echo cleared
{ctrl+p}{ctrl+p}{ctrl+n}
{ctrl+a}{ctrl+w}{ctrl+e}{ctrl+k}{ctrl+d}
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo end
end

c:\>echo aXcY
aXcY

c:\>echo abc
abc

c:\>echo done
done

c:\>echo keep line
keep line

c:\>echo cleared
cleared

c:\>echo cleared
cleared

c:\>

c:\>








◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== a control character typed into the line is shown, also when recalled
--- keys
echo a{ctrl+t}b{ctrl+g}c
{up}{left}{left}X
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo a¶b•c
abc

c:\>echo a¶bXc
abXc

c:\>

























◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== Ctrl+C interrupts a long type as Ctrl+Break does
@file long.txt line 001 of a long file\r\nline 002 of a long file\r\nline 003 of a long file\r\nline 004 of a long file\r\nline 005 of a long file\r\nline 006 of a long file\r\nline 007 of a long file\r\nline 008 of a long file\r\nline 009 of a long file\r\nline 010 of a long file\r\nline 011 of a long file\r\nline 012 of a long file\r\nline 013 of a long file\r\nline 014 of a long file\r\nline 015 of a long file\r\nline 016 of a long file\r\nline 017 of a long file\r\nline 018 of a long file\r\nline 019 of a long file\r\nline 020 of a long file\r\nline 021 of a long file\r\nline 022 of a long file\r\nline 023 of a long file\r\nline 024 of a long file\r\nline 025 of a long file\r\nline 026 of a long file\r\nline 027 of a long file\r\nline 028 of a long file\r\nline 029 of a long file\r\nline 030 of a long file\r\nline 031 of a long file\r\nline 032 of a long file\r\nline 033 of a long file\r\nline 034 of a long file\r\nline 035 of a long file\r\nline 036 of a long file\r\nline 037 of a long file\r\nline 038 of a long file\r\nline 039 of a long file\r\nline 040 of a long file\r\nline 041 of a long file\r\nline 042 of a long file\r\nline 043 of a long file\r\nline 044 of a long file\r\nline 045 of a long file\r\nline 046 of a long file\r\nline 047 of a long file\r\nline 048 of a long file\r\nline 049 of a long file\r\nline 050 of a long file\r\nline 051 of a long file\r\nline 052 of a long file\r\nline 053 of a long file\r\nline 054 of a long file\r\nline 055 of a long file\r\nline 056 of a long file\r\nline 057 of a long file\r\nline 058 of a long file\r\nline 059 of a long file\r\nline 060 of a long file\r\nline 061 of a long file\r\nline 062 of a long file\r\nline 063 of a long file\r\nline 064 of a long file\r\nline 065 of a long file\r\nline 066 of a long file\r\nline 067 of a long file\r\nline 068 of a long file\r\nline 069 of a long file\r\nline 070 of a long file\r\nline 071 of a long file\r\nline 072 of a long file\r\nline 073 of a long file\r\nline 074 of a long file\r\nline 075 of a long file\r\nline 076 of a long file\r\nline 077 of a long file\r\nline 078 of a long file\r\nline 079 of a long file\r\nline 080 of a long file\r\nline 081 of a long file\r\nline 082 of a long file\r\nline 083 of a long file\r\nline 084 of a long file\r\nline 085 of a long file\r\nline 086 of a long file\r\nline 087 of a long file\r\nline 088 of a long file\r\nline 089 of a long file\r\nline 090 of a long file\r\nline 091 of a long file\r\nline 092 of a long file\r\nline 093 of a long file\r\nline 094 of a long file\r\nline 095 of a long file\r\nline 096 of a long file\r\nline 097 of a long file\r\nline 098 of a long file\r\nline 099 of a long file\r\nline 100 of a long file\r\nline 101 of a long file\r\nline 102 of a long file\r\nline 103 of a long file\r\nline 104 of a long file\r\nline 105 of a long file\r\nline 106 of a long file\r\nline 107 of a long file\r\nline 108 of a long file\r\nline 109 of a long file\r\nline 110 of a long file\r\nline 111 of a long file\r\nline 112 of a long file\r\nline 113 of a long file\r\nline 114 of a long file\r\nline 115 of a long file\r\nline 116 of a long file\r\nline 117 of a long file\r\nline 118 of a long file\r\nline 119 of a long file\r\nline 120 of a long file\r\nline 121 of a long file\r\nline 122 of a long file\r\nline 123 of a long file\r\nline 124 of a long file\r\nline 125 of a long file\r\nline 126 of a long file\r\nline 127 of a long file\r\nline 128 of a long file\r\nline 129 of a long file\r\nline 130 of a long file\r\nline 131 of a long file\r\nline 132 of a long file\r\nline 133 of a long file\r\nline 134 of a long file\r\nline 135 of a long file\r\nline 136 of a long file\r\nline 137 of a long file\r\nline 138 of a long file\r\nline 139 of a long file\r\nline 140 of a long file\r\nline 141 of a long file\r\nline 142 of a long file\r\nline 143 of a long file\r\nline 144 of a long file\r\nline 145 of a long file\r\nline 146 of a long file\r\nline 147 of a long file\r\nline 148 of a long file\r\nline 149 of a long file\r\nline 150 of a long file\r\nline 151 of a long file\r\nline 152 of a long file\r\nline 153 of a long file\r\nline 154 of a long file\r\nline 155 of a long file\r\nline 156 of a long file\r\nline 157 of a long file\r\nline 158 of a long file\r\nline 159 of a long file\r\nline 160 of a long file\r\nline 161 of a long file\r\nline 162 of a long file\r\nline 163 of a long file\r\nline 164 of a long file\r\nline 165 of a long file\r\nline 166 of a long file\r\nline 167 of a long file\r\nline 168 of a long file\r\nline 169 of a long file\r\nline 170 of a long file\r\nline 171 of a long file\r\nline 172 of a long file\r\nline 173 of a long file\r\nline 174 of a long file\r\nline 175 of a long file\r\nline 176 of a long file\r\nline 177 of a long file\r\nline 178 of a long file\r\nline 179 of a long file\r\nline 180 of a long file\r\nline 181 of a long file\r\nline 182 of a long file\r\nline 183 of a long file\r\nline 184 of a long file\r\nline 185 of a long file\r\nline 186 of a long file\r\nline 187 of a long file\r\nline 188 of a long file\r\nline 189 of a long file\r\nline 190 of a long file\r\nline 191 of a long file\r\nline 192 of a long file\r\nline 193 of a long file\r\nline 194 of a long file\r\nline 195 of a long file\r\nline 196 of a long file\r\nline 197 of a long file\r\nline 198 of a long file\r\nline 199 of a long file\r\nline 200 of a long file\r\nline 201 of a long file\r\nline 202 of a long file\r\nline 203 of a long file\r\nline 204 of a long file\r\nline 205 of a long file\r\nline 206 of a long file\r\nline 207 of a long file\r\nline 208 of a long file\r\nline 209 of a long file\r\nline 210 of a long file\r\nline 211 of a long file\r\nline 212 of a long file\r\nline 213 of a long file\r\nline 214 of a long file\r\nline 215 of a long file\r\nline 216 of a long file\r\nline 217 of a long file\r\nline 218 of a long file\r\nline 219 of a long file\r\nline 220 of a long file\r\nline 221 of a long file\r\nline 222 of a long file\r\nline 223 of a long file\r\nline 224 of a long file\r\nline 225 of a long file\r\nline 226 of a long file\r\nline 227 of a long file\r\nline 228 of a long file\r\nline 229 of a long file\r\nline 230 of a long file\r\nline 231 of a long file\r\nline 232 of a long file\r\nline 233 of a long file\r\nline 234 of a long file\r\nline 235 of a long file\r\nline 236 of a long file\r\nline 237 of a long file\r\nline 238 of a long file\r\nline 239 of a long file\r\nline 240 of a long file\r\nline 241 of a long file\r\nline 242 of a long file\r\nline 243 of a long file\r\nline 244 of a long file\r\nline 245 of a long file\r\nline 246 of a long file\r\nline 247 of a long file\r\nline 248 of a long file\r\nline 249 of a long file\r\nline 250 of a long file\r\nline 251 of a long file\r\nline 252 of a long file\r\nline 253 of a long file\r\nline 254 of a long file\r\nline 255 of a long file\r\nline 256 of a long file\r\nline 257 of a long file\r\nline 258 of a long file\r\nline 259 of a long file\r\nline 260 of a long file\r\nline 261 of a long file\r\nline 262 of a long file\r\nline 263 of a long file\r\nline 264 of a long file\r\nline 265 of a long file\r\nline 266 of a long file\r\nline 267 of a long file\r\nline 268 of a long file\r\nline 269 of a long file\r\nline 270 of a long file\r\nline 271 of a long file\r\nline 272 of a long file\r\nline 273 of a long file\r\nline 274 of a long file\r\nline 275 of a long file\r\nline 276 of a long file\r\nline 277 of a long file\r\nline 278 of a long file\r\nline 279 of a long file\r\nline 280 of a long file\r\nline 281 of a long file\r\nline 282 of a long file\r\nline 283 of a long file\r\nline 284 of a long file\r\nline 285 of a long file\r\nline 286 of a long file\r\nline 287 of a long file\r\nline 288 of a long file\r\nline 289 of a long file\r\nline 290 of a long file\r\nline 291 of a long file\r\nline 292 of a long file\r\nline 293 of a long file\r\nline 294 of a long file\r\nline 295 of a long file\r\nline 296 of a long file\r\nline 297 of a long file\r\nline 298 of a long file\r\nline 299 of a long file\r\nline 300 of a long file\r\n
--- keys
type long.txt
{ctrl+c}echo after
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>type long.txt
line 001 of a long file
line 002 of a long file
line 003 of a long file
line 004 of a long file
line 005 of a long file
line 006 of a long file
Interrupt key pressed

c:\>echo after
after

c:\>



















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== an endless batch file stops at the interrupt key on its goto line
@file loop.vlb :top\r\ngoto top\r\n
--- keys
loop
{ctrl+break}echo after
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>loop
Interrupt key pressed

c:\>echo after
after

c:\>

























◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== Alt+F4 ends the program in the middle of a pause
--- keys
echo before
pause
{alt+f4}echo not run
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo before
before

c:\>pause
Press any key to continue...



























◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== Alt+F4 ends an endless batch file and the program
@file loop.vlb :top\r\ngoto top\r\n
--- keys
loop
{alt+f4}echo not run
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>loop































◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== the greyed popups do not open while a line runs
--- keys
pause
{alt+c}{alt+f}{snap}{f10}{down}{snap}{esc}{esc}{down}echo typed after
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>pause
Press any key to continue...






























◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10                                        ┌───────────────────
Command Line Interface for Microsoft Windows                │ Contents
                                                            │ Velbrin Basics
Press F1 or enter 'HELP' for help                           │ Using the Keyboard
                                                            │ Using Velbrin Help
c:\>pause                                                   ├───────────────────
Press any key to continue...                                │ About Velbrin...
                                                            └───────────────────





























◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>pause
Press any key to continue...

c:\>echo typed after
typed after

c:\>

























◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== the browser's buttons are drawn whole
--- keys
{cmd:1002}{snap}{esc}
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows
     ╔══════════════════════════════════════════════════╗
Press║[-]             Velbrin File Browser              ║
     ║ Filename:  *.*                                   ║
c:\> ║                                                  ║
     ║ Directory: c:\                                   ║
     ║                                                  ║
     ║ Files:               Directories:                ║
     ║                      [-c-]             [  OK  ]  ║
     ║                      [windows]                   ║
     ║                                                  ║
     ║                                         Cancel   ║
     ║                                                  ║
     ║                                                  ║
     ║                                                  ║
     ║                                                  ║
     ║                                                  ║
     ║                                                  ║
     ╚══════════════════════════════════════════════════╝

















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

=== an 80-column terminal shows all 80 columns of the console
@screen 80x12
--- keys
echo 1234567890123456789012345678901234567890123456789012345678901234567890123456789X
--- expect
[-]                                 Velbrin                                  ▼↕
 File  Edit  Commands  Execute                                             Help

Press F1 or enter 'HELP' for help

c:\>echo 12345678901234567890123456789012345678901234567890123456789012345678901
23456789X
1234567890123456789012345678901234567890123456789012345678901234567890123456789X


c:\>
◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== a 60-column terminal follows the cursor sideways
@screen 60x12
--- keys
echo 1234567890123456789012345678901234567890123456789012345678901234567890123456789X
echo 456789012345678901234567890123456789012345678901234567890123456789Y{snap}
--- expect
[-]                       Velbrin                        ▼↕
 File  Edit  Commands  Execute                         Help

 'HELP' for help

901234567890123456789012345678901234567890123456789012345678

890123456789012345678901234567890123456789012345678901234567


2345678901234567890123456789012345678901234567890123456789Y
◄░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░█░░░░░░░░░►
<FF>
[-]                       Velbrin                        ▼↕
 File  Edit  Commands  Execute                         Help
c:\>echo 123456789012345678901234567890123456789012345678901
23456789X
123456789012345678901234567890123456789012345678901234567890


c:\>echo 456789012345678901234567890123456789012345678901234
456789012345678901234567890123456789012345678901234567890123

c:\>
◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== the mouse opens menus and chooses their items; a greyed popup stays shut
--- keys
{click:4,2}{snap}{click:78,2}{snap}{click:30,20}echo closed
{click:78,2}{click:66,9}{snap}{click:40,12}
pause
{click:14,2}{click:3,2}{snap}x
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
┌───────────────┐.10
│ Browse     F2 │rface for Microsoft Windows
├───────────────┤
│ Exit Windows  │ 'HELP' for help
├───────────────┤
│ Exit   Alt+F4 │
└───────────────┘






























◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10                                        ┌───────────────────
Command Line Interface for Microsoft Windows                │ Contents
                                                            │ Velbrin Basics
Press F1 or enter 'HELP' for help                           │ Using the Keyboard
                                                            │ Using Velbrin Help
c:\>                                                        ├───────────────────
                                                            │ About Velbrin...
                                                            └───────────────────





























◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 o╔═════════════════════════════════════╗
          ║[-]              About               ║
c:\>echo c║                                     ║
closed    ║  [¤]              VELBRIN           ║
          ║                                     ║
c:\>      ║                Version 1.10         ║
          ║                                     ║
          ║               [   OK   ]            ║
          ║                                     ║
          ║                                     ║
          ╚═════════════════════════════════════╝























◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo closed
closed

c:\>pause
Press any key to continue...



























◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo closed
closed

c:\>pause
Press any key to continue...

c:\>

c:\>























◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== the mouse in the browser: a click picks a file, a double click a directory, a button ends it
@file alpha.txt a
@file beta.txt b
@mkdir sub
@file sub/inner.txt i
--- keys
{cmd:1002}{click:9,13}{snap}{click:30,13}{click:30,13}{snap}{click:47,15}echo done
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows
     ╔══════════════════════════════════════════════════╗
Press║[-]             Velbrin File Browser              ║
     ║ Filename:  beta.txt                              ║
c:\> ║                                                  ║
     ║ Directory: c:\                                   ║
     ║                                                  ║
     ║ Files:               Directories:                ║
     ║ alpha.txt            [-c-]             [  OK  ]  ║
     ║ beta.txt             [sub]                       ║
     ║                      [windows]                   ║
     ║                                         Cancel   ║
     ║                                                  ║
     ║                                                  ║
     ║                                                  ║
     ║                                                  ║
     ║                                                  ║
     ║                                                  ║
     ╚══════════════════════════════════════════════════╝

















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows
     ╔══════════════════════════════════════════════════╗
Press║[-]             Velbrin File Browser              ║
     ║ Filename:  *.*                                   ║
c:\> ║                                                  ║
     ║ Directory: c:\sub                                ║
     ║                                                  ║
     ║ Files:               Directories:                ║
     ║ inner.txt            [-c-]             [  OK  ]  ║
     ║                      [..]                        ║
     ║                                                  ║
     ║                                         Cancel   ║
     ║                                                  ║
     ║                                                  ║
     ║                                                  ║
     ║                                                  ║
     ║                                                  ║
     ║                                                  ║
     ╚══════════════════════════════════════════════════╝

















◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>echo done
done

c:\>




























◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>

=== the wheel and the scroll bar scroll the console
@screen 82x12
--- keys
echo one
echo two
echo three
{wheelup:20,6}{snap}{click:81,11}{click:81,11}{snap}
--- expect
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
Press F1 or enter 'HELP' for help

c:\>echo one
one

c:\>echo two
two

c:\>echo three
◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
c:\>echo one
one

c:\>echo two
two

c:\>echo three
three

◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
[-]                                 Velbrin                                   ▼↕
 File  Edit  Commands  Execute                                              Help
c:\>echo two
two

c:\>echo three
three

c:\>

c:\>
◄█░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░►
<FF>
