#!/usr/bin/env bash
# The main job: builds every deliverable, lays out a fresh host installation
# in ./install and loads the English interface-12 deliverable from it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default
rm -rf install
cmake --install build --prefix install
install/bin/plothost load talvo_kq7d_en15_32_12.hpi
