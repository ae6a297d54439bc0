#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root as dpkg would install it, and runs
# the installed programs there: --version, --help, then, as a user who may not write the
# installed files (nobody, when the test runs as root), a headless patrol with the installed
# data and the player's own captain's log, without --data, and the tour past its captain's log.
set -euo pipefail
build="$1"
scratch="$2"
logGolden="$3"  # the tour's captain's log as a person saw it
toTheLog="$4"   # the tour's script up to its captain's log
fail() { echo "install test: $*" >&2; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch"
(cd "$build" && cpack -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$scratch"/package/vurn_*.deb)
info=$(dpkg-deb --info "$deb")
grep -q "Depends: .*libsdl2" <<<"$info" || fail "the package does not depend on SDL2"

# The installed copy and the user's folders live where any user can reach them: the build
# tree may sit in a home folder others cannot enter.
place=$(mktemp -d "${TMPDIR:-/tmp}/vurn-install.XXXXXX")
trap 'chmod -R u+w "$place" 2>/dev/null; rm -rf "$place"' EXIT
chmod 755 "$place"
dpkg-deb -x "$deb" "$place/root"

root="$place/root/usr"
for file in bin/vurn share/vurn/LOG1 "share/vurn/M P" "share/vurn/OB 4" "share/vurn/COUR  1" \
            share/applications/vurn.desktop share/icons/hicolor/scalable/apps/vurn.svg share/man/man6/vurn.6 \
            bin/vurndemo share/vurn/DEMORD share/man/man6/vurndemo.6 \
            share/doc/vurn/manual.md share/doc/vurn/manual/chart-quadrants.png; do
  [ -e "$root/$file" ] || fail "$file is not installed"
done

for program in vurn vurndemo; do
  version=$("$root/bin/$program" --version)
  grep -qx "$program [0-9.]*" <<<"$version" || fail "$program --version printed \"$version\""
done
help=$("$root/bin/vurn" --help)
for word in --record --replay --pace --headless F8 Escape vurn.conf; do
  grep -q -- "$word" <<<"$help" || fail "--help does not mention $word"
done

# The installed files as a package leaves them: root's, mode 644, which nobody may write.
# An ordinary user running the test owns the unpacked copy; the tour's run below takes
# away that user's right to write it.
if [ "$(id -u)" -eq 0 ]; then
  [ "$(stat -c '%U %a' "$root/share/vurn/LOG1")" = "root 644" ] || fail "the installed LOG1 is not root's with mode 644"
  asUser=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
else
  asUser=()
fi
mkdir -p "$place/home" "$place/out"
chmod 777 "$place/home" "$place/out"
asPlayer() { env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$place/home" "${asUser[@]}" "$@"; }

printf 'wait 1\nkey SPACE\nidle\nkey SPACE\nscreen controlRoom\nkey E\nkey F1\nsteps 20\nshot patrol\nstate patrol\nquit\n' >"$place/patrol.txt"
asPlayer "$root/bin/vurn" --headless --seed 3 --script "$place/patrol.txt" --out "$place/out/game" ||
  fail "the installed game did not run"
[ -s "$place/out/game/patrol.png" ] || fail "no screenshot"
grep -q '"speed": ' "$place/out/game/patrol.json" || fail "no state"
echo "installed game runs"

# The tour as far as its captain's log (the installed LOG1, which the user may not write)
# and one caption past it; every caption is cut short with a key.
[ "$(id -u)" -eq 0 ] || chmod -R a-w "$place/root"
{ cat "$toTheLog"; printf 'key SPACE\nidle\nshot after-log\nquit\n'; } >"$place/tour.txt"
asPlayer "$root/bin/vurndemo" --headless --script "$place/tour.txt" --out "$place/out/tour" \
  2>"$place/tour-errors.txt" || { cat "$place/tour-errors.txt" >&2; fail "the installed tour stopped"; }
[ ! -s "$place/tour-errors.txt" ] || { cat "$place/tour-errors.txt" >&2; fail "the installed tour complained"; }
cmp -s "$place/out/tour/log.png" "$logGolden" || fail "the tour's captain's log is not the one a person saw"
[ -s "$place/out/tour/after-log.png" ] || fail "the tour did not go past its captain's log"
echo "installed tour runs"
