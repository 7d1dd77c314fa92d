/*
 * Draws polygon fills and images for the host through the device's rectangle-image actions.
 * Polygons go through SpanFiller, which splits each row into spans, cuts them to the window and
 * optionally a clip region, and hands each run with a row of the rendition's colour to the device.
 * When the renderer's fill queue is on, Queued holds fills back, and HD_Flush_Fills later draws
 * them band by band. The image routines flush queued fills first and convert pixels into the
 * device's format. HT_Record_Fills installs a list that each polygon fill call is appended to.
 */
#include "platform/host/graphics/ht_standard_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>

#include "platform/host/graphics/ht_clip_runs.h"
#include "platform/host/graphics/ht_nearest_color.h"
#include "platform/host/graphics/ht_polygon_spans.h"
#include "platform/host/graphics/ht_runs.h"
#include "platform/host/graphics/ht_source_strip_request.h"

namespace {

// When set, every HD_Fill_2DI_Polygon call with points is appended here before drawing; not owned.
std::vector<HT_Fill_Call>* recorded_fills = nullptr;

// The device action that draws rectangles of pixels in the colour system;
// -1, outside the action table (its entry reads empty), for other systems.
int RectangleActionOf(HT_Color_System system) {
  switch (system) {
    case HT_COLOR_SYSTEM_INDEX8:
      return HT_ACTION_DRAW_INDEX8_IMAGE;
    case HT_COLOR_SYSTEM_RGB32:
      return HT_ACTION_DRAW_RGB32_IMAGE;
    case HT_COLOR_SYSTEM_BITONAL:
      return HT_ACTION_DRAW_BITONAL_IMAGE;
    default:
      return -1;
  }
}

// Fills polygons through the device's rectangle action for its colour
// system, with one row of the rendition's colour as long as the longest span.
class SpanFiller {
 public:
  // Window size, colour system and layout come from the configured options. The entry is copied,
  // not referenced. The rendition may be null here, as in HD_Flush_Fills, until Use gives one.
  SpanFiller(HT_Renderer_Data* renderer, const HT_Rendition* rendition) : rendition_(rendition) {
    const HT_Renderer_Options& options = renderer->configured_renderer_options();
    width_ = options.window_size().x;
    height_ = options.window_size().y;
    system_ = options.color_system();
    format_ = options.bitonal_format();
    entry_ = renderer->action(RectangleActionOf(system_));
    // A negative window size empties the entry so ready() is false and nothing is drawn.
    if (width_ < 0 || height_ < 0) entry_ = HT_Action_Entry{};
  }

  // An unknown colour system reads index -1, which action returns empty, so it is never ready.
  bool ready() const { return entry_.enabled != 0 && entry_.function != nullptr; }

  // Fills in another rendition from now on; its colour row is made anew
  // when the colour differs.
  void Use(const HT_Rendition* rendition) {
    // With no previous rendition the row is always rebuilt. Otherwise it is kept while value and
    // index match, since it already holds that colour.
    if (rendition_ == nullptr || rendition->color_value() != rendition_->color_value() ||
        rendition->color_index() != rendition_->color_index()) {
      row_.clear();
      row_pixels_ = 0;
    }
    rendition_ = rendition;
  }

  // Fills the polygon; with a clip region only the pixels it holds.
  void Fill(const HT_DCI_Point* points, int count, const HT_Contour_Set_Data* clip) {
    long long first = 0;
    long long last = 0;
    if (Rows(points, count, first, last)) FillRows(points, count, clip, first, last);
  }

  // The polygon's rows inside the window, first .. last; false when none
  // would be drawn.
  bool Rows(const HT_DCI_Point* points, int count, long long& first, long long& last) const {
    if (!ready() || points == nullptr || count < 1) return false;
    long long low = points[0].y;
    long long high = points[0].y;
    for (int i = 1; i < count; ++i) {
      low = std::min<long long>(low, points[i].y);
      high = std::max<long long>(high, points[i].y);
    }
    // Rows are clamped to start at 0, so points with y from -5 to 7 in a window 10 high give rows
    // 0 .. 7.
    first = std::max(low, 0LL);
    last = std::min<long long>(high, height_);
    return first <= last;
  }

  // Fills rows first .. last of the polygon.
  void FillRows(const HT_DCI_Point* points, int count, const HT_Contour_Set_Data* clip,
                long long first_row, long long last_row) {
    // The edges are set up once; row() then writes each row's spans into the reused spans_.
    polygon_.reset(points, count);
    for (long long y = first_row; y <= last_row; ++y) {
      polygon_.row(y, spans_);
      for (const HT_Pixel_Span& span : spans_) {
        // Spans are cut to the window's columns, so span -3 .. 4 becomes 0 .. 4; a span wholly
        // outside is skipped.
        const long long first = std::max(span.first, 0LL);
        const long long last = std::min<long long>(span.last, width_);
        if (first > last) continue;
        if (clip == nullptr) {
          Emit(first, last, y);
        } else {
          EmitClipped(first, last, y, *clip);
        }
      }
    }
  }

 private:
  // The colour row reaches at least `pixels` pixels, in the device's pixel
  // format. It grows with the spans, so that a small polygon costs no
  // row of the window's width.
  bool Reach(std::size_t pixels) {
    if (pixels <= row_pixels_) return true;
    // Growth at least doubles: a 10-pixel row asked for 12 grows to 20, so widening spans cost few
    // reallocations.
    pixels = std::max(pixels, 2 * row_pixels_);
    const std::uint32_t value = rendition_->color_value();
    try {
      switch (system_) {
        case HT_COLOR_SYSTEM_INDEX8:
          // Only the new pixels from row_pixels_ on are written; the old ones already hold this
          // colour.
          row_.resize(pixels, rendition_->color_index());
          break;
        case HT_COLOR_SYSTEM_RGB32:
          row_.resize(pixels * 4);
          for (std::size_t i = row_pixels_; i < pixels; ++i) {
            std::memcpy(&row_[i * 4], &value, 4);  // little-endian, as the device reads it
          }
          break;
        default: {
          // Only the colour bits decide black, not alpha. In layout 3 a black rendition sets every
          // bit; in other layouts a non-black one does.
          const bool black = (value & 0xFFFFFF) == 0;
          const bool set = format_.layout == HT_BITONAL_SET_IS_BLACK ? black : !black;
          row_.resize((pixels + 7) / 8, set ? 0xFF : 0x00);
          break;
        }
      }
    } catch (const std::bad_alloc&) {
      // The row and row_pixels_ stay as they were, so the span is skipped.
      return false;
    }
    row_pixels_ = pixels;
    return true;
  }

  void Emit(long long first, long long last, long long y) {
    // Both corners lie on row y with corner2 at the last pixel, so first 5 and last 9 give 5
    // pixels.
    const HT_DCI_Point corner1{static_cast<int>(first), static_cast<int>(y), 0};
    const HT_DCI_Point corner2{static_cast<int>(last), static_cast<int>(y), 0};
    const auto pixels = static_cast<int>(last - first + 1);
    if (!Reach(static_cast<std::size_t>(pixels))) return;
    auto* rendition = const_cast<HT_Rendition*>(rendition_);
    if (system_ == HT_COLOR_SYSTEM_BITONAL) {
      // Bitonal rows take a byte per 8 pixels, so 10 pixels give 2 bytes.
      reinterpret_cast<HT_Draw_Bitonal_Image_Action>(entry_.function)(
          entry_.object, rendition, &corner1, &corner2, (pixels + 7) / 8, row_.data(), &format_);
    } else {
      // RGB32 takes 4 bytes a pixel, and INDEX8 takes 1.
      const int row_bytes = system_ == HT_COLOR_SYSTEM_RGB32 ? pixels * 4 : pixels;
      reinterpret_cast<HT_Draw_Rectangle_Image_Action>(entry_.function)(
          entry_.object, rendition, &corner1, &corner2, row_bytes, row_.data());
    }
  }

  // The runs of the span that lie inside the clip region.
  void EmitClipped(long long first, long long last, long long y, const HT_Contour_Set_Data& clip) {
    // Each run the region yields within first .. last is drawn as its own single-row rectangle.
    HT_For_Clip_Runs(clip, y, first, last,
                     [&](long long from, long long to) { Emit(from, to, y); });
  }

  // Reach reads its colour, so Use must come before any fill when the filler was built with null.
  const HT_Rendition* rendition_;
  int width_ = -1;
  int height_ = -1;
  HT_Color_System system_ = HT_COLOR_SYSTEM_INDEX8;
  HT_Bitonal_Format format_;
  HT_Action_Entry entry_;
  // row_pixels_ pixels in device format: that many bytes for INDEX8, four times that for RGB32, a
  // byte per 8 for bitonal.
  std::vector<std::uint8_t> row_;
  std::size_t row_pixels_ = 0;
  HT_Polygon_Spans polygon_;
  std::vector<HT_Pixel_Span> spans_;
};

// Device columns x0 .. x1 and rows y0 .. y1.
struct Box {
  long long x0;
  long long x1;
  long long y0;
  long long y1;
};

// Narrows the box to the pixels the clip region can hold (its bounds, edges
// included); false when none.
bool NarrowToClip(const HT_Contour_Set_Data& clip, Box& box) {
  const std::vector<HT_Float_XY>& points = clip.points();
  if (points.empty()) return false;
  float x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
  for (const HT_Float_XY& point : points) {
    // A point that is no number gives no bounds to trust.
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return true;
    x0 = std::min(x0, point.x);
    x1 = std::max(x1, point.x);
    y0 = std::min(y0, point.y);
    y1 = std::max(y1, point.y);
  }
  // Clamped so converting a huge float bound to long long stays in range.
  const auto whole = [](double value) {
    return static_cast<long long>(std::clamp(value, -1e18, 1e18));
  };
  // Rounded inward: bounds 2.3 .. 7.8 keep columns 3 .. 7, only whole pixels within the bounds.
  box.x0 = std::max(box.x0, whole(std::ceil(x0)));
  box.x1 = std::min(box.x1, whole(std::floor(x1)));
  box.y0 = std::max(box.y0, whole(std::ceil(y0)));
  box.y1 = std::min(box.y1, whole(std::floor(y1)));
  return box.x0 <= box.x1 && box.y0 <= box.y1;
}

// Queues the fill when the renderer queues fills and the plot goes on; true
// when nothing is left to draw now. Otherwise what was queued is drawn
// first, so that the fill the caller draws comes after it: a cancelled plot
// queues nothing more.
bool Queued(HT_Renderer_Data* renderer, const SpanFiller& filler, const HT_Rendition& rendition,
            const HT_DCI_Point* points, int count, bool clipped) {
  HT_Fill_Queue& queue = renderer->fill_queue();
  // With the queue off, the caller draws the fill directly.
  if (!queue.on()) return false;
  HT_Abort* abort = renderer->plot_abort();
  // A missing abort object counts as a plot that goes on.
  if (abort == nullptr || abort->check(HT_ABORT_QUERY) == 0) {
    long long first = 0;
    long long last = 0;
    // Nothing falls inside the window, so it is reported as done and nothing is drawn.
    if (!filler.Rows(points, count, first, last)) return true;
    if (queue.add(rendition, points, count, first, last, clipped)) {
      // A full queue is drawn at once rather than growing further.
      if (queue.full()) HD_Flush_Fills(renderer);
      return true;
    }
  }
  // Reached when the plot is cancelled or the queue refuses the fill. The queue is drawn first,
  // and the caller then draws this fill directly after it.
  HD_Flush_Fills(renderer);
  return false;
}

}  // namespace

void HD_Fill_2DI_Polygon(HT_Renderer_Data* renderer, const HT_Rendition* rendition, int count,
                         const HT_DCI_Point* points, int flags, int weight, bool wide, bool last) {
  // Recorded before the null checks, so the list sees every call with points, even one that draws
  // nothing.
  if (recorded_fills != nullptr && points != nullptr && count > 0) {
    recorded_fills->push_back(
        HT_Fill_Call{std::vector<HT_DCI_Point>(points, points + count), flags, weight, wide, last});
  }
  if (renderer == nullptr || rendition == nullptr) return;
  SpanFiller filler(renderer, rendition);
  // Passes unclipped and fills with no region: this entry point does not use the rendition's clip
  // region.
  if (!Queued(renderer, filler, *rendition, points, count, false)) {
    filler.Fill(points, count, nullptr);
  }
}

void HD_Flush_Fills(HT_Renderer_Data* renderer) {
  if (renderer == nullptr || renderer->fill_queue().empty()) return;
  // Built with no rendition; Use sets each fill's own before FillRows.
  SpanFiller filler(renderer, nullptr);
  renderer->fill_queue().draw_in_bands(
      [&](std::size_t, const HT_Fill_Queue::Fill& fill, const HT_DCI_Point* points, long long first,
          long long last) {
        // The colour row is rebuilt only when consecutive fills differ in colour.
        filler.Use(&fill.rendition);
        filler.FillRows(points, fill.count,
                        fill.clipped ? fill.rendition.clip_region().get() : nullptr, first, last);
      },
      renderer->plot_abort());
}

void HD_Standard_Draw_DCI_Polytriangle(HT_Renderer_Data* renderer, const HT_Rendition* rendition,
                                       int count, const HT_DCI_Point* points) {
  if (renderer == nullptr || rendition == nullptr || points == nullptr) return;
  SpanFiller filler(renderer, rendition);
  const HT_Smart_Pointer<HT_Contour_Set_Data> clip = rendition->clip_region();
  // Triangles are taken as a strip: triangle k uses points k, k+1 and k+2. Five points give 3
  // triangles, and fewer than 3 give none.
  for (int k = 0; k + 2 < count; ++k) {
    if (!Queued(renderer, filler, *rendition, points + k, 3, static_cast<bool>(clip))) {
      filler.Fill(points + k, 3, clip.get());
    }
  }
}

void HD_Standard_Draw_DCI_Bitonal_Image(HT_Renderer_Data* renderer, HT_Rendition* rendition,
                                        const HT_DCI_Point* corner1, const HT_DCI_Point* corner2,
                                        int row_bytes, const void* rows,
                                        const HT_Bitonal_Format* format) {
  if (renderer == nullptr || corner1 == nullptr || corner2 == nullptr || rows == nullptr ||
      format == nullptr || row_bytes <= 0) {
    return;
  }
  // Queued fills are drawn first, so this image lands over them in call order.
  HD_Flush_Fills(renderer);
  const HT_Bitonal_Format& wanted = renderer->configured_renderer_options().bitonal_format();
  const auto known = [](int layout) {
    return layout == HT_BITONAL_SET_IS_COLOR || layout == HT_BITONAL_SET_IS_BLACK;
  };
  const HT_Action_Entry& entry = renderer->action(HT_ACTION_DRAW_BITONAL_IMAGE);
  // Only when both layouts are known is flipping every bit the whole conversion; otherwise nothing
  // is drawn.
  if (!known(format->layout) || !known(wanted.layout) || entry.enabled == 0 ||
      entry.function == nullptr) {
    return;
  }
  const bool invert = format->layout != wanted.layout;
  // Rows span both corners inclusive in either order, so y 4 and 1 give 4 rows; height * row_bytes
  // bytes are copied.
  const long long height = std::llabs(static_cast<long long>(corner2->y) - corner1->y) + 1;
  std::vector<std::uint8_t> converted;
  try {
    converted.assign(static_cast<const std::uint8_t*>(rows),
                     static_cast<const std::uint8_t*>(rows) + height * row_bytes);
  } catch (const std::bad_alloc&) {
    return;
  }
  if (invert) {
    for (std::uint8_t& byte : converted) byte = static_cast<std::uint8_t>(~byte);
  }
  // The device gets the converted copy, labelled with the configured layout.
  reinterpret_cast<HT_Draw_Bitonal_Image_Action>(entry.function)(
      entry.object, rendition, corner1, corner2, row_bytes, converted.data(), &wanted);
}

void HD_Standard_Draw_DCI_Image(HT_Renderer_Data* renderer, HT_Rendition* rendition,
                                const HT_DCI_Point* point, const HT_Shared_Image* image) {
  if (renderer == nullptr || point == nullptr || image == nullptr ||
      image->format != HT_IMAGE_FORMAT_RGBA_ROWS || image->source == nullptr ||
      image->source->fetch == nullptr) {
    return;
  }
  HD_Flush_Fills(renderer);
  HT_Image_Source& source = *image->source;
  const long long width = static_cast<long long>(source.right) - source.left + 1;
  const long long height = static_cast<long long>(source.last_row) - source.first_row + 1;
  const HT_Renderer_Options& options = renderer->configured_renderer_options();
  const HT_Color_System system = options.color_system();
  const HT_Action_Entry entry = renderer->action(RectangleActionOf(system));
  // A width above 0x1FFFFFFF is refused, so count * 4 and the byte counts passed to the device fit
  // in an int.
  if (width <= 0 || height <= 0 || width > 0x1FFFFFFF || entry.enabled == 0 ||
      entry.function == nullptr) {
    return;
  }
  const HT_Smart_Pointer<HT_Contour_Set_Data> clip =
      rendition != nullptr ? rendition->clip_region() : nullptr;
  // Only the part of the image that can reach the window and the clip
  // region is fetched: its columns first .. last and its rows top .. bottom
  // counted from its top row.
  Box reach{0, options.window_size().x, 0, options.window_size().y};
  // A clip region whose bounds hold no whole pixel of the window draws nothing.
  if (clip && !NarrowToClip(*clip, reach)) return;
  const long long first = std::max<long long>(point->x, reach.x0);
  const long long last = std::min<long long>(point->x + width - 1, reach.x1);
  // Image row r, counted from the top, lands on device row point->y - r. With point y 50, height
  // 100 and window rows 0 .. 40, rows 10 .. 50 are fetched.
  const long long top = std::max<long long>(point->y - reach.y1, 0);
  const long long bottom = std::min<long long>(point->y - reach.y0, height - 1);
  if (first > last || top > bottom) return;
  const long long count = last - first + 1;

  // The palette comes from the current options; the colour system and layout come from the
  // configured ones.
  HT_Nearest_Color nearest(renderer->current_renderer_options().palette());
  const HT_Bitonal_Format format = options.bitonal_format();
  std::vector<std::uint8_t> row;
  std::vector<bool> opaque;
  try {
    // Four bytes a column whatever the system; INDEX8 and bitonal use only the first count bytes.
    row.resize(static_cast<std::size_t>(count) * 4 + 1);
    opaque.resize(static_cast<std::size_t>(count));
  } catch (const std::bad_alloc&) {
    return;
  }

  HT_Strip_Request request = HT_Source_Strip_Request(source);
  // Columns are shifted to the visible part: drawing from column 15 with point x 10 and source
  // left 0 asks from source column 5.
  request.left = static_cast<std::int32_t>(source.left + (first - point->x));
  request.right = static_cast<std::int32_t>(request.left + count - 1);
  request.pixel_type = HT_STRIP_PIXEL_32;
  request.bits_per_pixel = 32;
  // Strips are sized to about 0x80000 bytes of pixels and at least one row, so 1024 columns give
  // 128 rows.
  const long long strip_rows = std::max(1LL, std::min(bottom - top + 1, 0x80000 / (count * 4)));

  // Hands the run [begin, end) of the converted row to the device.
  const auto hand_over = [&](long long y, long long begin, long long end) {
    // begin and end index the converted row; the device columns are first + begin to first + end -
    // 1.
    const HT_DCI_Point corner1{static_cast<int>(first + begin), static_cast<int>(y), 0};
    const HT_DCI_Point corner2{static_cast<int>(first + end - 1), static_cast<int>(y), 0};
    const auto pixels = end - begin;
    if (system == HT_COLOR_SYSTEM_BITONAL) {
      // Bits of the run from the first bit of the row.
      std::vector<std::uint8_t> bits(static_cast<std::size_t>(pixels + 7) / 8, 0);
      for (long long j = 0; j < pixels; ++j) {
        if (row[static_cast<std::size_t>(begin + j)] != 0) {
          bits[static_cast<std::size_t>(j / 8)] |= static_cast<std::uint8_t>(0x80 >> (j % 8));
        }
      }
      reinterpret_cast<HT_Draw_Bitonal_Image_Action>(entry.function)(
          entry.object, rendition, &corner1, &corner2, static_cast<int>(bits.size()), bits.data(),
          &format);
    } else {
      const int size = system == HT_COLOR_SYSTEM_RGB32 ? 4 : 1;
      reinterpret_cast<HT_Draw_Rectangle_Image_Action>(entry.function)(
          entry.object, rendition, &corner1, &corner2, static_cast<int>(pixels) * size,
          row.data() + begin * size);
    }
  };

  HT_Abort* abort = renderer->plot_abort();
  for (long long strip_top = top; strip_top <= bottom;) {
    // A cancelled plot fetches nothing more.
    if (abort != nullptr && abort->check(HT_ABORT_QUERY) != 0) return;
    const long long rows = std::min(strip_rows, bottom - strip_top + 1);
    // The source is read from its last row down: image rows strip_top onward are source rows
    // last_row - strip_top and below.
    request.last_row = static_cast<std::int32_t>(source.first_row + (height - 1 - strip_top));
    request.first_row = static_cast<std::int32_t>(request.last_row - rows + 1);
    // Set while the strip is fetched and read, and cleared before it is released.
    source.fetching = 1;
    HT_Image_Strip* strip = source.fetch(&request, source.user, &source.user2);
    // A null strip ends drawing without any release call.
    if (strip == nullptr) return;
    // A strip with nonzero status, no rows, or rows narrower than count pixels is released unread
    // and ends drawing.
    const bool usable = strip->status[0] == 0 && strip->status[1] == 0 && strip->rows != nullptr &&
                        strip->row_bytes >= count * 4;
    for (long long i = 0; usable && i < rows; ++i) {
      const long long y = point->y - strip_top - i;
      const std::uint8_t* pixel = strip->rows + i * strip->row_bytes;
      for (long long j = 0; j < count; ++j, pixel += 4) {
        // Only alpha 0 counts as transparent; such pixels are left out of the runs.
        opaque[static_cast<std::size_t>(j)] = pixel[3] != 0;
        const std::size_t at = static_cast<std::size_t>(j);
        if (system == HT_COLOR_SYSTEM_RGB32) {
          // The device's rows hold host colours: blue, green, red, alpha.
          row[4 * at] = pixel[2];
          row[4 * at + 1] = pixel[1];
          row[4 * at + 2] = pixel[0];
          row[4 * at + 3] = pixel[3];
        } else if (system == HT_COLOR_SYSTEM_INDEX8) {
          row[at] = static_cast<std::uint8_t>(nearest.index(pixel[0], pixel[1], pixel[2]));
        } else {
          const bool dark = HT_Is_Dark(pixel[0], pixel[1], pixel[2]);
          // A 1 marks a set bit: in layout 3 a dark pixel, in other layouts a light one; hand_over
          // packs them.
          row[at] = (format.layout == HT_BITONAL_SET_IS_BLACK ? dark : !dark) ? 1 : 0;
        }
      }
      if (clip) {
        // Pixels between the clip's runs are not drawn.
        long long next = 0;
        // next is the first index not yet cleared, and runs end inclusively. With first 10, runs
        // 12..14 and 18..20 clear indices 0..1 and 5..7, then 11 onward.
        const auto keep = [&](long long from, long long to) {
          std::fill(opaque.begin() + next, opaque.begin() + (from - first), false);
          next = to - first + 1;
        };
        HT_For_Clip_Runs(*clip, y, first, last, keep);
        std::fill(opaque.begin() + next, opaque.end(), false);
      }
      // Each stretch of neighbouring opaque columns becomes one rectangle handed to the device.
      HT_For_Runs(
          0, count, [&](long long j) { return opaque[static_cast<std::size_t>(j)]; },
          [&](long long begin, long long end) { hand_over(y, begin, end); });
    }
    source.fetching = 0;
    if (source.release != nullptr) source.release(strip, source.user, source.user2);
    // An unusable strip has been released by now, so the drawing can end.
    if (!usable) return;
    strip_top += rows;
  }
}

void HT_Record_Fills(std::vector<HT_Fill_Call>* calls) {
  // One global list for every renderer; null stops recording, and the vector must outlive its use
  // here.
  recorded_fills = calls;
}
