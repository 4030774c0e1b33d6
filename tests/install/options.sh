#!/usr/bin/env bash
# The options from a shell: --help, unknown options and key scripts that
# cannot be read. Each is a clear message and an exit status, never a crash.
set -u
torvel=$1
scratch=$(mktemp -d)
trap 'chmod -R u+rwx "$scratch"; rm -rf "$scratch"' EXIT
failed=0
# expect STATUS TEXT -- ARGS...: the exit status, and TEXT in the output.
expect() {
  local status=$1 text=$2; shift 3
  local out rc
  out=$("$torvel" "$@" </dev/null 2>&1); rc=$?
  if [ "$rc" != "$status" ] || ! grep -qF -- "$text" <<<"$out"; then
    echo "FAIL: torvel $*: status $rc (expected $status), output:"; echo "$out"; failed=1
  fi
}
expect 0 "--keys=FILE" -- --help
expect 0 "Ctrl+\\ or Break" -- --help
expect 0 "Alt+Tab" -- -h
expect 2 "unknown option --frobnicate" -- --frobnicate
expect 2 "unknown option --colour" -- --colour=none
expect 2 "unknown option -x" -- -x dir
expect 2 "invalid value for --screen" -- --screen=big
expect 1 "cannot read the key script '$scratch': Is a directory" -- --driver=headless --keys="$scratch"
expect 1 "cannot read the key script '$scratch/none': No such file" -- --driver=headless --keys="$scratch/none"
if [ "$(id -u)" != 0 ]; then
  : >"$scratch/locked"; chmod 000 "$scratch/locked"
  expect 1 "cannot read the key script '$scratch/locked': Permission denied" -- --driver=headless --keys="$scratch/locked"
fi
# "--" lets a command begin with a hyphen: it is no option then.
expect 0 "Unknown Command '-x'" -- --driver=headless --windir="$scratch" -- -x
[ $failed = 0 ] && echo "ok: --help, unknown options, unreadable key scripts"
exit $failed
