#!/usr/bin/env bash
# The folders of src/ are the layers of the program: each holds one library and includes
# headers only from its own folder and the folders below it, in the order src/CMakeLists.txt
# lists them (VURN_LAYERS). Names every file that breaks the rule.
#   layers_test.sh SRC
set -euo pipefail
src="$1"
read -r -a layers <<<"$(sed -n 's/^set(VURN_LAYERS \(.*\))$/\1/p' "$src/CMakeLists.txt")"
[ ${#layers[@]} -gt 0 ] || { echo "no VURN_LAYERS in $src/CMakeLists.txt"; exit 1; }
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done
faults=0
fault() { echo "$*"; faults=$((faults + 1)); }

for dir in "$src"/*/; do
  name=$(basename "$dir")
  [ -n "${rank[$name]+x}" ] || fault "src/$name is not a layer listed in VURN_LAYERS"
done

# One library a folder, subfolders (console/sdl) their own.
while IFS= read -r lists; do
  count=$(grep -cE '^\s*(add_library|vurn_layer)\(' "$lists" || true)
  [ "$count" -le 1 ] || fault "${lists#"$src"/} makes $count libraries"
done < <(find "$src" -mindepth 2 -name CMakeLists.txt)

# Includes point down or sideways, never up.
while IFS= read -r file; do
  relative=${file#"$src"/}
  own=${relative%%/*}
  [ -n "${rank[$own]+x}" ] || continue
  while IFS= read -r used; do
    [ -n "${rank[$used]+x}" ] || continue
    if [ "${rank[$used]}" -gt "${rank[$own]}" ]; then
      fault "$relative includes from $used/, a layer above $own/"
    fi
  done < <(sed -n 's/^#include "\([a-z_]*\)\/.*"$/\1/p' "$file")
done < <(find "$src" -name '*.h' -o -name '*.cpp')

[ "$faults" -eq 0 ] || { echo "$faults faults in the layers"; exit 1; }
echo "layers: ${layers[*]}"
