#!/usr/bin/env python3
"""Transcript tests: key scripts typed into `torvel --driver=headless` and the
screens it prints, compared with the expected ones.

A .t file holds cases. Each case starts with a line "=== name" and has:
  @file PATH TEXT     a fixture file in the scratch drive (\\n, \\t, \\xNN escapes)
  @exec PATH TEXT     the same, made executable
  @mkdir PATH         a fixture directory
  @readonly PATH      the fixture loses its write permissions
  @args ARGS          more torvel arguments (split at blanks)
  @screen COLSxROWS   screen size (default 82x30)
  @status N           expected exit status (default 0)
  @noeol              the key script ends without a line end
  @has PATH TEXT      after the run, the file holds exactly TEXT
  @absent PATH        after the run, the file does not exist
  @size PATH N        a fixture file of N bytes (zeros)
  @many DIR N PATTERN N empty files in DIR, named PATTERN % i for i = 1..N
                      (for example "@many big 600 f%03d.txt")
  @symlink PATH TARGET  a symbolic link PATH pointing at TARGET (as written)
  @hardlink PATH TARGET a hard link PATH to the fixture TARGET (both in the
                      scratch directory)
  @fifo PATH          a named pipe
  @exists PATH        after the run, PATH exists (a file, directory or link)
  @length PATH N      after the run, the file is N bytes long (for big sparse
                      fixtures that @has would read whole)
  @touch PATH YYYY-MM-DDTHH:MM  the fixture's modification time, local time
                      (applied after every fixture is made)
  @touchall YYYY-MM-DDTHH:MM  the same for every entry of the scratch
                      directory, itself included (a later @touch still wins)
  @dosattr PATH 0xNN  the DOS attribute byte kept in the user.DOSATTRIB xattr,
                      written as the DOS layer writes it ("0x22" and a NUL)
  @chmod PATH OCTAL   the fixture's mode, applied last (with @readonly)
  @drive X: SUBDIR    drive X: is mapped to SUBDIR of the scratch directory
  @repeat N TEXT      each key-script line that is exactly "{repeat}" becomes N
                      lines of TEXT (a long typed text without a long .t file)
  @termprog PATH      the terminal test program (termprog beside torvel), copied
                      to PATH in the scratch directory
  @pif PATH           the shipped .pif file of PATH's name (pif/ beside torvel),
                      copied to PATH in the scratch directory
  @cwd SUBDIR         torvel starts with SUBDIR of the scratch directory as its
                      current directory (made when missing)
  @unprivileged       run torvel as an unprivileged user: when the runner is
                      root, the scratch tree is given to uid/gid 65534 and
                      torvel runs as that user; otherwise as the runner.
                      When that user cannot reach the build's torvel (a
                      checkout in a private directory), a copy of the build's
                      program, libraries and help file in a scratch directory runs
  @owner PATH UID     the fixture belongs to uid/gid UID (after @unprivileged
                      gave the tree away); a runner that is not root skips the case
  @env NAME VALUE     torvel runs with NAME=VALUE in its environment ("$SCRATCH"
                      in VALUE is the scratch directory)
  @pdftext PATH TEXT  after the run, PATH is a PDF whose text, as
                      `pdftotext -layout -fixed 6` lays it out in columns of 6
                      points (the PDF printer's character width; a form feed
                      after each page), is TEXT
  @pdfinfo PATH KEY: VALUE  after the run, `pdfinfo PATH` says KEY: VALUE
                      (blanks inside the key and the value kept)
  @mask REGEX => TEXT every match of REGEX in a screen row becomes TEXT, in
                      the expected and the actual screens (for figures that
                      depend on the host, such as free space or serial numbers);
                      @has compares each line of the file through the masks too
  @rows console       compare only the console's text rows: the caption, the
                      menu bar and the horizontal scroll bar of the maximised
                      console go from the expected and the actual screens
                      (the frame's columns lie beyond the 80 compared); for
                      cases whose behaviour is the text, not the frame
  @rows full          compare whole screens (the default; overrides a file's
                      "@rows console" for a case that shows a menu or dialog)

A PATH of @file, @exec, @mkdir, @has, @absent and @exists may hold escapes as
TEXT does (a blank as \\x20); other characters are written as they are (UTF-8).

Directives written before the first case apply to every case of the file.
--- keys
the key script, as typed (design.md's syntax); the last line end is kept
--- expect
the screens: each snapshot's rows cut to the 80 console columns, trailing
blanks removed, a line "<FF>" after each snapshot

Every case runs in a fresh scratch directory mapped as drive C: and made the
current directory, with the DOS clock held at 1992-03-07 14:05:00 and the
Windows directory C:\\WINDOWS inside it. Run with --update to rewrite the
expected screens from what the program prints.
"""
import atexit
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

CLOCK = "1992-03-07T14:05:00"
NOBODY = 65534  # uid and gid of @unprivileged runs started by root


def unescape(text):
    return re.sub(r"\\(n|r|t|\\|x[0-9a-fA-F]{2})",
                  lambda m: {"n": "\n", "r": "\r", "t": "\t", "\\": "\\"}.get(m.group(1)) or chr(int(m.group(1)[1:], 16)),
                  text)


def parse(path):
    cases, case, section, common = [], None, None, []
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            if line.startswith("=== "):
                case = {"name": line[4:].strip(), "directives": list(common), "keys": [], "expect": []}
                cases.append(case)
                section = "head"
            elif case is None:
                if line.startswith("@"):
                    common.append(line)
                continue
            elif line == "--- keys":
                section = "keys"
            elif line == "--- expect":
                section = "expect"
            elif section == "head":
                if line.startswith("@"):
                    case["directives"].append(line)
            else:
                case[section].append(line)
    for case in cases:
        while case["expect"] and case["expect"][-1] == "":
            case["expect"].pop()
    return cases


def screens(output, masks=()):
    rows = []
    for line in output.split("\n"):
        if line == "\f":
            rows.append("<FF>")
        else:
            row = line[:80].rstrip()
            for pattern, text in masks:
                row = pattern.sub(text, row)
            rows.append(row)
    while rows and rows[-1] == "":
        rows.pop()
    return rows


CAPTION_ROW = re.compile(r"^\[-\] ")
MENU_BAR_ROW = re.compile(r"^ File  Edit ")
SCROLL_BAR_ROW = re.compile(r"^\u25c4")  # the left arrow of the horizontal scroll bar
FRAME_ROW = re.compile(r"^\u2500+$")  # the bottom edge of a window not as high as the screen


def console_rows(rows):
    """The rows of each snapshot without the console window's frame rows.
    Only rows that are frame rows go, so that the filter can be applied to
    screens that went through it already."""
    out, snapshot = [], []

    def flush():
        if len(snapshot) >= 2 and CAPTION_ROW.match(snapshot[0]) and MENU_BAR_ROW.match(snapshot[1]):
            del snapshot[:2]
        if snapshot and FRAME_ROW.match(snapshot[-1]):
            snapshot.pop()
        if snapshot and SCROLL_BAR_ROW.match(snapshot[-1]):
            snapshot.pop()
        while snapshot and snapshot[-1] == "":
            snapshot.pop()
        out.extend(snapshot)
        snapshot.clear()

    for row in rows:
        if row == "<FF>":
            flush()
            out.append(row)
        else:
            snapshot.append(row)
    flush()
    return out


def rows_mode(case):
    mode = "full"
    for line in case["directives"]:
        if line.split(None, 1)[0] == "@rows":
            mode = line.split(None, 1)[1].strip()
    return mode


def masked(text, masks):
    lines = text.split("\n")
    for pattern, replacement in masks:
        lines = [pattern.sub(replacement, line.rstrip("\r")) + ("\r" if line.endswith("\r") else "") for line in lines]
    return "\n".join(lines)


def demote_to_nobody():
    os.setgroups([])
    os.setgid(NOBODY)
    os.setuid(NOBODY)


_staged = {}


def reachable_torvel(torvel):
    """torvel itself when uid 65534 may run it, else a copy it may run: the
    build's program, its libraries (found through the $ORIGIN run path) and
    the help file in a scratch directory of their own, made once per run."""
    if torvel in _staged:
        return _staged[torvel]
    try:
        subprocess.run([torvel, "--version"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       preexec_fn=demote_to_nobody, timeout=30, check=True)
        _staged[torvel] = torvel
        return torvel
    except (OSError, subprocess.CalledProcessError):
        pass
    stage = tempfile.mkdtemp(prefix="vltr-bin-")
    os.chmod(stage, 0o755)
    build = os.path.dirname(torvel)
    for name in os.listdir(build):
        if name == os.path.basename(torvel) or name.endswith(".hlp") or re.match(r"lib.*\.so(\.|$)", name):
            shutil.copy2(os.path.join(build, name), stage, follow_symlinks=False)
    for name in os.listdir(stage):
        if not os.path.islink(os.path.join(stage, name)):
            os.chmod(os.path.join(stage, name), 0o755)
    atexit.register(shutil.rmtree, stage, True)
    _staged[torvel] = os.path.join(stage, os.path.basename(torvel))
    return _staged[torvel]


def pdf_tool(command, problems, name):
    """The output of a poppler tool on a PDF, or None with the problem noted."""
    try:
        proc = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
    except OSError as e:
        problems.append("%s: %s" % (command[0], e))
        return None
    if proc.returncode != 0:
        problems.append("%s: %s" % (name, proc.stderr.decode(errors="replace").strip()))
        return None
    return proc.stdout.decode("utf-8", "replace")


def run_case(torvel, case):
    scratch = tempfile.mkdtemp(prefix="vltr-")
    try:
        windir = os.path.join(scratch, "windows")
        os.makedirs(windir)
        args = ["--driver=headless", "--screen=82x30", "--clock=" + CLOCK,
                "--drive=C:" + scratch, "--windir=" + windir]
        status, checks, readonly, extra, eol = 0, [], [], [], True
        start = scratch
        touches, dosattrs, modes, masks, unprivileged, owners = [], [], [], [], False, []
        repeats = []
        env_extra = {}
        for d in case["directives"]:
            word, _, rest = d.partition(" ")
            if word in ("@file", "@exec"):
                name, _, text = rest.partition(" ")
                full = os.path.join(scratch, unescape(name))
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "wb") as f:
                    f.write(unescape(text).encode("latin-1"))
                if word == "@exec":
                    os.chmod(full, 0o755)
            elif word == "@mkdir":
                os.makedirs(os.path.join(scratch, unescape(rest)), exist_ok=True)
            elif word == "@size":
                name, _, n = rest.partition(" ")
                full = os.path.join(scratch, name)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "wb") as f:
                    f.truncate(int(n))
            elif word == "@many":
                name, n, pattern = rest.split(" ", 2)
                folder = os.path.join(scratch, name)
                os.makedirs(folder, exist_ok=True)
                for i in range(1, int(n) + 1):
                    open(os.path.join(folder, pattern % i), "wb").close()
            elif word == "@symlink":
                name, _, target = rest.partition(" ")
                full = os.path.join(scratch, name)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                os.symlink(target, full)
            elif word == "@hardlink":
                name, _, target = rest.partition(" ")
                full = os.path.join(scratch, name)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                os.link(os.path.join(scratch, target), full)
            elif word == "@fifo":
                full = os.path.join(scratch, rest)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                os.mkfifo(full)
            elif word == "@touch":
                name, _, when = rest.partition(" ")
                stamp = time.mktime(time.strptime(when, "%Y-%m-%dT%H:%M"))
                touches.append((os.path.join(scratch, name), stamp))
            elif word == "@touchall":
                touches.append((None, time.mktime(time.strptime(rest, "%Y-%m-%dT%H:%M"))))
            elif word == "@dosattr":
                name, _, value = rest.partition(" ")
                dosattrs.append((os.path.join(scratch, name), value))
            elif word == "@chmod":
                name, _, mode = rest.partition(" ")
                modes.append((os.path.join(scratch, name), int(mode, 8)))
            elif word == "@drive":
                letter, _, sub = rest.partition(" ")
                folder = os.path.join(scratch, sub)
                os.makedirs(folder, exist_ok=True)
                args.append("--drive=" + letter + folder)
            elif word == "@repeat":
                count, _, text = rest.partition(" ")
                repeats.append((int(count), text))
            elif word == "@termprog":
                full = os.path.join(scratch, rest)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                shutil.copy(os.path.join(os.path.dirname(os.path.abspath(torvel)), "termprog"), full)
            elif word == "@pif":
                # one of the shipped .pif files (pif/ beside torvel), by name
                full = os.path.join(scratch, rest)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                shutil.copy(os.path.join(os.path.dirname(os.path.abspath(torvel)), "pif",
                                         os.path.basename(rest)), full)
            elif word == "@cwd":
                start = os.path.join(scratch, rest)
                os.makedirs(start, exist_ok=True)
            elif word == "@unprivileged":
                unprivileged = True
            elif word == "@owner":
                name, _, uid = rest.partition(" ")
                if os.geteuid() != 0:
                    return None, ["skip: @owner needs a runner that is root"]
                owners.append((os.path.join(scratch, name), int(uid)))
            elif word == "@mask":
                pattern, _, text = rest.partition(" => ")
                masks.append((re.compile(pattern), text))
            elif word == "@readonly":
                readonly.append(os.path.join(scratch, rest))
            elif word == "@args":
                extra += rest.split()
            elif word == "@noeol":
                eol = False
            elif word == "@rows":
                if rest not in ("console", "full"):
                    raise SystemExit("%s: @rows takes console or full" % case["name"])
            elif word == "@screen":
                args = [a for a in args if not a.startswith("--screen=")] + ["--screen=" + rest]
            elif word == "@status":
                status = int(rest)
            elif word == "@env":
                name, _, value = rest.partition(" ")
                env_extra[name] = value.replace("$SCRATCH", scratch)
            elif word in ("@has", "@absent", "@exists", "@length", "@pdftext", "@pdfinfo"):
                checks.append((word, rest))
            else:
                raise SystemExit("unknown directive " + d)
        for p, value in dosattrs:
            os.setxattr(p, "user.DOSATTRIB", value.encode("ascii") + b"\0")
        demote = None
        if unprivileged and os.geteuid() == 0:
            for root, dirs, files in os.walk(scratch):
                for n in [root] + [os.path.join(root, x) for x in dirs + files]:
                    os.lchown(n, NOBODY, NOBODY)
            os.chmod(scratch, 0o755)
            demote = demote_to_nobody
            torvel = reachable_torvel(torvel)
        for p, uid in owners:
            os.lchown(p, uid, uid)
        for p in readonly:
            os.chmod(p, 0o555 if os.path.isdir(p) else 0o444)
        for p, mode in modes:
            os.chmod(p, mode)
        lines = []
        for line in case["keys"]:
            if line == "{repeat}" and repeats:
                count, text = repeats[0]
                lines.extend([text] * count)
            else:
                lines.append(line)
        keys = "\n".join(lines)
        if case["keys"] and eol:
            keys += "\n"
        keyfile = os.path.join(scratch, ".keys")
        with open(keyfile, "w", encoding="utf-8") as f:
            f.write(keys)
        env = dict(os.environ, PATH=scratch + os.pathsep + os.environ.get("PATH", ""))
        env.pop("VELBRIN_WINDIR", None)
        env.update(env_extra)
        # The windows of the desktop the tests run on are no part of a screen.
        env.pop("DISPLAY", None)
        if demote:
            os.lchown(keyfile, NOBODY, NOBODY)
        # Times last: making entries changes their directories' times.
        for p, stamp in touches:
            if p is None:
                for root, dirs, files in os.walk(scratch):
                    for n in [root] + [os.path.join(root, x) for x in dirs + files]:
                        os.utime(n, (stamp, stamp), follow_symlinks=False)
            else:
                os.utime(p, (stamp, stamp), follow_symlinks=False)
        proc = subprocess.run([torvel] + args + ["--keys=" + keyfile] + extra, cwd=start, env=env,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60, preexec_fn=demote)
        out = proc.stdout.decode("utf-8", "replace")
        problems = []
        if proc.returncode != status:
            problems.append("exit status %d, expected %d; stderr: %s" % (proc.returncode, status,
                                                                          proc.stderr.decode(errors="replace")))
        for word, rest in checks:
            name, _, text = rest.partition(" ")
            name = unescape(name)
            full = os.path.join(scratch, name)
            if word == "@absent":
                if os.path.lexists(full):
                    problems.append(name + " exists")
            elif word == "@exists":
                if not os.path.lexists(full):
                    problems.append(name + " does not exist")
            elif word == "@pdftext":
                got = pdf_tool(["pdftotext", "-layout", "-fixed", "6", full, "-"], problems, name)
                if got is not None and got != unescape(text):
                    problems.append("%s shows %r, expected %r" % (name, got, unescape(text)))
            elif word == "@pdfinfo":
                key, _, value = text.partition(": ")
                got = pdf_tool(["pdfinfo", full], problems, name)
                if got is not None:
                    values = dict((k.strip(), v.strip()) for k, _, v in
                                  (line.partition(":") for line in got.splitlines()))
                    if values.get(key) != value:
                        problems.append("%s: pdfinfo %s is %r, expected %r" % (name, key, values.get(key), value))
            elif word == "@length":
                got = os.path.getsize(full) if os.path.exists(full) else None
                if got != int(text):
                    problems.append("%s is %s bytes long, expected %s" % (name, got, text))
            else:
                try:
                    with open(full, "rb") as f:
                        got = f.read().decode("latin-1")
                except OSError as e:
                    problems.append("%s: %s" % (name, e))
                    continue
                if masked(got, masks) != masked(unescape(text), masks):
                    problems.append("%s holds %r, expected %r" % (name, got, unescape(text)))
        return screens(out, masks), problems
    finally:
        for root, dirs, files in os.walk(scratch):
            for n in dirs + files:
                try:
                    os.chmod(os.path.join(root, n), 0o755)
                except OSError:
                    pass
        shutil.rmtree(scratch, ignore_errors=True)


def main():
    update = "--update" in sys.argv
    argv = [a for a in sys.argv[1:] if a != "--update"]
    torvel, path = os.path.abspath(argv[0]), argv[1]
    cases = parse(path)
    failed = 0
    new_expect = {}
    for case in cases:
        got, problems = run_case(torvel, case)
        if got is None:
            print("%s %s" % (problems[0], case["name"]))
            new_expect[case["name"]] = case["expect"]
            continue
        expect = case["expect"]
        if rows_mode(case) == "console":
            got, expect = console_rows(got), console_rows(expect)
        new_expect[case["name"]] = got
        if got != expect:
            problems.append("screen differs:\n--- expected\n%s\n--- got\n%s" % ("\n".join(expect), "\n".join(got)))
        if problems and not update:
            failed += 1
            print("FAIL %s: %s" % (case["name"], "\n".join(problems)))
        else:
            print("ok   %s" % case["name"])
    if update:
        rewrite(path, new_expect)
    return 1 if failed and not update else 0


def rewrite(path, expect):
    out, skipping, name = [], False, None
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for line in lines:
        if line.startswith("=== "):
            name = line[4:].strip()
            skipping = False
        if skipping:
            continue
        out.append(line)
        if line == "--- expect":
            out.extend(expect.get(name, []))
            out.append("")
            skipping = True
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out).rstrip("\n") + "\n")


if __name__ == "__main__":
    sys.exit(main())
