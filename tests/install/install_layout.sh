#!/usr/bin/env bash
# `cmake --install` with a DESTDIR and a prefix puts exactly the program and its manual page there.
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
found=$(cd "$stage" && find . -type f | sort | tr '\n' ' ')
expected="./usr/bin/plotmere ./usr/share/man/man1/plotmere.1 "
if [ "$found" != "$expected" ]; then
  echo "installed: $found" >&2
  echo "expected:  $expected" >&2
  exit 1
fi
[ -x "$stage/usr/bin/plotmere" ] || { echo "bin/plotmere is not executable" >&2; exit 1; }
cmp -s "$stage/usr/share/man/man1/plotmere.1" "$(dirname "$0")/../../man/plotmere.1" ||
  { echo "the installed manual page differs from man/plotmere.1" >&2; exit 1; }
