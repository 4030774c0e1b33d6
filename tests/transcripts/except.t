# except: a command line runs while the files of a list are hidden.
@rows console

=== usage errors change no attribute
@file w/a.txt alpha
--- keys
cd w
except
except a.txt echo hi
except (a.txt echo hi
except (a.txt)
except ( a.txt )
attrib a.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd w

c:\w>except
USAGE: Except (<file>...) <command> <args>

c:\w>except a.txt echo hi
USAGE: Except (<file>...) <command> <args>

c:\w>except (a.txt echo hi
USAGE: Except (<file>...) <command> <args>

c:\w>except (a.txt)
USAGE: Except (<file>...) <command> <args>

c:\w>except ( a.txt )
USAGE: Except (<file>...) <command> <args>

c:\w>attrib a.txt
___A c:\w\a.txt

c:\w>
<FF>

=== the files are hidden while the command runs and shown again afterwards
@file w/a.txt alpha
@file w/b.txt bravo
@file w/c.log charlie
@screen 82x40
--- keys
cd w
except (a.txt) attrib *.*
attrib *.*
except ( a.txt c.log ) attrib *.*
except (*.txt c.log) echo all hidden
attrib *.*
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd w

c:\w>except (a.txt) attrib *.*
_H_A c:\w\a.txt
___A c:\w\b.txt
___A c:\w\c.log

c:\w>attrib *.*
___A c:\w\a.txt
___A c:\w\b.txt
___A c:\w\c.log

c:\w>except ( a.txt c.log ) attrib *.*
_H_A c:\w\a.txt
___A c:\w\b.txt
_H_A c:\w\c.log

c:\w>except (*.txt c.log) echo all hidden
all hidden

c:\w>attrib *.*
___A c:\w\a.txt
___A c:\w\b.txt
___A c:\w\c.log

c:\w>
<FF>

=== files hidden before stay hidden; directories are not hidden
@file w/a.txt alpha
@file w/b.txt bravo
@mkdir w/sub
@screen 82x40
--- keys
cd w
attrib +h b.txt
except (*.* sub) attrib /d *.*
attrib /d *.*
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd w

c:\w>attrib +h b.txt
_H_A c:\w\b.txt

c:\w>except (*.* sub) attrib /d *.*
_H_A c:\w\a.txt
_H_A c:\w\b.txt
____ c:\w\sub

c:\w>attrib /d *.*
___A c:\w\a.txt
_H_A c:\w\b.txt
____ c:\w\sub

c:\w>
<FF>

=== a failing or interrupted command still gets the files back
@file w/a.txt alpha
@file w/long.txt line 001\r\nline 002\r\nline 003\r\nline 004\r\nline 005\r\nline 006\r\nline 007\r\nline 008\r\nline 009\r\nline 010\r\nline 011\r\nline 012\r\nline 013\r\nline 014\r\nline 015\r\nline 016\r\nline 017\r\nline 018\r\nline 019\r\nline 020\r\nline 021\r\nline 022\r\nline 023\r\nline 024\r\nline 025\r\nline 026\r\nline 027\r\nline 028\r\nline 029\r\nline 030\r\nline 031\r\nline 032\r\nline 033\r\nline 034\r\nline 035\r\nline 036\r\nline 037\r\nline 038\r\nline 039\r\nline 040\r\nline 041\r\nline 042\r\nline 043\r\nline 044\r\nline 045\r\nline 046\r\nline 047\r\nline 048\r\nline 049\r\nline 050\r\nline 051\r\nline 052\r\nline 053\r\nline 054\r\nline 055\r\nline 056\r\nline 057\r\nline 058\r\nline 059\r\nline 060\r\nline 061\r\nline 062\r\nline 063\r\nline 064\r\nline 065\r\nline 066\r\nline 067\r\nline 068\r\nline 069\r\nline 070\r\nline 071\r\nline 072\r\nline 073\r\nline 074\r\nline 075\r\nline 076\r\nline 077\r\nline 078\r\nline 079\r\nline 080\r\nline 081\r\nline 082\r\nline 083\r\nline 084\r\nline 085\r\nline 086\r\nline 087\r\nline 088\r\nline 089\r\nline 090\r\nline 091\r\nline 092\r\nline 093\r\nline 094\r\nline 095\r\nline 096\r\nline 097\r\nline 098\r\nline 099\r\nline 100\r\nline 101\r\nline 102\r\nline 103\r\nline 104\r\nline 105\r\nline 106\r\nline 107\r\nline 108\r\nline 109\r\nline 110\r\nline 111\r\nline 112\r\nline 113\r\nline 114\r\nline 115\r\nline 116\r\nline 117\r\nline 118\r\nline 119\r\nline 120\r\nline 121\r\nline 122\r\nline 123\r\nline 124\r\nline 125\r\nline 126\r\nline 127\r\nline 128\r\nline 129\r\nline 130\r\nline 131\r\nline 132\r\nline 133\r\nline 134\r\nline 135\r\nline 136\r\nline 137\r\nline 138\r\nline 139\r\nline 140\r\nline 141\r\nline 142\r\nline 143\r\nline 144\r\nline 145\r\nline 146\r\nline 147\r\nline 148\r\nline 149\r\nline 150\r\nline 151\r\nline 152\r\nline 153\r\nline 154\r\nline 155\r\nline 156\r\nline 157\r\nline 158\r\nline 159\r\nline 160\r\nline 161\r\nline 162\r\nline 163\r\nline 164\r\nline 165\r\nline 166\r\nline 167\r\nline 168\r\nline 169\r\nline 170\r\nline 171\r\nline 172\r\nline 173\r\nline 174\r\nline 175\r\nline 176\r\nline 177\r\nline 178\r\nline 179\r\nline 180\r\nline 181\r\nline 182\r\nline 183\r\nline 184\r\nline 185\r\nline 186\r\nline 187\r\nline 188\r\nline 189\r\nline 190\r\nline 191\r\nline 192\r\nline 193\r\nline 194\r\nline 195\r\nline 196\r\nline 197\r\nline 198\r\nline 199\r\nline 200\r\nline 201\r\nline 202\r\nline 203\r\nline 204\r\nline 205\r\nline 206\r\nline 207\r\nline 208\r\nline 209\r\nline 210\r\nline 211\r\nline 212\r\nline 213\r\nline 214\r\nline 215\r\nline 216\r\nline 217\r\nline 218\r\nline 219\r\nline 220\r\nline 221\r\nline 222\r\nline 223\r\nline 224\r\nline 225\r\nline 226\r\nline 227\r\nline 228\r\nline 229\r\nline 230\r\nline 231\r\nline 232\r\nline 233\r\nline 234\r\nline 235\r\nline 236\r\nline 237\r\nline 238\r\nline 239\r\nline 240\r\nline 241\r\nline 242\r\nline 243\r\nline 244\r\nline 245\r\nline 246\r\nline 247\r\nline 248\r\nline 249\r\nline 250\r\nline 251\r\nline 252\r\nline 253\r\nline 254\r\nline 255\r\nline 256\r\nline 257\r\nline 258\r\nline 259\r\nline 260\r\nline 261\r\nline 262\r\nline 263\r\nline 264\r\nline 265\r\nline 266\r\nline 267\r\nline 268\r\nline 269\r\nline 270\r\nline 271\r\nline 272\r\nline 273\r\nline 274\r\nline 275\r\nline 276\r\nline 277\r\nline 278\r\nline 279\r\nline 280\r\nline 281\r\nline 282\r\nline 283\r\nline 284\r\nline 285\r\nline 286\r\nline 287\r\nline 288\r\nline 289\r\nline 290\r\nline 291\r\nline 292\r\nline 293\r\nline 294\r\nline 295\r\nline 296\r\nline 297\r\nline 298\r\nline 299\r\nline 300\r\n
@screen 82x40
--- keys
cd w
except (a.txt) type nope.txt
attrib a.txt
except (a.txt nothing.*) type long.txt
{ctrl+break}
attrib a.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd w

c:\w>except (a.txt) type nope.txt
File not Found 'nope.txt'

c:\w>attrib a.txt
___A c:\w\a.txt

c:\w>except (a.txt nothing.*) type long.txt
line 001
line 002
line 003
line 004
line 005
line 006
Interrupt key pressed

c:\w>

c:\w>attrib a.txt
___A c:\w\a.txt

c:\w>
<FF>

=== the command after the list is any command line, an alias or another except
@file w/a.txt alpha
@file w/b.txt bravo
@screen 82x40
--- keys
cd w
alias show attrib *.txt
except (a.txt) show
except (a.txt) except (b.txt) attrib *.txt
attrib *.txt
except (a.txt) echo redirected > out.txt
type out.txt
--- expect
Velbrin Version 1.10
Command Line Interface for Microsoft Windows

Press F1 or enter 'HELP' for help

c:\>cd w

c:\w>alias show attrib *.txt

c:\w>except (a.txt) show
_H_A c:\w\a.txt
___A c:\w\b.txt

c:\w>except (a.txt) except (b.txt) attrib *.txt
_H_A c:\w\a.txt
_H_A c:\w\b.txt

c:\w>attrib *.txt
___A c:\w\a.txt
___A c:\w\b.txt

c:\w>except (a.txt) echo redirected > out.txt

c:\w>type out.txt
redirected

c:\w>
<FF>
