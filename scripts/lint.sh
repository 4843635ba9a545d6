#!/usr/bin/env bash
# Checks the sources without building them: every tracked .cpp and .h file
# must be formatted as .clang-format says (Debian's clang-format, version 14),
# and each layer may include only the layers below it:
#   platform/          Qt alone (and fontconfig)
#   assets/            platform/
#   help/              platform/ and assets/: the help and about windows know
#                      nothing of the main window
#   panel/             platform/, assets/ and help/ (never app/)
# Installs clang-format first, unless SIMQUATRE_PREPARED is set (scripts/test.sh
# sets it once it has installed every package).
set -euo pipefail
cd "$(dirname "$0")/.."
[ -n "${SIMQUATRE_PREPARED:-}" ] || bash scripts/deps.sh clang-format

mapfile -d '' sources < <(git ls-files -z -- '*.cpp' '*.h')

unformatted=()
for f in "${sources[@]}"; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "lint.sh: FAILED: ${#unformatted[@]} files differ from the format of .clang-format ($(clang-format --version | sed 's/.*version //')):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  echo "lint.sh: to format them: clang-format -i ${unformatted[*]}" >&2
  exit 1
fi

# layer: the folders its files may include from, besides its own.
declare -A may_use=(
  [platform]=""
  [assets]="platform"
  [panel]="platform assets help"
  [help]="platform assets"
)
crossings=()
for f in "${sources[@]}"; do
  layer=${f%%/*}
  [ -n "${may_use[$layer]+set}" ] || continue
  while IFS= read -r used; do
    [ "$used" = "$layer" ] && continue
    [[ " ${may_use[$layer]} " == *" $used "* ]] || crossings+=("$f includes from $used/")
  done < <(sed -nE 's@^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"/]+)/.*@\1@p' "$f" | sort -u)
done
if [ ${#crossings[@]} -gt 0 ]; then
  echo "lint.sh: FAILED: includes across the layers (platform/ < assets/ < help/ < panel/):" >&2
  printf '  %s\n' "${crossings[@]}" >&2
  exit 1
fi
echo "lint.sh: ${#sources[@]} sources formatted, layers kept"
