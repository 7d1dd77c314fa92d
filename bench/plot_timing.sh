#!/usr/bin/env bash
# Times whole plots of A2 pages at 720 dpi: `plothost plot` of a page of
# 100,000 triangles in True Color, 256 Colors and Monochrome, of the same
# True Color page under a rectangle clip and under a 200-point contour clip,
# and of a full-page image, each to a PWG Raster file; where Ghostscript is
# installed, Ghostscript's PWG Raster device renders the same pages, written
# as PostScript, at the same resolution and size. Prints each time, their
# ratio, each peak memory (maximum resident size) beside the size of the page
# raster, and for the clipped pages the plot's time against the unclipped
# page's.
#
#   bash bench/plot_timing.sh [BUILD_FOLDER]     (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
plothost=$build/bin/plothost
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The example roll-paper configuration on A2 roll paper at 720 dpi, in each
# colour resolution.
for colors in "True Color" "256 Colors" "Monochrome"; do
  sed -e 's/^  media = .*/  media = A2_Roll_Paper_Portrait/' \
      -e 's/^  printable = .*/  printable = 2.963, 417.054, 2.963, 591.044/' \
      -e "s/^  resolution = .*/  resolution = 720 dpi, $colors/" \
      "$root/examples/roll-paper.cfg" > "$work/a2-${colors// /-}.cfg"
done
window=$("$plothost" describe talvo_kq7d_en15_32_12 --config "$work/a2-True-Color.cfg" |
         sed -n 's/^  window size *\([0-9]*\) x \([0-9]*\)$/\1 \2/p')
read -r width height <<< "$window"
pixels=$(( (width + 1) * (height + 1) ))

# Runs a command; prints "SECONDS PEAK_KB".
measure() {
  /usr/bin/time -f '%e %M' -o "$work/time" "$@" < /dev/null > "$work/out" 2>&1 ||
    { cat "$work/out" >&2; return 1; }
  cat "$work/time"
}

# 100,000 triangles, each of its own colour and up to 400 dots across, as
# plot script calls and as PostScript (0.1 point a dot).
awk -v w="$width" -v h="$height" -v script="$work/triangles.calls" -v ps="$work/triangles.body" '
BEGIN {
  srand(7)
  for (i = 0; i < 100000; ++i) {
    x = int(rand() * w); y = int(rand() * h)
    for (k = 1; k <= 3; ++k) {
      px[k] = x + int((rand() - 0.5) * 400); py[k] = y + int((rand() - 0.5) * 400)
    }
    r = int(rand() * 256); g = int(rand() * 256); b = int(rand() * 256)
    printf "color %d %d %d\ntriangles %d %d %d %d %d %d\n", r, g, b, px[1], py[1], px[2], py[2], px[3], py[3] > script
    printf "%d %d %d %d %d %d %.4f %.4f %.4f t\n", px[3], py[3], px[2], py[2], px[1], py[1], r / 255, g / 255, b / 255 > ps
  }
}'

# The clip contours: a rectangle a tenth of the page in from each side, and
# 200 points round a wavy ring about the page's middle. Each as the points of
# a `clip` call and as a PostScript path.
awk -v w="$width" -v h="$height" -v out="$work" '
function emit(name, n,   i, calls, path) {
  calls = "clip"; path = ""
  for (i = 1; i <= n; ++i) {
    calls = calls " " cx[i] " " cy[i]
    path = path cx[i] " " cy[i] (i == 1 ? " moveto " : " lineto ")
  }
  print calls > (out "/" name ".clip")
  print path "closepath clip newpath" > (out "/" name ".psclip")
}
BEGIN {
  cx[1] = int(w / 10); cy[1] = int(h / 10); cx[2] = w - cx[1]; cy[2] = cy[1]
  cx[3] = cx[2]; cy[3] = h - cy[1]; cx[4] = cx[1]; cy[4] = cy[3]
  emit("rectangle", 4)
  for (i = 1; i <= 200; ++i) {
    a = 2 * 3.14159265 * (i - 1) / 200; r = 0.4 + 0.05 * sin(9 * a)
    cx[i] = int(w / 2 + r * w * cos(a)); cy[i] = int(h / 2 + r * h * sin(a))
  }
  emit("contour", 200)
}'

# The triangle pages: unclipped, and clipped by each contour.
ps_head='%!PS
0.1 0.1 scale
/t { setrgbcolor moveto lineto lineto closepath fill } bind def'
for clip in none rectangle contour; do
  { echo page; [ "$clip" = none ] || cat "$work/$clip.clip"; cat "$work/triangles.calls"; } \
    > "$work/triangles-$clip.txt"
  { echo "$ps_head"; [ "$clip" = none ] || cat "$work/$clip.psclip"
    cat "$work/triangles.body"; echo showpage; } > "$work/triangles-$clip.ps"
done

# A full-page picture: a PNG file for the plot, and raw RGB rows that the
# PostScript reads for Ghostscript.
"$build/bench/bench_image" "$width" "$height" "$work/image.png" "$work/image.rgb"
printf 'page\nimage shared 0 %s %s\n' "$height" "$work/image.png" > "$work/image.txt"
cat > "$work/image.ps" <<PS
%!PS
0.1 0.1 scale
$width $height scale
$width $height 8 [$width 0 0 -$height 0 $height] ($work/image.rgb) (r) file false 3 colorimage
showpage
PS

# Each row: name, colour resolution, page, and Ghostscript's colour space and
# bits. True Color against 8-bit sRGB. 256 Colors against 8-bit grey: one
# byte a pixel, as the plot's palette raster (the plot writes the page as
# 8-bit sRGB). Monochrome against 1-bit black: one bit a pixel, as the plot's
# raster (Ghostscript halftones where the plot sets a dot black or white by
# its colour; the plot writes the page as 8-bit grey).
rows="triangles       True-Color triangles-none      19 8
triangles-256   256-Colors triangles-none      18 8
triangles-mono  Monochrome triangles-none      3  1
clip-rectangle  True-Color triangles-rectangle 19 8
clip-contour    True-Color triangles-contour   19 8
image           True-Color image               19 8"

format='%-15s %9s %9s %7s %10s %10s %9s %9s\n'
# shellcheck disable=SC2059
printf "$format" page "plot (s)" "gs (s)" ratio "plot peak" "gs peak" raster "vs unclip"
unclipped=
while read -r name colors page space bits; do
  read -r plot_s plot_kb < <(measure "$plothost" plot talvo_kq7d_en15_32_12 \
    --config "$work/a2-$colors.cfg" --script "$work/$page.txt" -o "$work/$page.pwg")
  gs_s=- gs_kb=- ratio=-
  if command -v gs > /dev/null; then
    size=$("$plothost" show "$work/$page.pwg" | sed -n 's/^page 1: \([0-9]*\) x \([0-9]*\) dots.*/\1x\2/p')
    read -r gs_s gs_kb < <(measure gs -q -dNOPAUSE -dBATCH -dSAFER --permit-file-read="$work/" \
      -sDEVICE=pwgraster -dcupsColorSpace="$space" -dcupsBitsPerColor="$bits" -r720 -g"$size" \
      -sOutputFile="$work/$page-gs.pwg" "$work/$page.ps")
    ratio=$(awk -v a="$plot_s" -v b="$gs_s" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
    gs_kb="$((gs_kb / 1000)) MB"
  fi
  case $colors in
    True-Color) raster=$((pixels * 4)) ;;
    256-Colors) raster=$pixels ;;
    *) raster=$((pixels / 8)) ;;
  esac
  against=-
  [ "$name" = triangles ] && unclipped=$plot_s
  case $name in clip-*)
    against=$(awk -v a="$plot_s" -v b="$unclipped" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }') ;;
  esac
  # shellcheck disable=SC2059
  printf "$format" "$name" "$plot_s" "$gs_s" "$ratio" "$((plot_kb / 1000)) MB" "$gs_kb" \
    "$((raster / 1000000)) MB" "$against"
  rm -f "$work/$page.pwg" "$work/$page-gs.pwg"
done <<< "$rows"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
