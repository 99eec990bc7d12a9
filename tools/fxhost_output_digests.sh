#!/bin/bash
# What fxhost prints for the sample drawing and every drawing of tests/data,
# as digests: one line per command, "<stdout sha256> <stderr sha256>
# <exit code>" and then the arguments, separated by tabs. Run from the
# checkout's root with the fxhost to hold the output of:
#   tools/fxhost_output_digests.sh build/bin/fxhost > apps/tests/data/fxhost_output.digests
# fxhost_output_test runs every line again and compares.
set -euo pipefail
fxhost=$1

run() {
  local out err code
  out=$(mktemp) err=$(mktemp)
  code=0
  "$fxhost" "$@" >"$out" 2>"$err" </dev/null || code=$?
  printf '%s %s %s' "$(sha256sum <"$out" | cut -c1-64)" "$(sha256sum <"$err" | cut -c1-64)" "$code"
  [ $# -eq 0 ] || printf '\t%s' "$@"
  printf '\n'
  rm -f "$out" "$err"
}

# Both outputs of every command.
both() {
  run "$@"
  run "$@" --json
}

both
both list
both list --limit 20
both none
both classes
both show Plans
both show ZZZZ
both set 20 "Start X" 10
both set 20 "Start X" many
both --select OdDbLine
both --select 20,21 set "Start X" 5
both --cells 0,0:2,1 show 3A
both --units architectural --angles dms --list-ucs show 20
both --ucs 90
both --viewport 3
both --sheet
both area F0 F1
both action "Annotative Scale" 134
for drawing in tests/data/*.dxf tests/data/drawings/*.dxf tests/data/no_such_drawing.dxf; do
  both --drawing "$drawing"
  both --drawing "$drawing" list
done
