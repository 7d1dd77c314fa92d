#include "plothost/plot_runner.h"

#include "platform/host/graphics/ht_nearest_color.h"
#include "platform/host/graphics/ht_standard_draw.h"
#include "plothost/png_image_source.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace plothost {
namespace {

// Host colour value: blue, green, red, alpha from the lowest byte.
std::uint32_t ColorValue(long red, long green, long blue, long alpha) {
  return static_cast<std::uint32_t>(blue) | static_cast<std::uint32_t>(green) << 8 |
         static_cast<std::uint32_t>(red) << 16 | static_cast<std::uint32_t>(alpha) << 24;
}

}  // namespace

PlotRunner::PlotRunner(HT_Plotter_Device_Data& device, HT_Plot_Abort& abort)
    : device_(device), abort_(abort) {
  device_.set_plot_abort(&abort_);
  device_.fill_queue().set_limits(HT_Fill_Queue::kFillLimit, HT_Fill_Queue::kPointLimit);
  // verb: {fewest arguments, most, point pairs after the fewest, handler}
  verbs_ = {
      {"dot", {2, 5, false, &PlotRunner::Dot}},
      {"triangles", {0, SIZE_MAX, true, &PlotRunner::Triangles}},
      {"clear", {0, 0, false, &PlotRunner::Clear}},
      {"color", {3, 4, false, &PlotRunner::Color}},
      {"index", {1, 1, false, &PlotRunner::Index}},
      {"weight", {1, 1, false, &PlotRunner::Weight}},
      {"mode", {1, 1, false, &PlotRunner::Mode}},
      {"clip", {1, SIZE_MAX, false, &PlotRunner::Clip}},
      {"image", {4, 4, false, &PlotRunner::Image}},
  };
}

PlotRunner::~PlotRunner() {
  // A run stopped by an error leaves its fills drawn as they were called;
  // a fault drawing them now is lost with the plot that failed.
  try {
    HD_Flush_Fills(&device_);
  } catch (...) {
  }
  device_.fill_queue().set_limits(0, 0);
  device_.set_plot_abort(nullptr);
}

bool PlotRunner::Run(const PlotScript& script, const PageDrawn& page_drawn,
                     const PageEnded& page_ended) {
  script_name_ = script.name;
  int number = 0;
  ScriptCall call;
  for (ScriptPages pages(script); pages.NextPage();) {
    HT_Document_Info info{nullptr, ++number};
    device_.begin_picture_all(&info);
    while (pages.NextCall(call)) {
      const auto verb = verbs_.find(call.verb);
      if (verb == verbs_.end()) Fail(call, "unknown call " + WordForMessage(call.verb));
      const Verb& shape = verb->second;
      const std::size_t count = call.arguments.size();
      if (count < shape.min_arguments || count > shape.max_arguments ||
          (shape.pairs && (count - shape.min_arguments) % 2 != 0)) {
        Fail(call, "wrong number of arguments for " + call.verb);
      }
      (this->*shape.run)(call);
      if (abort_.cancelled()) break;
    }
    HD_Flush_Fills(&device_);
    if (page_drawn) page_drawn(number);
    device_.end_picture_all();
    if (abort_.cancelled()) return false;
    if (page_ended) page_ended(number);
  }
  return true;
}

void PlotRunner::Fail(const ScriptCall& call, const std::string& fault) const {
  throw ScriptError(script_name_ + ":" + std::to_string(call.line) + ": " + fault);
}

long PlotRunner::Integer(const ScriptCall& call, std::size_t i, long low, long high) const {
  const std::string& text = call.arguments[i];
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != 0 || errno == ERANGE || value < low || value > high) {
    Fail(call, "'" + WordForMessage(text) + "' is not a whole number from " + std::to_string(low) +
                   " to " + std::to_string(high));
  }
  return value;
}

double PlotRunner::Real(const ScriptCall& call, std::size_t i) const {
  const std::string& text = call.arguments[i];
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != 0 || !std::isfinite(value)) {
    Fail(call, "'" + WordForMessage(text) + "' is not a number");
  }
  return value;
}

std::vector<HT_DCI_Point> PlotRunner::Points(const ScriptCall& call, std::size_t first) const {
  std::vector<HT_DCI_Point> points;
  for (std::size_t i = first; i + 1 < call.arguments.size(); i += 2) {
    points.push_back(HT_DCI_Point{static_cast<int>(Integer(call, i, INT_MIN, INT_MAX)),
                                  static_cast<int>(Integer(call, i + 1, INT_MIN, INT_MAX)), 0});
  }
  return points;
}

// The device's entry for an action; null when it installed none.
const HT_Action_Entry* PlotRunner::Action(int index) const {
  const HT_Action_Entry& entry = device_.action(index);
  return entry.enabled != 0 && entry.function != nullptr ? &entry : nullptr;
}

// dot X Y [R G B]: in the rendition's colour, or in the colour given. With
// 8-bit palette output the device takes a given colour's low byte as its
// index: the host puts the nearest palette entry there.
void PlotRunner::Dot(const ScriptCall& call) {
  if (call.arguments.size() != 2 && call.arguments.size() != 5) {
    Fail(call, "dot takes X Y, or X Y R G B");
  }
  const HT_DCI_Point point{static_cast<int>(Integer(call, 0, INT_MIN, INT_MAX)),
                           static_cast<int>(Integer(call, 1, INT_MIN, INT_MAX)), 0};
  std::uint32_t color = 0;
  if (call.arguments.size() == 5) {
    const long red = Integer(call, 2, 0, 255);
    const long green = Integer(call, 3, 0, 255);
    const long blue = Integer(call, 4, 0, 255);
    color = ColorValue(red, green, blue, 255);
    if (device_.configured_renderer_options().color_system() == HT_COLOR_SYSTEM_INDEX8) {
      color = (color & ~0xFFu) | static_cast<std::uint32_t>(NearestIndex(red, green, blue));
    }
  }
  HD_Flush_Fills(&device_);
  if (const HT_Action_Entry* entry = Action(HT_ACTION_DRAW_DCI_DOT)) {
    reinterpret_cast<HT_Draw_DCI_Dot_Action>(entry->function)(
        entry->object, &rendition_, &point, call.arguments.size() == 5 ? &color : nullptr);
  }
}

// triangles X Y X Y X Y ...: a strip, triangle k of points k, k + 1, k + 2.
void PlotRunner::Triangles(const ScriptCall& call) {
  const std::vector<HT_DCI_Point> points = Points(call, 0);
  if (const HT_Action_Entry* entry = Action(HT_ACTION_FILL_POLYTRIANGLE)) {
    reinterpret_cast<HT_Fill_Polytriangle_Action>(entry->function)(
        entry->object, &rendition_, static_cast<int>(points.size()), points.data());
  }
}

void PlotRunner::Clear(const ScriptCall&) {
  HD_Flush_Fills(&device_);
  if (const HT_Action_Entry* entry = Action(HT_ACTION_CLEAR_DRAWING_BUFFER)) {
    reinterpret_cast<HT_Clear_Drawing_Buffer_Action>(entry->function)(entry->object);
  }
}

// color R G B [A]: the colour of the calls that follow, with the device
// palette's nearest entry as its index.
void PlotRunner::Color(const ScriptCall& call) {
  const long red = Integer(call, 0, 0, 255);
  const long green = Integer(call, 1, 0, 255);
  const long blue = Integer(call, 2, 0, 255);
  const long alpha = call.arguments.size() == 4 ? Integer(call, 3, 0, 255) : 255;
  rendition_.set_color(ColorValue(red, green, blue, alpha), NearestIndex(red, green, blue));
}

std::uint8_t PlotRunner::NearestIndex(long red, long green, long blue) const {
  return static_cast<std::uint8_t>(
      HT_Nearest_Color(device_.current_renderer_options().palette())
          .nearest(static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue)));
}

// index N: the palette index of the colour, for 8-bit palette output.
void PlotRunner::Index(const ScriptCall& call) {
  rendition_.set_color(rendition_.color_value(),
                       static_cast<std::uint8_t>(Integer(call, 0, 0, 255)));
}

void PlotRunner::Weight(const ScriptCall& call) {
  rendition_.set_weight(static_cast<float>(Real(call, 0)));
}

void PlotRunner::Mode(const ScriptCall& call) {
  rendition_.set_mode(static_cast<int>(Integer(call, 0, INT_MIN, INT_MAX)));
}

// clip X Y X Y X Y ...: one contour of at least three points; clip off.
void PlotRunner::Clip(const ScriptCall& call) {
  if (call.arguments.size() == 1 && call.arguments[0] == "off") {
    rendition_.set_clip_region(nullptr);
    return;
  }
  if (call.arguments.size() < 6 || call.arguments.size() % 2 != 0) {
    Fail(call, "clip takes three points or more (X Y pairs), or off");
  }
  std::vector<HT_Float_XY> contour;
  for (const HT_DCI_Point& point : Points(call, 0)) {
    contour.push_back(HT_Float_XY{static_cast<float>(point.x), static_cast<float>(point.y)});
  }
  HT_Smart_Pointer<HT_Contour_Set_Data> region(new HT_Contour_Set_Data());
  if (!region) Fail(call, "out of memory");
  region->add_contour(contour.data(), static_cast<int>(contour.size()));
  rendition_.set_clip_region(region);
}

// image shared X Y FILE: a PNG whose top-left corner is (X, Y), as a shared
// image whose source serves strips (the device's strip drawer fetches them).
// image rectangle X Y FILE: the same image drawn by the host, which hands
// its rows to the device's rectangle image action in the device's pixel
// format.
void PlotRunner::Image(const ScriptCall& call) {
  const std::string& route = call.arguments[0];
  if (route != "shared" && route != "rectangle") Fail(call, "image takes shared or rectangle");
  const HT_DCI_Point corner{static_cast<int>(Integer(call, 1, INT_MIN, INT_MAX)),
                            static_cast<int>(Integer(call, 2, INT_MIN, INT_MAX)), 0};
  // A relative file name is read from the script's folder.
  std::filesystem::path file(call.arguments[3]);
  if (file.is_relative()) file = std::filesystem::path(script_name_).parent_path() / file;
  std::unique_ptr<PngImageSource> png;
  try {
    png = std::make_unique<PngImageSource>(file.string());
  } catch (const PngError& error) {
    Fail(call, error.what());
  }
  const HT_Shared_Image image{
      png->height(), route == "shared" ? HT_IMAGE_FORMAT_SOURCE : HT_IMAGE_FORMAT_RGBA_ROWS,
      &png->source(corner.x, corner.y)};
  HD_Flush_Fills(&device_);
  if (const HT_Action_Entry* entry = Action(HT_ACTION_DRAW_DCI_IMAGE)) {
    reinterpret_cast<HT_Draw_DCI_Image_Action>(entry->function)(entry->object, &rendition_, &corner,
                                                                &image);
  }
  if (!png->error().empty()) Fail(call, png->error());
}

}  // namespace plothost
