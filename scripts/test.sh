#!/usr/bin/env bash
# Builds and runs every test: the ordinary build, the build with
# AddressSanitizer and UndefinedBehaviorSanitizer, then the fuzz targets
# (clang), each replaying its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
for preset in default asan fuzz; do
  echo "== $preset build"
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
