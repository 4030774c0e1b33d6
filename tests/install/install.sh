#!/usr/bin/env bash
# cmake --install into a scratch prefix; the installed program starts headless
# without LD_LIBRARY_PATH, from another directory, and finds its help file.
set -u
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$scratch/prefix" >"$scratch/install.log" 2>&1 || { cat "$scratch/install.log"; fail "cmake --install"; }
torvel=$scratch/prefix/bin/torvel
for f in bin/torvel lib/velbrin/libvlplatform.so lib/velbrin/libvllib.so lib/velbrin/libvltty.so \
         share/velbrin/torvel.hlp share/velbrin/pif/notepad.pif share/man/man1/torvel.1; do
  [ -e "$scratch/prefix/$f" ] || [ -e "$scratch/prefix/${f/lib\//lib64/}" ] || fail "$f is not installed"
done
# No run path entry is empty, in either tree: the loader would take it for
# the current directory and look for libraries wherever torvel is started.
command -v readelf >/dev/null || fail "readelf is needed to check the run paths"
for f in "$build/torvel" "$build"/lib*.so "$scratch/prefix/bin/torvel" "$scratch"/prefix/lib*/velbrin/*.so; do
  [ -e "$f" ] || fail "$f is missing"
  runpath=$(readelf -d "$f" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]$/\1/p')
  [ -z "$runpath" ] || case ":$runpath:" in *::*) fail "$f has an empty run path entry: '$runpath'" ;; esac
done
# Nothing of the build tree is needed any more.
mkdir "$scratch/work"
out=$(cd "$scratch/work" && printf 'help dir\n{snap}{esc}exit\n' |
      env -u LD_LIBRARY_PATH "$torvel" --driver=headless --screen=80x25 --windir="$scratch/work" \
          --drive=C:"$scratch/work" 2>&1) || fail "the installed torvel ended with $?: $out"
grep -q "Velbrin Version 1.10" <<<"$out" || fail "no banner: $out"
grep -q "Lists the files" <<<"$out" || fail "the help viewer did not show the dir topic: $out"
grep -q "^\.B dir$" "$scratch/prefix/share/man/man1/torvel.1" || fail "the man page lists no dir command"
echo "ok: installed, started headless, help found"
