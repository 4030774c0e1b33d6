# type: text files shown line by line.
@rows console

=== line ends: CR LF, LF alone, a lone CR, tabs, Ctrl-Z ends the text
@file crlf.txt first\r\nsecond\r\n
@file lf.txt one\ntwo\nthree
@file cr.txt left\rright\r\n\tafter a tab\r\n
@file ctrlz.txt shown\r\n\x1anot shown\r\n
@file empty.txt 
@has out.txt one\r\ntwo\r\nthree\r\n
--- keys
type crlf.txt
type lf.txt
type lf.txt > out.txt
type cr.txt
type ctrlz.txt
type empty.txt
type
--- expect
Press F1 or enter 'HELP' for help

c:\>type crlf.txt
first
second

c:\>type lf.txt
one
two
three

c:\>type lf.txt > out.txt

c:\>type cr.txt
left
right
     after a tab

c:\>type ctrlz.txt
shown

c:\>type empty.txt

c:\>type
USAGE: Type <filename> ...

c:\>
<FF>

=== a line over 1024 characters shows its first 1024 and goes on with the next
@file long.txt aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaBCDEFGHIJKLMNOPzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz\r\nnext line\r\n
@screen 82x40
--- keys
type long.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>type long.txt
aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaBCDE
next line

c:\>
<FF>

=== bytes above 127 are shown as they are
@file high.txt caf\xe9 \xfcber \xa9 1992 \xb0\r\n
--- keys
type high.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>type high.txt
café über © 1992 °

c:\>
<FF>

=== wildcards, directories, missing files and devices
@file a.txt alpha\r\n
@file b.txt bravo\r\n
@file c.log charlie\r\n
@mkdir sub
@mkdir sub.txt
@screen 82x45
--- keys
type *.txt
type ?.*
type sub
type nope.txt
type nope.txt a.txt
type prn
type con
type nul.txt
type sub\
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>type *.txt
alpha
bravo
File not Found 'c:\sub.txt'

c:\>type ?.*
alpha
bravo
charlie

c:\>type sub
File not Found 'c:\sub'

c:\>type nope.txt
File not Found 'nope.txt'

c:\>type nope.txt a.txt
File not Found 'nope.txt'

c:\>type prn
File not Found 'prn'

c:\>type con
File not Found 'con'

c:\>type nul.txt
File not Found 'nul.txt'

c:\>type sub\
File not Found 'sub\'

c:\>
<FF>

=== names of 79 and 200 characters and names with bytes above 127
# The relative name of 79 characters expands past the 67 characters of a DOS directory.
@file abcdefgh/abcdefgh/abcdefgh/abcdefgh/abcdefgh/abcdefgh/abcdefgh/abc/abcdefgh.txt deep\r\n
@file abcdefgh/abcdefgh/abcdefgh/abcdefgh/abcdefgh/abcdefgh.abc/abcde/abcdefgh.txt fits\r\n
@file café.txt accent\r\n
@screen 82x40
--- keys
type c:\abcdefgh\abcdefgh\abcdefgh\abcdefgh\abcdefgh\abcdefgh.abc\abcde\abcdefgh.txt
type abcdefgh\abcdefgh\abcdefgh\abcdefgh\abcdefgh\abcdefgh\abcdefgh\abc\abcdefgh.txt
type xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
type café.txt
type CAFÉ.TXT
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>type c:\abcdefgh\abcdefgh\abcdefgh\abcdefgh\abcdefgh\abcdefgh.abc\abcde\abcd
efgh.txt
fits

c:\>type abcdefgh\abcdefgh\abcdefgh\abcdefgh\abcdefgh\abcdefgh\abcdefgh\abc\abcd
efgh.txt
Path not Found 'abcdefgh\abcdefgh\abcdefgh\abcdefgh\abcdefgh\abcdefgh\abcdefgh\a
bc\abcdefgh.txt'

c:\>type xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
Path not Found 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx'

c:\>type café.txt
accent

c:\>type CAFÉ.TXT
accent

c:\>
<FF>

=== the interrupt key stops a long file
@file long.txt line 001 of a long file\r\nline 002 of a long file\r\nline 003 of a long file\r\nline 004 of a long file\r\nline 005 of a long file\r\nline 006 of a long file\r\nline 007 of a long file\r\nline 008 of a long file\r\nline 009 of a long file\r\nline 010 of a long file\r\nline 011 of a long file\r\nline 012 of a long file\r\nline 013 of a long file\r\nline 014 of a long file\r\nline 015 of a long file\r\nline 016 of a long file\r\nline 017 of a long file\r\nline 018 of a long file\r\nline 019 of a long file\r\nline 020 of a long file\r\nline 021 of a long file\r\nline 022 of a long file\r\nline 023 of a long file\r\nline 024 of a long file\r\nline 025 of a long file\r\nline 026 of a long file\r\nline 027 of a long file\r\nline 028 of a long file\r\nline 029 of a long file\r\nline 030 of a long file\r\nline 031 of a long file\r\nline 032 of a long file\r\nline 033 of a long file\r\nline 034 of a long file\r\nline 035 of a long file\r\nline 036 of a long file\r\nline 037 of a long file\r\nline 038 of a long file\r\nline 039 of a long file\r\nline 040 of a long file\r\nline 041 of a long file\r\nline 042 of a long file\r\nline 043 of a long file\r\nline 044 of a long file\r\nline 045 of a long file\r\nline 046 of a long file\r\nline 047 of a long file\r\nline 048 of a long file\r\nline 049 of a long file\r\nline 050 of a long file\r\nline 051 of a long file\r\nline 052 of a long file\r\nline 053 of a long file\r\nline 054 of a long file\r\nline 055 of a long file\r\nline 056 of a long file\r\nline 057 of a long file\r\nline 058 of a long file\r\nline 059 of a long file\r\nline 060 of a long file\r\nline 061 of a long file\r\nline 062 of a long file\r\nline 063 of a long file\r\nline 064 of a long file\r\nline 065 of a long file\r\nline 066 of a long file\r\nline 067 of a long file\r\nline 068 of a long file\r\nline 069 of a long file\r\nline 070 of a long file\r\nline 071 of a long file\r\nline 072 of a long file\r\nline 073 of a long file\r\nline 074 of a long file\r\nline 075 of a long file\r\nline 076 of a long file\r\nline 077 of a long file\r\nline 078 of a long file\r\nline 079 of a long file\r\nline 080 of a long file\r\nline 081 of a long file\r\nline 082 of a long file\r\nline 083 of a long file\r\nline 084 of a long file\r\nline 085 of a long file\r\nline 086 of a long file\r\nline 087 of a long file\r\nline 088 of a long file\r\nline 089 of a long file\r\nline 090 of a long file\r\nline 091 of a long file\r\nline 092 of a long file\r\nline 093 of a long file\r\nline 094 of a long file\r\nline 095 of a long file\r\nline 096 of a long file\r\nline 097 of a long file\r\nline 098 of a long file\r\nline 099 of a long file\r\nline 100 of a long file\r\nline 101 of a long file\r\nline 102 of a long file\r\nline 103 of a long file\r\nline 104 of a long file\r\nline 105 of a long file\r\nline 106 of a long file\r\nline 107 of a long file\r\nline 108 of a long file\r\nline 109 of a long file\r\nline 110 of a long file\r\nline 111 of a long file\r\nline 112 of a long file\r\nline 113 of a long file\r\nline 114 of a long file\r\nline 115 of a long file\r\nline 116 of a long file\r\nline 117 of a long file\r\nline 118 of a long file\r\nline 119 of a long file\r\nline 120 of a long file\r\nline 121 of a long file\r\nline 122 of a long file\r\nline 123 of a long file\r\nline 124 of a long file\r\nline 125 of a long file\r\nline 126 of a long file\r\nline 127 of a long file\r\nline 128 of a long file\r\nline 129 of a long file\r\nline 130 of a long file\r\nline 131 of a long file\r\nline 132 of a long file\r\nline 133 of a long file\r\nline 134 of a long file\r\nline 135 of a long file\r\nline 136 of a long file\r\nline 137 of a long file\r\nline 138 of a long file\r\nline 139 of a long file\r\nline 140 of a long file\r\nline 141 of a long file\r\nline 142 of a long file\r\nline 143 of a long file\r\nline 144 of a long file\r\nline 145 of a long file\r\nline 146 of a long file\r\nline 147 of a long file\r\nline 148 of a long file\r\nline 149 of a long file\r\nline 150 of a long file\r\nline 151 of a long file\r\nline 152 of a long file\r\nline 153 of a long file\r\nline 154 of a long file\r\nline 155 of a long file\r\nline 156 of a long file\r\nline 157 of a long file\r\nline 158 of a long file\r\nline 159 of a long file\r\nline 160 of a long file\r\nline 161 of a long file\r\nline 162 of a long file\r\nline 163 of a long file\r\nline 164 of a long file\r\nline 165 of a long file\r\nline 166 of a long file\r\nline 167 of a long file\r\nline 168 of a long file\r\nline 169 of a long file\r\nline 170 of a long file\r\nline 171 of a long file\r\nline 172 of a long file\r\nline 173 of a long file\r\nline 174 of a long file\r\nline 175 of a long file\r\nline 176 of a long file\r\nline 177 of a long file\r\nline 178 of a long file\r\nline 179 of a long file\r\nline 180 of a long file\r\nline 181 of a long file\r\nline 182 of a long file\r\nline 183 of a long file\r\nline 184 of a long file\r\nline 185 of a long file\r\nline 186 of a long file\r\nline 187 of a long file\r\nline 188 of a long file\r\nline 189 of a long file\r\nline 190 of a long file\r\nline 191 of a long file\r\nline 192 of a long file\r\nline 193 of a long file\r\nline 194 of a long file\r\nline 195 of a long file\r\nline 196 of a long file\r\nline 197 of a long file\r\nline 198 of a long file\r\nline 199 of a long file\r\nline 200 of a long file\r\nline 201 of a long file\r\nline 202 of a long file\r\nline 203 of a long file\r\nline 204 of a long file\r\nline 205 of a long file\r\nline 206 of a long file\r\nline 207 of a long file\r\nline 208 of a long file\r\nline 209 of a long file\r\nline 210 of a long file\r\nline 211 of a long file\r\nline 212 of a long file\r\nline 213 of a long file\r\nline 214 of a long file\r\nline 215 of a long file\r\nline 216 of a long file\r\nline 217 of a long file\r\nline 218 of a long file\r\nline 219 of a long file\r\nline 220 of a long file\r\nline 221 of a long file\r\nline 222 of a long file\r\nline 223 of a long file\r\nline 224 of a long file\r\nline 225 of a long file\r\nline 226 of a long file\r\nline 227 of a long file\r\nline 228 of a long file\r\nline 229 of a long file\r\nline 230 of a long file\r\nline 231 of a long file\r\nline 232 of a long file\r\nline 233 of a long file\r\nline 234 of a long file\r\nline 235 of a long file\r\nline 236 of a long file\r\nline 237 of a long file\r\nline 238 of a long file\r\nline 239 of a long file\r\nline 240 of a long file\r\nline 241 of a long file\r\nline 242 of a long file\r\nline 243 of a long file\r\nline 244 of a long file\r\nline 245 of a long file\r\nline 246 of a long file\r\nline 247 of a long file\r\nline 248 of a long file\r\nline 249 of a long file\r\nline 250 of a long file\r\nline 251 of a long file\r\nline 252 of a long file\r\nline 253 of a long file\r\nline 254 of a long file\r\nline 255 of a long file\r\nline 256 of a long file\r\nline 257 of a long file\r\nline 258 of a long file\r\nline 259 of a long file\r\nline 260 of a long file\r\nline 261 of a long file\r\nline 262 of a long file\r\nline 263 of a long file\r\nline 264 of a long file\r\nline 265 of a long file\r\nline 266 of a long file\r\nline 267 of a long file\r\nline 268 of a long file\r\nline 269 of a long file\r\nline 270 of a long file\r\nline 271 of a long file\r\nline 272 of a long file\r\nline 273 of a long file\r\nline 274 of a long file\r\nline 275 of a long file\r\nline 276 of a long file\r\nline 277 of a long file\r\nline 278 of a long file\r\nline 279 of a long file\r\nline 280 of a long file\r\nline 281 of a long file\r\nline 282 of a long file\r\nline 283 of a long file\r\nline 284 of a long file\r\nline 285 of a long file\r\nline 286 of a long file\r\nline 287 of a long file\r\nline 288 of a long file\r\nline 289 of a long file\r\nline 290 of a long file\r\nline 291 of a long file\r\nline 292 of a long file\r\nline 293 of a long file\r\nline 294 of a long file\r\nline 295 of a long file\r\nline 296 of a long file\r\nline 297 of a long file\r\nline 298 of a long file\r\nline 299 of a long file\r\nline 300 of a long file\r\n
--- keys
type long.txt
{ctrl+break}
--- expect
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

c:\>

c:\>
<FF>

=== the interrupt key stops type into a file: the lines before it and the message are in the file
@file long.txt line 001\r\nline 002\r\nline 003\r\nline 004\r\nline 005\r\nline 006\r\nline 007\r\nline 008\r\nline 009\r\nline 010\r\nline 011\r\nline 012\r\nline 013\r\nline 014\r\nline 015\r\nline 016\r\nline 017\r\nline 018\r\nline 019\r\nline 020\r\nline 021\r\nline 022\r\nline 023\r\nline 024\r\nline 025\r\nline 026\r\nline 027\r\nline 028\r\nline 029\r\nline 030\r\nline 031\r\nline 032\r\nline 033\r\nline 034\r\nline 035\r\nline 036\r\nline 037\r\nline 038\r\nline 039\r\nline 040\r\nline 041\r\nline 042\r\nline 043\r\nline 044\r\nline 045\r\nline 046\r\nline 047\r\nline 048\r\nline 049\r\nline 050\r\nline 051\r\nline 052\r\nline 053\r\nline 054\r\nline 055\r\nline 056\r\nline 057\r\nline 058\r\nline 059\r\nline 060\r\nline 061\r\nline 062\r\nline 063\r\nline 064\r\nline 065\r\nline 066\r\nline 067\r\nline 068\r\nline 069\r\nline 070\r\nline 071\r\nline 072\r\nline 073\r\nline 074\r\nline 075\r\nline 076\r\nline 077\r\nline 078\r\nline 079\r\nline 080\r\nline 081\r\nline 082\r\nline 083\r\nline 084\r\nline 085\r\nline 086\r\nline 087\r\nline 088\r\nline 089\r\nline 090\r\nline 091\r\nline 092\r\nline 093\r\nline 094\r\nline 095\r\nline 096\r\nline 097\r\nline 098\r\nline 099\r\nline 100\r\nline 101\r\nline 102\r\nline 103\r\nline 104\r\nline 105\r\nline 106\r\nline 107\r\nline 108\r\nline 109\r\nline 110\r\nline 111\r\nline 112\r\nline 113\r\nline 114\r\nline 115\r\nline 116\r\nline 117\r\nline 118\r\nline 119\r\nline 120\r\nline 121\r\nline 122\r\nline 123\r\nline 124\r\nline 125\r\nline 126\r\nline 127\r\nline 128\r\nline 129\r\nline 130\r\nline 131\r\nline 132\r\nline 133\r\nline 134\r\nline 135\r\nline 136\r\nline 137\r\nline 138\r\nline 139\r\nline 140\r\nline 141\r\nline 142\r\nline 143\r\nline 144\r\nline 145\r\nline 146\r\nline 147\r\nline 148\r\nline 149\r\nline 150\r\nline 151\r\nline 152\r\nline 153\r\nline 154\r\nline 155\r\nline 156\r\nline 157\r\nline 158\r\nline 159\r\nline 160\r\nline 161\r\nline 162\r\nline 163\r\nline 164\r\nline 165\r\nline 166\r\nline 167\r\nline 168\r\nline 169\r\nline 170\r\nline 171\r\nline 172\r\nline 173\r\nline 174\r\nline 175\r\nline 176\r\nline 177\r\nline 178\r\nline 179\r\nline 180\r\nline 181\r\nline 182\r\nline 183\r\nline 184\r\nline 185\r\nline 186\r\nline 187\r\nline 188\r\nline 189\r\nline 190\r\nline 191\r\nline 192\r\nline 193\r\nline 194\r\nline 195\r\nline 196\r\nline 197\r\nline 198\r\nline 199\r\nline 200\r\nline 201\r\nline 202\r\nline 203\r\nline 204\r\nline 205\r\nline 206\r\nline 207\r\nline 208\r\nline 209\r\nline 210\r\nline 211\r\nline 212\r\nline 213\r\nline 214\r\nline 215\r\nline 216\r\nline 217\r\nline 218\r\nline 219\r\nline 220\r\nline 221\r\nline 222\r\nline 223\r\nline 224\r\nline 225\r\nline 226\r\nline 227\r\nline 228\r\nline 229\r\nline 230\r\nline 231\r\nline 232\r\nline 233\r\nline 234\r\nline 235\r\nline 236\r\nline 237\r\nline 238\r\nline 239\r\nline 240\r\nline 241\r\nline 242\r\nline 243\r\nline 244\r\nline 245\r\nline 246\r\nline 247\r\nline 248\r\nline 249\r\nline 250\r\nline 251\r\nline 252\r\nline 253\r\nline 254\r\nline 255\r\nline 256\r\nline 257\r\nline 258\r\nline 259\r\nline 260\r\nline 261\r\nline 262\r\nline 263\r\nline 264\r\nline 265\r\nline 266\r\nline 267\r\nline 268\r\nline 269\r\nline 270\r\nline 271\r\nline 272\r\nline 273\r\nline 274\r\nline 275\r\nline 276\r\nline 277\r\nline 278\r\nline 279\r\nline 280\r\nline 281\r\nline 282\r\nline 283\r\nline 284\r\nline 285\r\nline 286\r\nline 287\r\nline 288\r\nline 289\r\nline 290\r\nline 291\r\nline 292\r\nline 293\r\nline 294\r\nline 295\r\nline 296\r\nline 297\r\nline 298\r\nline 299\r\nline 300\r\n
@has o.txt line 001\r\nline 002\r\nline 003\r\nline 004\r\nline 005\r\nline 006\r\nline 007\r\nline 008\r\nline 009\r\nline 010\r\nline 011\r\nline 012\r\nInterrupt key pressed\r\n
--- keys
type long.txt > o.txt
{ctrl+break}
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>type long.txt > o.txt

c:\>

c:\>
<FF>

=== type to nul polls at every line: the interrupt key during ten lines is seen after them, during twenty it stops the command line
@file ten.txt line 01\r\nline 02\r\nline 03\r\nline 04\r\nline 05\r\nline 06\r\nline 07\r\nline 08\r\nline 09\r\nline 10\r\n
--- keys
type ten.txt > nul ^ echo after ten
{ctrl+break}
type ten.txt > nul ^ type ten.txt > nul ^ echo after twenty
{ctrl+break}
echo end
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>type ten.txt > nul ^ echo after ten
after ten

c:\>

c:\>type ten.txt > nul ^ type ten.txt > nul ^ echo after twenty

c:\>

c:\>echo end
end

c:\>
<FF>
