#!/usr/bin/env bash
# The main job: builds the host installation alone (the host programs, the
# deliverables, the run-time modules; no tests or benchmarks), lays it out
# afresh in ./install, plots the example drawing with the English
# interface-12 deliverable to the PWG Raster file drawing.pwg and lists its
# pages (also written as drawing-N.png).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default
cmake --build --preset default --target host_installation
rm -rf install
cmake --install build --prefix install
install/bin/plothost plot talvo_kq7d_en15_32_12.hpi --config examples/roll-paper.cfg \
  --script examples/drawing.txt -o drawing.pwg
install/bin/plothost show drawing.pwg --png drawing
