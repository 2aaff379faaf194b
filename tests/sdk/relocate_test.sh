#!/usr/bin/env bash
# deskclient-relocate over small installations: the Exec lines of the D-Bus service files follow
# the prefix; a prefix or file it cannot serve leaves every file as it was, with a clear error.
#   relocate_test.sh <deskclient-relocate>
set -euo pipefail
relocate="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# An installation at $1 holding the programs $2... and two service files written for /old.
install_at() {
  local prefix="$1"; shift
  mkdir -p "$prefix/bin" "$prefix/share/dbus-1/services"
  cp "$relocate" "$prefix/bin/deskclient-relocate"
  for program in "$@"; do printf '#!/bin/sh\n' >"$prefix/bin/$program"; chmod +x "$prefix/bin/$program"; done
  printf '[D-BUS Service]\nName=a.Viewer\nExec=/old/bin/viewer --serve\n' >"$prefix/share/dbus-1/services/a.Viewer.service"
  printf '[D-BUS Service]\nName=b.Other\nExec=/old/bin/other' >"$prefix/share/dbus-1/services/b.Other.service"  # no line end
}

# Runs the installed command; "$1" is the exit code expected, "$2" a text its error must hold.
expect_run() {
  local prefix="$1" code="$2" text="$3" got=0
  "$prefix/bin/deskclient-relocate" >"$work/out" 2>"$work/err" || got=$?
  [ "$got" = "$code" ] || fail "$prefix: exit $got, expected $code ($(cat "$work/err"))"
  [ -z "$text" ] || grep -qF -- "$text" "$work/err" || fail "$prefix: error '$(cat "$work/err")' does not say '$text'"
}

untouched() {
  grep -qx 'Exec=/old/bin/viewer --serve' "$1/share/dbus-1/services/a.Viewer.service" &&
    grep -qx 'Exec=/old/bin/other' "$1/share/dbus-1/services/b.Other.service" &&
    [ -z "$(find "$1/share" -name '*.relocating')" ] || fail "$1: a service file changed or a temporary one stayed"
}

# Moved: both Exec lines name the new place, arguments and other lines kept.
install_at "$work/moved" viewer other
expect_run "$work/moved" 0 ""
real="$(cd "$work/moved" && pwd -P)"
diff <(printf '[D-BUS Service]\nName=a.Viewer\nExec=%s/bin/viewer --serve\n' "$real") \
     "$work/moved/share/dbus-1/services/a.Viewer.service" || fail "the viewer's service file"
diff <(printf '[D-BUS Service]\nName=b.Other\nExec=%s/bin/other\n' "$real") \
     "$work/moved/share/dbus-1/services/b.Other.service" || fail "the other service file"
[ "$(wc -l <"$work/out")" = 2 ] || fail "the rewritten files are not listed: $(cat "$work/out")"

# A program missing from bin/: nothing rewritten, not even the file whose program is there.
install_at "$work/partial" viewer
expect_run "$work/partial" 1 "b.Other.service starts 'other', which is not in"
untouched "$work/partial"

# A prefix the bus cannot name.
install_at "$work/with space" viewer other
expect_run "$work/with space" 2 "holds white space"
untouched "$work/with space"

# No service files at all: said, not taken for success.
mkdir -p "$work/bare/bin" && cp "$relocate" "$work/bare/bin/deskclient-relocate"
expect_run "$work/bare" 1 "no D-Bus service files under"

[ "$failures" = 0 ] || exit 1
echo "relocate: all cases pass"
