#!/usr/bin/env bash
# Runs the fuzz targets for longer than the replay of their seeds in the
# tests: each for SECONDS (default 600) or for RUNS executions.
#
#   bash scripts/fuzz.sh [-t SECONDS | -r RUNS] [NAME...]
#
# NAME is a folder of fuzz/corpus/ (default: all). Each target works on a copy
# of its seeds in build-fuzz/fuzz-corpus/NAME, kept between runs; inputs that
# fail land in build-fuzz/fuzz-findings/ and the script exits non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."

limit=(-max_total_time=600)
while getopts "t:r:" option; do
  case $option in
    t) limit=(-max_total_time="$OPTARG") ;;
    r) limit=(-runs="$OPTARG") ;;
    *) echo "usage: bash scripts/fuzz.sh [-t SECONDS | -r RUNS] [NAME...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for folder in fuzz/corpus/*/; do names+=("$(basename "$folder")"); done
fi

bash scripts/install-deps.sh
cmake --preset fuzz
cmake --build --preset fuzz

mkdir -p build-fuzz/fuzz-findings
status=0
for name in "${names[@]}"; do
  corpus=build-fuzz/fuzz-corpus/$name
  mkdir -p "$corpus"
  cp -n fuzz/corpus/"$name"/* "$corpus"/
  options=("${limit[@]}" -timeout=10 -print_final_stats=1
           -artifact_prefix=build-fuzz/fuzz-findings/"$name"-)
  if [ -f fuzz/"$name".dict ]; then options+=(-dict=fuzz/"$name".dict); fi
  echo "== $name"
  build-fuzz/fuzz/fuzz_"$name" "${options[@]}" "$corpus" || status=1
done
exit $status
