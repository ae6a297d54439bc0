#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root as dpkg would install it, and runs
# the installed programs there: --version, --help, and a headless patrol with the installed data
# and the player's own captain's log, without --data.
set -euo pipefail
build="$1"
scratch="$2"
fail() { echo "install test: $*" >&2; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch/root" "$scratch/home" "$scratch/out"
(cd "$build" && cpack -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$scratch"/package/vurn_*.deb)
info=$(dpkg-deb --info "$deb")
grep -q "Depends: .*libsdl2" <<<"$info" || fail "the package does not depend on SDL2"
dpkg-deb -x "$deb" "$scratch/root"

root="$scratch/root/usr"
for file in bin/vurn share/vurn/LOG1 "share/vurn/M P" "share/vurn/OB 4" "share/vurn/COUR  1" \
            share/applications/vurn.desktop share/icons/hicolor/scalable/apps/vurn.svg share/man/man6/vurn.6 \
            bin/vurndemo share/vurn/DEMORD share/man/man6/vurndemo.6; do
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

printf 'wait 1\nkey SPACE\nidle\nkey SPACE\nscreen controlRoom\nkey E\nkey F1\nsteps 20\nshot patrol\nstate patrol\nquit\n' >"$scratch/patrol.txt"
HOME="$scratch/home" XDG_DATA_HOME="" "$root/bin/vurn" --headless --seed 3 --script "$scratch/patrol.txt" \
  --out "$scratch/out" || fail "the installed game did not run"
[ -s "$scratch/out/patrol.png" ] || fail "no screenshot"
grep -q '"speed": ' "$scratch/out/patrol.json" || fail "no state"
echo "installed game runs"
