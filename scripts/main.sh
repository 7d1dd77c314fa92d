#!/usr/bin/env bash
# The main job: builds every deliverable, lays out a fresh host installation
# in ./install and describes the English interface-12 deliverable from it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default
rm -rf install
cmake --install build --prefix install
install/bin/plothost describe talvo_kq7d_en15_32_12.hpi --config examples/roll-paper.cfg
