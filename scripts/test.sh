#!/usr/bin/env bash
# Checks that the tracked C++ files are formatted as .clang-format says, then
# builds and runs every test: the ordinary build, the build with
# AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets
# (clang), each replaying its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

echo "== format"
# safe.directory: CI runs as root on a clone that may belong to another user.
if ! report=$(git -c safe.directory='*' ls-files -z '*.cpp' '*.h' |
              xargs -0 -r clang-format --dry-run -Werror 2>&1); then
  unformatted=$(sed -n 's/:[0-9]*:[0-9]*: error: code should be clang-formatted.*//p' \
                <<<"$report" | sort -u)
  if [ -n "$unformatted" ]; then
    echo "Not formatted as .clang-format says (clang-format -i FILE mends one):" >&2
    echo "$unformatted" >&2
  else
    echo "$report" >&2
  fi
  exit 1
fi

for preset in default asan fuzz; do
  echo "== $preset build"
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
