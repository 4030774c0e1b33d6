#!/usr/bin/env python3
"""The X bridge on a real X desktop: Xvfb with openbox and X clients (xclock,
xterm), all started and ended here, driven through torvel's task commands (and
x11probe, a program on the platform that moves a window) and checked with the
X tools (xprop, xwininfo, xclip, xsel).

Usage: bridge.py TORVEL OUTDIR

Each run takes a free display number of its own (Xvfb -displayfd), so parallel
runs do not meet. A screenshot of the screen is left in OUTDIR (screen.png,
and screen.xwd as taken). Without Xvfb the test prints a SKIP line and exits
with 77.
"""
import ctypes
import ctypes.util
import os
import random
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

TORVEL = ""
SCRATCH = ""
DISPLAY = ""
FAILURES = []
PROCS = []


def check(ok, what, detail=""):
    print(("ok    " if ok else "FAIL  ") + what + ("" if ok or not detail else f"\n      {detail}"))
    if not ok:
        FAILURES.append(what)
    return ok


def env(display=None):
    e = dict(os.environ)
    e["DISPLAY"] = display if display is not None else DISPLAY
    e["LC_ALL"] = "C.UTF-8"
    return e


def x(*args, text=True, **kw):
    return subprocess.run(list(args), capture_output=True, text=text, env=env(), timeout=30,
                          **({"encoding": "utf-8", "errors": "replace"} if text else {}), **kw)


def start(*args, **kw):
    p = subprocess.Popen(list(args), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env(), **kw)
    PROCS.append(p)
    return p


def wait_for(predicate, seconds=5.0):
    end = time.monotonic() + seconds
    while True:
        value = predicate()
        if value or time.monotonic() > end:
            return value
        time.sleep(0.02)


def clients():
    out = x("xprop", "-root", "_NET_CLIENT_LIST").stdout
    return [int(h, 16) for h in re.findall(r"0x[0-9a-f]+", out)]


def prop(window, name):
    return x("xprop", "-id", hex(window), name).stdout


def title_of(window):
    m = re.search(r'= "(.*)"', prop(window, "_NET_WM_NAME"))
    if m:
        return m.group(1)
    m = re.search(r'= "(.*)"', prop(window, "WM_NAME"))
    return m.group(1) if m else ""


def window_titled(title, seconds=10.0):
    """The managed, viewable client window of that title."""
    def find():
        for w in clients():
            if title_of(w) == title and "IsViewable" in x("xwininfo", "-id", hex(w)).stdout:
                return w
        return 0
    return wait_for(find, seconds)


def stacking():
    out = x("xprop", "-root", "_NET_CLIENT_LIST_STACKING").stdout
    return [int(h, 16) for h in re.findall(r"0x[0-9a-f]+", out)]


def states(window):
    return set(re.findall(r"_NET_WM_STATE_[A-Z_]+", prop(window, "_NET_WM_STATE")))


def active():
    m = re.search(r"# (0x[0-9a-f]+)", x("xprop", "-root", "_NET_ACTIVE_WINDOW").stdout)
    return int(m.group(1), 16) if m else 0


def geometry(window):
    """The frame's rectangle on the screen and the client's size, as the
    window manager placed them."""
    info = x("xwininfo", "-id", hex(window)).stdout
    get = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))
    ax, ay, w, h = get("Absolute upper-left X"), get("Absolute upper-left Y"), get("Width"), get("Height")
    ext = re.findall(r"\d+", prop(window, "_NET_FRAME_EXTENTS").split("=")[-1])
    left, right, top, bottom = (int(v) for v in ext) if len(ext) == 4 else (0, 0, 0, 0)
    return (ax - left, ay - top, ax + w + right, ay + h + bottom), (w, h)


def answers(display):
    """Waits until the X server of `display` takes clients."""
    return wait_for(lambda: subprocess.run(["xprop", "-root", "-display", display, "_NET_CLIENT_LIST"],
                                           capture_output=True).returncode == 0, 10)


def start_server(size):
    """An Xvfb on a free display of its own, answering: (process, display).
    A server that ends or does not answer at its start (seen once in many
    runs on a loaded machine) is tried again, twice at most, and what it said
    is printed."""
    for attempt in range(3):
        r, w = os.pipe()
        log = tempfile.TemporaryFile()
        server = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", size, "-nolisten", "tcp", "-noreset"],
                                  pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=log)
        os.close(w)
        number = os.read(r, 16).decode().strip()
        os.close(r)
        display = ":" + number
        if number and server.poll() is None and answers(display) and server.poll() is None:
            return server, display
        server.terminate()
        server.wait()
        log.seek(0)
        print(f"Xvfb on {display!r} ended or did not answer (status {server.returncode}), try {attempt + 1}:")
        print(log.read().decode("utf-8", "replace")[-1500:])
    return server, display


def torvel(keys, screen="100x60", display=None):
    """Runs torvel headless with a key script; its last screen as lines."""
    r = subprocess.run([TORVEL, "--driver=headless", "--keys=-", f"--screen={screen}", f"--windir={SCRATCH}/win"],
                       input=keys.encode("utf-8"), capture_output=True, env=env(display), timeout=90, cwd=SCRATCH)
    return r.returncode, r.stdout.decode("utf-8", "replace").splitlines()


# ---- XTest, as a user at the keyboard (libxcb through ctypes) ----

class Xcb:
    def __init__(self):
        self.xcb = ctypes.CDLL(ctypes.util.find_library("xcb") or "libxcb.so.1")
        self.test = ctypes.CDLL(ctypes.util.find_library("xcb-xtest") or "libxcb-xtest.so.0")
        self.xcb.xcb_connect.restype = ctypes.c_void_p
        self.xcb.xcb_connect.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
        self.c = self.xcb.xcb_connect(DISPLAY.encode(), None)
        for f in ("xcb_flush", "xcb_disconnect"):
            getattr(self.xcb, f).argtypes = [ctypes.c_void_p]
        self.test.xcb_test_fake_input.argtypes = [ctypes.c_void_p, ctypes.c_uint8, ctypes.c_uint8, ctypes.c_uint32,
                                                  ctypes.c_uint32, ctypes.c_int16, ctypes.c_int16, ctypes.c_uint8]
        self.test.xcb_test_fake_input.restype = ctypes.c_uint
        self.xcb.xcb_get_setup.argtypes = [ctypes.c_void_p]
        self.xcb.xcb_get_setup.restype = ctypes.c_void_p
        self.xcb.xcb_setup_roots_iterator.argtypes = [ctypes.c_void_p]

        class Iter(ctypes.Structure):
            _fields_ = [("data", ctypes.c_void_p), ("rem", ctypes.c_int), ("index", ctypes.c_int)]
        self.xcb.xcb_setup_roots_iterator.restype = Iter
        screen = self.xcb.xcb_setup_roots_iterator(self.xcb.xcb_get_setup(self.c)).data
        self.root = ctypes.c_uint32.from_address(screen).value

    def keycode(self, keysym):
        """The first keycode the server's keymap gives the keysym."""
        setup = self.xcb.xcb_get_setup(self.c)
        first, last = ctypes.c_uint8.from_address(setup + 34).value, ctypes.c_uint8.from_address(setup + 35).value
        self.xcb.xcb_get_keyboard_mapping.argtypes = [ctypes.c_void_p, ctypes.c_uint8, ctypes.c_uint8]
        self.xcb.xcb_get_keyboard_mapping.restype = ctypes.c_uint
        self.xcb.xcb_get_keyboard_mapping_reply.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_void_p]
        self.xcb.xcb_get_keyboard_mapping_reply.restype = ctypes.c_void_p
        reply = self.xcb.xcb_get_keyboard_mapping_reply(
            self.c, self.xcb.xcb_get_keyboard_mapping(self.c, first, last - first + 1), None)
        per = ctypes.c_uint8.from_address(reply + 1).value
        syms = (ctypes.c_uint32 * (per * (last - first + 1))).from_address(reply + 32)
        for i in range(last - first + 1):
            if keysym in syms[i * per:(i + 1) * per]:
                return first + i
        return 0

    def key(self, code, press=True):
        self.test.xcb_test_fake_input(self.c, 2 if press else 3, code, 0, 0, 0, 0, 0)
        self.xcb.xcb_flush(self.c)

    def tap(self, code):
        self.key(code, True)
        self.key(code, False)
        time.sleep(0.03)


KEYSYMS = {"Right": 0xFF53, "Return": 0xFF0D, "Escape": 0xFF1B, "Shift_L": 0xFFE1}


def keycodes(xcb):
    return {name: xcb.keycode(sym) for name, sym in KEYSYMS.items()}


# ---- the cases ----

def unframed(line):
    """A console row without the window's right edge."""
    return line.rstrip().rstrip("░▲▼█│↕").rstrip()


def task_lines(lines):
    """(id text, title) of the task list's lines after its header."""
    out = []
    for i, line in enumerate(lines):
        if unframed(line) == "  ID   Name":
            for row in lines[i + 1:]:
                m = re.match(r"^([ \d]{5})  (\S.*?)\s*$", unframed(row))
                if not m:
                    break
                out.append((m.group(1), m.group(2)))
    return out


def test_task_list():
    many = [start("xclock", "-title", f"Many{i:03}", "-geometry", "40x40") for i in range(100)]
    ok = wait_for(lambda: sum(title_of(w).startswith("Many") for w in clients()) == 100, 60)
    check(bool(ok), "100 X clients are managed")
    listing = os.path.join(SCRATCH, "tasks.txt")
    rc, lines = torvel("task > tasks.txt\rwininfo many042\r")
    with open(listing, "rb") as f:
        rows = task_lines(f.read().decode("cp1252").splitlines())
    titles = [t for _, t in rows]
    check(rc == 0 and titles[:1] == ["Velbrin"], "task lists the console first", "\n".join(titles[:12]))
    for want in ("ClockOne", "ClockTwo", "Term Ünï"):
        check(want in titles, f"task lists the X client {want!r}")
    check(all(re.fullmatch(r" *\d+", i) and len(i) == 5 for i, _ in rows), "ids are right-aligned in five columns")
    ids = [int(i) for i, _ in rows]
    manyIds = [int(i) for i, t in rows if t.startswith("Many")]
    check(len(manyIds) == 100 and len(set(ids)) == len(ids), "100 X windows get 100 ids, none shared",
          f"{len(manyIds)} listed, {len(ids) - len(set(ids))} shared")
    handle = [i for i, t in rows if t == "Many042"]
    shown = [unframed(l) for l in lines if l.startswith("Window Handle:")]
    check(bool(handle) and shown and shown[0].endswith(f"{int(handle[0]):04X}x, {int(handle[0])}d"),
          "a later command names the same window by the same id", f"{handle} {shown}")
    for p in many:
        p.terminate()
    for p in many:
        p.wait()


def test_titles(plain):
    """Titles decode from UTF-8, STRING and COMPOUND_TEXT and match by prefix."""
    cases = [
        ("_NET_WM_NAME", "8u", "Utf Ünï €", "Utf Ünï €"),
        ("WM_NAME", "8s", "Latin ñandú", "Latin ñandú"),
        ("WM_NAME", "8t", "Compound é ß", "Compound é ß"),
    ]
    for prop_name, fmt, value, shown in cases:
        x("xprop", "-id", hex(plain), "-remove", "_NET_WM_NAME")
        # STRING is Latin-1 as it stands; xprop turns the others from UTF-8.
        encoded = value.encode("latin-1") if fmt == "8s" else value.encode("utf-8")
        x("xprop", "-id", hex(plain), "-f", prop_name, fmt, "-set", prop_name, encoded, text=False)
        word = value.split()[0].lower()
        rc, lines = torvel(f"task {word}\r")
        got = [l for l in lines if l.startswith(shown + " (")]
        check(bool(got), f"a title in {prop_name} ({fmt}) reads {shown!r}", "\n".join(lines[5:10]))


def wininfo_lines(lines, first):
    start_at = next((i for i, l in enumerate(lines) if l.startswith(first)), None)
    return [] if start_at is None else lines[start_at:]


def test_wininfo(clock, launched_title):
    rc, lines = torvel("task\rwininfo clockone\rwinclass clockone\r", screen="100x60")
    rows = dict((t, int(i)) for i, t in task_lines(lines))
    handle = rows.get("ClockOne", 0)
    (l, t, r, b), (w, h) = geometry(clock)
    info = wininfo_lines(lines, "Window Text:")
    expected = [
        "Window Text:          ClockOne",
        f"Window Handle:        {handle:04X}x, {handle}d",
        "Parent Window:        0000x, 0d",
        "Application Instance: 0000x, 0d",
        "Executable File Name:",
        "Window Function:      0000:0000",
        "Menu Handle:          0000x, 0d",
        f"Window Screen Rect:   ({l},{t}) - ({r},{b})",
        f"Window Client Rect:   (0,0) - ({w},{h})",
        "Window Style:         14CF0000",
        "Style Names:          Border ClipSiblings DlgFrame Group MaximizeBox",
        "                      MinimizeBox SizeBox SysMenu TabStop ThickFrame",
        "                      Visible",
    ]
    check([unframed(s) for s in info[:len(expected)]] == expected, "wininfo prints every line for an X window",
          "\n".join(info[:14]))
    cls = wininfo_lines(lines, "Class Name:")
    expected = ["Class Name:           XClock", "Module Handle:        0000x, 0d", "Module File Name:",
                "Window Function:      0000:0000"] + [f"{label:<22}0000x, 0d" for label in (
                    "Icon Handle:", "Cursor Handle:", "Background Brush:", "Window Extra Bytes:",
                    "Class Extra Bytes:", "Class Style:")]
    check([unframed(s) for s in cls[:len(expected)]] == expected, "winclass prints every line for an X window",
          "\n".join(cls[:11]))

    # A program started from torvel: its instance and file, and the launcher's line.
    began = time.monotonic()
    rc, lines = torvel(f"runmin xclock -title {launched_title}\rwininfo {launched_title}\rwinclass {launched_title}\r"
                       "task > launched.txt\r")
    took = time.monotonic() - began
    with open(os.path.join(SCRATCH, "launched.txt"), "rb") as f:
        titles = [t for _, t in task_lines(f.read().decode("cp1252").splitlines())]
    check(titles[:1] == ["Velbrin"] and f"xclock -title {launched_title}" in titles and launched_title in titles
          and titles.index(launched_title) > titles.index(f"xclock -title {launched_title}"),
          "task lists the console, the program's own window, then the X clients", f"{titles}")
    launch = [l for l in lines if l.startswith("Launch Successful")]
    check(bool(launch) and re.fullmatch(rf"Launch Successful - {launched_title}, TaskID \d+", unframed(launch[0])),
          "the launcher waits for the X window and prints its title and TaskID", f"{launch} after {took:.2f} s")
    instance = [l for l in lines if l.startswith("Application Instance:")]
    module = [l for l in lines if l.startswith("Module Handle:")]
    files = [unframed(l) for l in lines if l.startswith(("Executable File Name:", "Module File Name:"))]
    check(bool(instance) and not instance[0].startswith("Application Instance: 0000x")
          and module and instance[0].split(":")[1].strip() == module[0].split(":")[1].strip(),
          "a WinExec program's X window has its instance", f"{instance} {module}")
    check(len(files) == 2 and all(f.endswith("\\XCLOCK") for f in files), "and its program's file name", f"{files}")


def test_actions(clock, term, xcb):
    """Each window command as the window manager reports it."""
    codes = keycodes(xcb)

    def run(command, name, word):
        rc, lines = torvel(f"{command} {name}\r")
        said = [unframed(l) for l in lines if l.startswith("Task ")]
        return bool(said) and re.fullmatch(rf'Task \d+ "{re.escape(title_of(clock) if name.startswith("clock") else title_of(term))}" {word}', said[0]), said

    steps = [
        ("minimize", "clocktwo", "Minimized.", lambda: "_NET_WM_STATE_HIDDEN" in states(clock)
         and "Iconic" in prop(clock, "WM_STATE")),
        ("restore", "clocktwo", "Restored.", lambda: "_NET_WM_STATE_HIDDEN" not in states(clock)
         and "Normal" in prop(clock, "WM_STATE") and "IsViewable" in x("xwininfo", "-id", hex(clock)).stdout),
        ("maximize", "clocktwo", "Maximized.", lambda: {"_NET_WM_STATE_MAXIMIZED_VERT",
                                                         "_NET_WM_STATE_MAXIMIZED_HORZ"} <= states(clock)),
        ("restore", "clocktwo", "Restored.", lambda: not states(clock) & {"_NET_WM_STATE_MAXIMIZED_VERT",
                                                                           "_NET_WM_STATE_MAXIMIZED_HORZ"}),
        ("activate", "term", "Activated", lambda: active() == term),
        ("activate", "clocktwo", "Activated", lambda: stacking()[-1:] == [clock]),
    ]
    for command, name, word, seen in steps:
        said, text = run(command, name, word)
        check(bool(said) and bool(wait_for(seen, 3)), f"{command} {name}: {word}", f"{text}")

    # winmove and winsize start the window manager's keyboard move and size:
    # the arrow keys, which the clock ignores, move the frame's edge, and
    # Enter ends the mode.
    for command, word, measure in (("winmove", "Moved.", lambda g: g[0][0]), ("winsize", "Resized.", lambda g: g[1][0])):
        before = measure(geometry(clock))
        said, text = run(command, "clocktwo", word)
        # Right until the frame follows (the mode may begin a moment after
        # the command), then Enter.
        moved = False
        end = time.monotonic() + 5
        while not moved and time.monotonic() < end:
            xcb.tap(codes["Right"])
            moved = wait_for(lambda: measure(geometry(clock)) > before, 0.2)
        xcb.tap(codes["Return"])
        check(bool(said) and bool(moved), f"{command}: the window manager's keyboard mode, the frame follows",
              f"{text} before={before} after={measure(geometry(clock))}")


def test_place(clock):
    """A place read and set again moves the frame by nothing; a move by
    (dx, dy) moves it by exactly that."""
    probe = os.path.join(os.path.dirname(TORVEL), "x11probe")
    before, size = geometry(clock)
    r = subprocess.run([probe, "--driver=headless", "--keys=/dev/null", f"--windir={SCRATCH}/win", "--",
                        title_of(clock), "24", "-16"], capture_output=True, text=True, env=env(), timeout=30)
    read = [tuple(int(v) for v in line.split()) for line in r.stderr.splitlines() if line.strip()]
    after, size_after = geometry(clock)
    moved = (before[0] + 24, before[1] - 16, before[2] + 24, before[3] - 16)
    check(r.returncode == 0 and len(read) == 3 and read[0] == before and read[1] == before,
          "a window's place reads as the window manager has it and set again stays", f"{read} {before}")
    check(len(read) == 3 and read[2] == moved and after == moved and size_after == size,
          "a move by (24, -16) moves the frame by exactly that", f"{read} {after} {size_after}")


def test_close(xcb):
    """close asks the window manager: the client ends of itself."""
    p = start("xclock", "-title", "Closing")
    w = window_titled("Closing")
    rc, lines = torvel("close closing\rtask\r")
    said = [unframed(l) for l in lines if l.startswith("Task ")]
    try:
        p.wait(timeout=3)
        ended = True
    except subprocess.TimeoutExpired:
        ended = False
    listed = [t for _, t in task_lines(lines) if t == "Closing"]
    check(bool(said) and re.fullmatch(r'Task \d+ "Closing" Closed\.', said[0]) and ended and w not in clients()
          and not listed, "close ends an X client gracefully and the task list no longer has it", f"{said} {listed}")


def test_send(xcb):
    """send types into an xterm whose shell writes the line to a file."""
    codes = keycodes(xcb)
    out = os.path.join(SCRATCH, "typed.txt")
    # Printable ASCII the command line passes as typed ("[[" types "["; "]"
    # ends the text; "^" and "`" are the command line's own; the blanks
    # before the text are the command's), then ten
    # characters the keymap lacks.
    ascii_text = "".join(chr(c) for c in range(0x21, 0x7F) if chr(c) not in "[]^`~\"") + ' "q" '
    extra = "éßüÆøñçå¿¡"
    for held in (False, True):
        if os.path.exists(out):
            os.unlink(out)
        title = f"Typist{int(held)}"
        start("xterm", "-u8", "-T", title, "-e", "bash", "--norc", "-c",
              f'IFS= read -r -d "~" line; printf %s "$line" > {out}')
        if not check(bool(window_titled(title)), f"xterm {title} is up"):
            continue
        if held:
            xcb.key(codes["Shift_L"], True)  # the user holds Shift
        text = ascii_text + extra
        rc, lines = torvel(f"send {title.lower()} {text.replace('[', '[[')}~\r", screen="200x30")
        if held:
            xcb.key(codes["Shift_L"], False)
        got = wait_for(lambda: os.path.exists(out) and open(out, encoding="utf-8", errors="replace").read(), 5)
        check(got == text, "send types ASCII and characters the keymap lacks exactly"
              + (" (Shift held by the user)" if held else ""), f"{got!r}\n      {text!r}")


def owners():
    """The vlxclip processes of this display."""
    pids = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                if not f.read().split(b"\0")[0].endswith(b"vlxclip"):
                    continue
            with open(f"/proc/{pid}/environ", "rb") as f:
                if f"DISPLAY={DISPLAY}".encode() in f.read().split(b"\0"):
                    pids.append(int(pid))
        except OSError:
            pass
    return pids


def read_clipboard(tool, target="UTF8_STRING"):
    cmd = ["xclip", "-o", "-selection", "clipboard", "-t", target] if tool == "xclip" else ["xsel", "-b", "-o"]
    return subprocess.run(cmd, capture_output=True, env=env(), timeout=30).stdout


def test_clipboard():
    small = "Grüße, ½ café\r\nzweite Zeile".encode("cp1252")
    rnd = random.Random(7)
    big = "".join(rnd.choice("abcdefghij KLMNOP,.\r\n") for _ in range(60000)).encode("cp1252")
    for name, data in (("small.txt", small), ("big.txt", big)):
        with open(os.path.join(SCRATCH, name), "wb") as f:
            f.write(data)
        rc, lines = torvel(f"clipload {name}\r")
        check(any(l.startswith("File copied to Clipboard") for l in lines), f"clipload {name} copies it")
        # torvel has ended: the owner answers on.
        want = data.decode("cp1252").encode("utf-8")
        for tool in ("xclip", "xsel"):
            got = read_clipboard(tool)
            check(got == want, f"{tool} reads the clipboard of {name} ({len(want)} B{', INCR' if len(want) > 16384 else ''})",
                  f"{len(got)} B")
    check(read_clipboard("xclip", "TARGETS").split() == [b"TARGETS", b"TIMESTAMP", b"UTF8_STRING", b"TEXT", b"STRING"],
          "the owner offers TARGETS, TIMESTAMP, UTF8_STRING, TEXT and STRING")
    check(read_clipboard("xclip", "STRING") == big.decode("cp1252").encode("latin-1"), "STRING reads Latin-1")

    # Larger texts than clipload takes, handed to the owner as clipload does.
    owner = os.path.join(os.path.dirname(TORVEL), "vlxclip")
    for size in (10, 4001, 262145, 2 * 1024 * 1024, 20 * 1024 * 1024):
        data = bytes(rnd.choice(b"abcdefghijklmnopqrstuvwxyz \n") for _ in range(min(size, 4096))) * (size // 4096 + 1)
        data = data[:size]
        r = subprocess.run([owner], input=data, capture_output=True, env=env(), timeout=30)
        check(r.stdout == b"1", f"the owner takes {size} B")
        for tool in ("xclip", "xsel"):
            got = read_clipboard(tool)
            check(got == data, f"{tool} reads {size} B byte-exact", f"{len(got)} B")
    # Velbrin's clipboard reads what another program put on the X clipboard.
    probe = os.path.join(os.path.dirname(TORVEL), "x11probe")
    taker = subprocess.Popen(["xclip", "-i", "-selection", "clipboard"], stdin=subprocess.PIPE, env=env())
    taker.communicate("Grüße aus X, 5 €".encode("utf-8"))
    r = subprocess.run([probe, "--driver=headless", "--keys=/dev/null", f"--windir={SCRATCH}/win", "--", "clip"],
                       capture_output=True, env=env(), timeout=30)
    check(r.returncode == 0 and r.stderr == "Grüße aus X, 5 €".encode("cp1252"),
          "the platform's clipboard reads the X clipboard's text", f"{r.returncode} {r.stderr!r}")
    subprocess.run([owner], input=b"owned again", capture_output=True, env=env(), timeout=30)
    # The last owner ends as the new one takes the clipboard.
    before = wait_for(lambda: len(owners()) == 1 and owners(), 2) or owners()
    check(len(before) == 1, "one owner is left", f"{before}")
    taker = subprocess.Popen(["xclip", "-i", "-selection", "clipboard"], stdin=subprocess.PIPE, env=env())
    taker.communicate(b"taken")
    gone = wait_for(lambda: not owners(), 2)
    check(bool(gone), "the owner ends once another client takes the clipboard", f"{owners()}")
    check(read_clipboard("xclip") == b"taken", "the new owner's text is there")


def test_no_display():
    rc, lines = torvel("task\r", display=":" + str(9999))
    titles = [t for _, t in task_lines(lines)]
    check(rc == 0 and titles == ["Velbrin"], "with a display that does not answer, task lists the console alone",
          "\n".join(lines[:12]))


def test_without_module():
    """A copy of the program without the bridge beside it starts on a live
    display as it does without one."""
    copy = os.path.join(SCRATCH, "nobridge")
    os.makedirs(copy)
    build = os.path.dirname(TORVEL)
    for name in ("torvel", "libvlplatform.so", "libvllib.so", "libvltty.so", "torvel.hlp"):
        shutil.copy2(os.path.join(build, name), copy)
    r = subprocess.run([os.path.join(copy, "torvel"), "--driver=headless", "--keys=-", f"--windir={SCRATCH}/win"],
                       input=b"task\r", capture_output=True, env=env(), timeout=60, cwd=SCRATCH)
    titles = [t for _, t in task_lines(r.stdout.decode("utf-8", "replace").splitlines())]
    check(r.returncode == 0 and titles == ["Velbrin"], "without the bridge module torvel runs on a display as without one",
          f"{r.returncode} {titles} {r.stderr[-300:]!r}")


def test_server_goes_away():
    """The X server ends under a running torvel: the X windows leave the list."""
    if not shutil.which("tmux"):
        check(False, "tmux is there for the terminal run")
        return
    server, display = start_server("640x480x24")
    wm = subprocess.Popen(["openbox"], env=env(display), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    client = subprocess.Popen(["xclock", "-title", "Doomed"], env=env(display), stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE)
    session = f"xbridge{os.getpid()}"
    try:
        def managed():
            out = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST"], capture_output=True, text=True,
                                 env=env(display)).stdout
            return re.search(r"0x[0-9a-f]+", out)
        # On a loaded machine the window manager may take a while to list it.
        wait_for(managed, 30)
        subprocess.run(["tmux", "-L", session, "new-session", "-d", "-s", session, "-x", "100", "-y", "40",
                        f"DISPLAY={display} {TORVEL} --windir={SCRATCH}/win2"], check=True)

        def screen():
            return subprocess.run(["tmux", "-L", session, "capture-pane", "-p", "-t", session],
                                  capture_output=True, text=True).stdout

        def type_line(text):
            subprocess.run(["tmux", "-L", session, "send-keys", "-t", session, "-l", text])
            subprocess.run(["tmux", "-L", session, "send-keys", "-t", session, "Enter"])

        wait_for(lambda: "Press F1" in screen() and ">" in screen(), 20)
        # Keys typed while the terminal is still being set up may be lost:
        # typed again until the list shows.
        seen = False
        for _ in range(10):
            type_line("task")
            seen = wait_for(lambda: "Doomed" in screen(), 3)
            if seen:
                break
        before_kill = screen()
        server.terminate()
        server.wait(timeout=10)
        type_line("cls")
        wait_for(lambda: "Doomed" not in screen(), 5)
        type_line("task")
        after = wait_for(lambda: "Velbrin" in screen() and "ID   Name" in screen() and screen(), 10)
        alive = subprocess.run(["tmux", "-L", session, "has-session", "-t", session]).returncode == 0
        check(bool(seen) and alive and after and "Doomed" not in after,
              "when the X server goes away torvel runs on and the X windows are no longer listed",
              f"listed before: {bool(seen)}, running: {alive}, clock: {client.poll()} {client.stderr.read(300) if client.poll() is not None else ''}\n{before_kill if not seen else after or ''}")
    finally:
        subprocess.run(["tmux", "-L", session, "kill-server"], capture_output=True)
        for p in (client, wm, server):
            if p.poll() is None:
                p.kill()
            p.wait()


def screenshot(outdir):
    os.makedirs(outdir, exist_ok=True)
    xwd = os.path.join(outdir, "screen.xwd")
    r = x("xwd", "-root", "-silent", "-out", xwd)
    if not check(r.returncode == 0 and os.path.getsize(xwd) > 0, f"a screenshot is saved in {outdir}"):
        return
    png = os.path.join(outdir, "screen.png")
    xwd_to_png(xwd, png)
    print(f"      screenshot: {png}")


def xwd_to_png(src, dst):
    """A 24/32-bit TrueColor XWD dump as a PNG file."""
    with open(src, "rb") as f:
        data = f.read()
    header = struct.unpack(">25I", data[:100])
    size, width, height, bpp, line, ncolors = header[0], header[4], header[5], header[11], header[12], header[19]
    pixels = data[size + ncolors * 12:]
    rows = []
    for y in range(height):
        row = pixels[y * line:y * line + width * (bpp // 8)]
        rgb = bytearray()
        for i in range(0, len(row), bpp // 8):
            b, g, r = row[i], row[i + 1], row[i + 2]
            rgb += bytes((r, g, b))
        rows.append(b"\0" + bytes(rgb))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    with open(dst, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(b"".join(rows), 6)) + chunk(b"IEND", b""))


def main(argv):
    global TORVEL, SCRATCH, DISPLAY
    if len(argv) != 3:
        print(__doc__)
        return 2
    TORVEL, outdir = os.path.abspath(argv[1]), os.path.abspath(argv[2])
    if not shutil.which("Xvfb"):
        print("SKIP: Xvfb is not installed (make deps installs it)")
        return 77
    SCRATCH = tempfile.mkdtemp(prefix="xbridge.")
    server, DISPLAY = start_server("1280x1024x24")
    print(f"display {DISPLAY}")
    check(bool(answers(DISPLAY)), "Xvfb answers", f"{DISPLAY!r} {server.poll()} {os.listdir('/tmp/.X11-unix')}")
    try:
        wm_log = os.path.join(SCRATCH, "openbox.log")
        with open(wm_log, "w") as log:
            PROCS.append(subprocess.Popen(["openbox"], stdout=log, stderr=log, env=env()))
        if not check(bool(wait_for(lambda: "window id" in x("xprop", "-root", "_NET_SUPPORTING_WM_CHECK").stdout, 20)),
                     "openbox manages the display", open(wm_log).read()[-2000:]):
            return 1
        start("xclock", "-title", "ClockOne", "-geometry", "200x180+300+200")
        start("xclock", "-title", "ClockTwo", "-geometry", "180x160+600+300")
        start("xterm", "-u8", "-T", "Term Ünï", "-e", "bash", "--norc")
        clock_one, clock_two, term = (window_titled(t) for t in ("ClockOne", "ClockTwo", "Term Ünï"))
        if not check(bool(clock_one and clock_two and term), "the X clients are up"):
            return 1
        plain = start("xclock", "-title", "Plain")
        plain_window = window_titled("Plain")
        xcb = Xcb()
        test_task_list()
        test_titles(plain_window)
        plain.terminate()
        test_wininfo(clock_one, "Launched")
        test_place(clock_one)
        test_actions(clock_two, term, xcb)
        test_close(xcb)
        test_send(xcb)
        test_clipboard()
        screenshot(outdir)
        test_no_display()
        test_without_module()
        test_server_goes_away()
    finally:
        for p in PROCS:
            if p.poll() is None:
                p.terminate()
        for p in PROCS:
            try:
                p.wait(timeout=5)
            except subprocess.TimeoutExpired:
                p.kill()
        for pid in owners():
            os.kill(pid, signal.SIGTERM)
        server.terminate()
        server.wait()
        shutil.rmtree(SCRATCH, ignore_errors=True)
    print("all passed" if not FAILURES else f"{len(FAILURES)} failed")
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
