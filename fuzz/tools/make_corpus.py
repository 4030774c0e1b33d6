#!/usr/bin/env python3
"""Writes the seed corpus of each fuzz target (fuzz/corpus/TARGET/) from the
tree's real inputs: the transcripts' key scripts and fixture files, the help
file and the program-information files. Run from the repository's root;
the files it writes are kept in the tree."""
import hashlib
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "fuzz", "corpus")


def unescape(text):
    return re.sub(rb"\\(x[0-9a-fA-F]{2}|.)", lambda m: {b"n": b"\n", b"t": b"\t", b"r": b"\r", b"\\": b"\\"}.get(
        m.group(1), bytes([int(m.group(1)[1:], 16)]) if m.group(1)[:1] == b"x" else b"\\" + m.group(1)), text)


def transcripts():
    """(key script, {path: fixture bytes}) of every transcript case."""
    cases = []
    folder = os.path.join(ROOT, "tests", "transcripts")
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".t"):
            continue
        keys, files, section = [], {}, None
        for line in open(os.path.join(folder, name), "rb").read().split(b"\n"):
            if line.startswith(b"=== "):
                if keys or files:
                    cases.append((b"\n".join(keys) + b"\n", files))
                keys, files, section = [], {}, None
            elif line.startswith(b"--- "):
                section = line[4:].strip()
            elif section is None and line.startswith(b"@file "):
                parts = line.split(b" ", 2)
                if len(parts) == 3:
                    files[parts[1].decode("latin-1")] = unescape(parts[2])
            elif section == b"keys":
                keys.append(line)
        if keys or files:
            cases.append((b"\n".join(keys) + b"\n", files))
    return cases


def write(target, seeds, most=60, longest=8000):
    folder = os.path.join(OUT, target)
    os.makedirs(folder, exist_ok=True)
    seen = set()
    for seed in seeds:
        if seed in seen or len(seed) > longest:
            continue
        seen.add(seed)
        if len(seen) > most:
            break
        with open(os.path.join(folder, hashlib.sha1(seed).hexdigest()[:16]), "wb") as f:
            f.write(seed)


def main():
    cases = transcripts()
    scripts = [k for k, _ in cases]
    lines = [l for k in scripts for l in k.split(b"\n") if l.strip()]
    fixtures = [(p, b) for _, f in cases for p, b in f.items()]
    # Spread over the whole tree rather than its first transcripts.
    step = lambda seq, n: seq[:: max(1, len(seq) // n)]

    write("session", step(scripts, 50))
    write("keyscript", step(scripts, 50) + [b"{alt+f}x{cmd:100}{snap}{{}}{wait:c:\\>}{f1}{ctrl+home}{mouse:3,4}"])
    write("splitargs", step(lines, 60) + [b'copy "a b" `c d` /v,x;;y\n"" ``x\n'])
    aliases = [l[6:] for l in lines if l.lower().startswith(b"alias ")]
    batch = [b for p, b in fixtures if p.lower().endswith(".vlb")]
    parm = [a.split(b" ", 1)[-1] + b"\nname\none\ntwo three\n--\nhome\nc:\\users\n" for a in aliases]
    parm += [b"b" + l + b"\n%0\nx.txt\ny\n" for b in batch for l in b.split(b"\n")[:4] if l.strip()]
    write("parmsub", step(parm, 60))
    menus = [b for p, b in fixtures if p.lower().endswith(".mnu")]
    unit = open(os.path.join(ROOT, "tests", "unit", "lib_usermenu_test.cpp"), "rb").read()
    menus += [unescape(m) for m in re.findall(rb'Run\("((?:[^"\\]|\\.)*)"\)', unit)]
    write("menufile", menus + [b"[&Tools]\r\nList=dir /w\r\n[Sub]\r\n  Deep=echo\r\n[End]\r\n"])
    inis = [b for p, b in fixtures if p.lower().endswith(".ini")]
    write("profile", [b"windows\tdevice\tPDF,pdf,FILE:\n" + b for b in inis] +
          [b"[ a ]\tkey\t\"quoted\" \n[A]\r\nKey = v\r\n; c\r\n\r\n[b]\rx=1\r"])
    pifs = [open(os.path.join(ROOT, "pif", n), "rb").read() for n in sorted(os.listdir(os.path.join(ROOT, "pif")))]
    write("pif", pifs + [b"[Program]\r\ncommand=%EDITOR% %%1\r\ndirectory=C:\\TMP\r\nwindow=maximized\r\n"])
    help_text = open(os.path.join(ROOT, "help", "torvel.hlp"), "rb").read()
    topics = help_text.split(b"\n.topic ")
    head = topics[0]
    write("helpfile", [bytes([w]) + help_text for w in (79, 20)] +
          [bytes([40 + i % 40]) + head + b"\n.topic " + b"\n.topic ".join(topics[i:i + 3])
           for i in range(1, len(topics), 3)], most=60, longest=40000)
    hosts = [b"readme.txt\nMakefile\nlongfilename.txt\nlongfilename2.txt\nmy file.txt\na.b.c\n.bashrc\n",
             b"UPPER.TXT\nupper.txt\ncon.txt\nPRN.log\ncaf\xc3\xa9.txt\n\xe6\x97\xa5\xe6\x9c\xac.txt\nbad\xff.txt\n",
             b"MIXED~1.TXT\nmixedcase.txt\nLONG~BA8.TXT\nlongfilename.txt\nx+y.txt\n"]
    hosts += [b"\n".join(p.split("/")[-1].encode() for p, _ in fixtures[i:i + 12]) for i in range(0, len(fixtures), 12)]
    write("dosnames", hosts)
    write("wildcards", [b"c:\\mw\\report.txt\n" + d + b"\n" + p for d, p in [
        (b"*.bak", b"*.txt"), (b"sub", b"c:\\mw\\*.*"), (b"r?p*.old", b"long*"), (b"???.t?", b"..\\*.bat"),
        (b"con", b"sub\\*.c"), (b"c:\\", b"*."), (b"x*y", b"LONGDI~1\\*.*"), (b"report????.*", b"c:\\mw\\sub\\")]])
    keys = [b"\x1b[A\x1b[1;5D\x1b[3~x\xc3\xa9\x1bx\x1b[200~pasted\nline\t\x01\x1b[201~\x1bOP\x1b[15;2~",
            b"\x1b\x1b[B\x7f\x1b[Z\x1b[1;3H\x1b[5;6~\xe2\x82\xac\x03\x1a"]
    write("ttykeys", keys)
    emu = [b"\x40hello\r\n\x1b[1;31mred\x1b[0m\x1b]0;title\x07",
           b"\x20\x1b[2J\x1b[H\xe5\xad\x97\x01\x10\x05\x30\x1b[20;1Hbottom\x1b[6n",
           b"\x3f\x1b]2;a title\x1b\\\x1b[?1049h\x1b[?25l\x1b[10;10r\n\n\n\x1b[?1h\x1bM\xf0\x9f\x98\x80",
           b"\x10abc\xe2\x82\x02\x05\x05\x10\xac\x1b[K\x1b[J\x1b[1J\x1b[3;3H\t\t\t\x08\x1b#8"]
    write("emulator", emu)


if __name__ == "__main__":
    sys.exit(main())
