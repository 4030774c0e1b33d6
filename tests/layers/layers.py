#!/usr/bin/env python3
"""Checks that the folders of a tree call only downward.

Usage: layers.py [--report] OBJECT...

Reads the symbols of the object files of the platform and the program (nm),
finds the folder that defines each symbol, and checks every
reference against the order below: a folder may use what its own rank or a
lower rank defines, never a higher one. With --report the upward references
are listed and the exit status is 0 (for a look at a tree that does not hold
yet); without it any upward reference fails.
"""
import collections
import os
import subprocess
import sys

# Lowest first; folders in one tuple share a rank and may use each other.
ORDERS = {
    "platform": [("host",), ("keyboard",), ("profile",), ("dos",), ("kernel",), ("drivers",),
                 ("user", "gdi", "printers"), ("terminal", "help"), ("launch",), ("x11",), ("root",)],
    "program": [("core",), ("console",), ("interpreter", "commands", "files"), ("editor",),
                ("startup",)],
}


def objects(paths):
    """(layer, folder, path) of each object: CMake puts the object of
    <layer>/<folder>/x.cpp at .../<target>.dir/<layer>/<folder>/x.cpp.o."""
    for path in paths:
        parts = path.replace(os.sep, "/").split("/")
        for i, part in enumerate(parts[:-2]):
            if part.endswith(".dir") and parts[i + 1] in ORDERS:
                yield parts[i + 1], parts[i + 2], path
                break


def symbols(path):
    out = subprocess.run(["nm", "-P", path], capture_output=True, text=True, check=True).stdout
    defined, used = set(), set()
    for line in out.splitlines():
        fields = line.split()
        if len(fields) < 2:
            continue
        name, kind = fields[0], fields[1]
        if kind == "U":
            used.add(name)
        elif kind in "TDBRVWu":
            # Local symbols (lower case) cannot be reached from elsewhere.
            defined.add(name)
    return defined, used


def main(argv):
    report = "--report" in argv[1:]
    paths = [a for a in argv[1:] if a != "--report"]
    if not paths:
        print(__doc__)
        return 2
    rank = {layer: {f: r for r, group in enumerate(order) for f in group}
            for layer, order in ORDERS.items()}
    where, uses, unknown = {}, [], set()
    for layer, folder, path in objects(paths):
        if folder not in rank[layer]:
            unknown.add(f"{layer}/{folder}")
            continue
        defined, used = symbols(path)
        for name in defined:
            # An inline function or template is defined weakly wherever it is
            # used: the first folder that defines it strongly is its home.
            where.setdefault((layer, name), (folder, path))
        uses.append((layer, folder, path, used))
    if unknown:
        print("folders outside the declared order: " + ", ".join(sorted(unknown)))
        return 1
    upward = collections.defaultdict(set)
    for layer, folder, path, used in uses:
        for name in used:
            home = where.get((layer, name))
            if home and rank[layer][home[0]] > rank[layer][folder]:
                upward[(layer, folder, home[0])].add(name)
    for (layer, low, high), names in sorted(upward.items()):
        demangled = subprocess.run(["c++filt"], input="\n".join(sorted(names)), capture_output=True,
                                   text=True).stdout.split("\n")
        print(f"{layer}: {low} uses {high}: " + "; ".join(n for n in demangled[:6] if n)
              + (f" (and {len(names) - 6} more)" if len(names) > 6 else ""))
    if upward and not report:
        return 1
    print("layers hold" if not upward else f"{len(upward)} upward uses")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
