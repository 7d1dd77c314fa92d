#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
set -euo pipefail

# g++-multilib: the record layouts are checked with a 32-bit compile (-m32).
# clang and libclang-rt-14-dev (libFuzzer, the sanitizer runtimes) build the
# fuzz targets. cups-filters-core-drivers, poppler-utils: rastertopdf and
# pdfimages read a plotted stream back in a test. git and clang-format: the
# test command checks the formatting of the tracked files.
packages=(cmake ninja-build g++ g++-multilib pkg-config libgtest-dev libgmock-dev
          libbenchmark-dev libcups2-dev libpng-dev libelf-dev clang libclang-rt-14-dev
          cups-filters-core-drivers poppler-utils git clang-format)
missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
