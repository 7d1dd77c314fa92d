#!/usr/bin/env bash
# Times whole plots of A2 pages at 720 dpi (True Color): `plothost plot` of a
# page of 100,000 triangles and of a full-page image, each to a PWG Raster
# file; where Ghostscript is installed, Ghostscript's PWG Raster device
# renders the same pages, written as PostScript, at the same resolution and
# size. Prints each time, their ratio, and each plot's peak memory (maximum
# resident size) beside the size of the page raster.
#
#   bash bench/plot_timing.sh [BUILD_FOLDER]     (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
plothost=$build/bin/plothost
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The example roll-paper configuration on A2 roll paper at 720 dpi, RGB.
sed -e 's/^  media = .*/  media = A2_Roll_Paper_Portrait/' \
    -e 's/^  printable = .*/  printable = 2.963, 417.054, 2.963, 591.044/' \
    -e 's/^  resolution = .*/  resolution = 720 dpi, True Color/' \
    "$root/examples/roll-paper.cfg" > "$work/a2.cfg"
window=$("$plothost" describe talvo_kq7d_en15_32_12 --config "$work/a2.cfg" |
         sed -n 's/^  window size *\([0-9]*\) x \([0-9]*\)$/\1 \2/p')
read -r width height <<< "$window"
raster_mb=$(( (width + 1) * (height + 1) * 4 / 1000000 ))

# Runs a command; prints "SECONDS PEAK_KB".
measure() {
  /usr/bin/time -f '%e %M' -o "$work/time" "$@" > "$work/out" 2>&1 ||
    { cat "$work/out" >&2; return 1; }
  cat "$work/time"
}

# A page of 100,000 triangles, each of its own colour and up to 400 dots
# across, as a plot script and as PostScript (0.1 point a dot).
awk -v w="$width" -v h="$height" -v script="$work/triangles.txt" -v ps="$work/triangles.ps" '
BEGIN {
  srand(7)
  print "page" > script
  print "%!PS\n0.1 0.1 scale\n/t { setrgbcolor moveto lineto lineto closepath fill } bind def" > ps
  for (i = 0; i < 100000; ++i) {
    x = int(rand() * w); y = int(rand() * h)
    for (k = 1; k <= 3; ++k) {
      px[k] = x + int((rand() - 0.5) * 400); py[k] = y + int((rand() - 0.5) * 400)
    }
    r = int(rand() * 256); g = int(rand() * 256); b = int(rand() * 256)
    printf "color %d %d %d\ntriangles %d %d %d %d %d %d\n", r, g, b, px[1], py[1], px[2], py[2], px[3], py[3] > script
    printf "%d %d %d %d %d %d %.4f %.4f %.4f t\n", px[3], py[3], px[2], py[2], px[1], py[1], r / 255, g / 255, b / 255 > ps
  }
  print "showpage" > ps
}'

# A full-page picture: a PNG file for the plot, and raw RGB rows that the
# PostScript reads for Ghostscript.
"$build/bench/bench_image" "$width" "$height" "$work/image.png" "$work/image.rgb"
printf 'page\nimage shared 0 %s %s\n' "$height" "$work/image.png" > "$work/image.txt"
cat > "$work/image.ps" <<EOF
%!PS
0.1 0.1 scale
$width $height scale
$width $height 8 [$width 0 0 -$height 0 $height] ($work/image.rgb) (r) file false 3 colorimage
showpage
EOF

printf '%-10s %10s %10s %8s %12s %12s %10s\n' page "plot (s)" "gs (s)" ratio "plot peak" "gs peak" raster
for page in triangles image; do
  read -r plot_s plot_kb < <(measure "$plothost" plot talvo_kq7d_en15_32_12 --config "$work/a2.cfg" \
    --script "$work/$page.txt" -o "$work/$page.pwg")
  gs_s=- gs_kb=- ratio=-
  if command -v gs > /dev/null; then
    size=$("$plothost" show "$work/$page.pwg" | sed -n 's/^page 1: \([0-9]*\) x \([0-9]*\) dots.*/\1x\2/p')
    read -r gs_s gs_kb < <(measure gs -q -dNOPAUSE -dBATCH -dSAFER --permit-file-read="$work/" \
      -sDEVICE=pwgraster -dcupsColorSpace=19 -dcupsBitsPerColor=8 -r720 -g"$size" \
      -sOutputFile="$work/$page-gs.pwg" "$work/$page.ps")
    ratio=$(awk -v a="$plot_s" -v b="$gs_s" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
    gs_kb="$((gs_kb / 1000)) MB"
  fi
  printf '%-10s %10s %10s %8s %12s %12s %10s\n' "$page" "$plot_s" "$gs_s" "$ratio" \
    "$((plot_kb / 1000)) MB" "$gs_kb" "$raster_mb MB"
  rm -f "$work/$page.pwg" "$work/$page-gs.pwg"
done
echo "load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
