// Runs a plot script through a device as the CAD host's renderer does: for
// each page begin the picture, hand the drawing calls to the actions the
// device installed, end the picture.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/host/graphics/ht_rendition.h"
#include "platform/host/plotcfg/ht_plot_abort.h"
#include "platform/host/plotcfg/ht_plotter_device_data.h"
#include "plothost/plot_script.h"

namespace plothost {

class PlotRunner {
 public:
  // The device has its configuration established; the abort object is the
  // one its plotter definition's shoebox holds. While the runner lives the
  // device knows it as its renderer's plot abort object too, and queues its
  // polygon fills to draw them band by band: the runner draws them before
  // any other drawing call and at the end of each page.
  PlotRunner(HT_Plotter_Device_Data& device, HT_Plot_Abort& abort);
  ~PlotRunner();
  PlotRunner(const PlotRunner&) = delete;
  PlotRunner& operator=(const PlotRunner&) = delete;

  // Called after the drawing of each page (numbered from 1), before the
  // page ends, and after the page ended (its output sent).
  using PageDrawn = std::function<void(int page)>;
  using PageEnded = std::function<void(int page)>;

  // Runs every page; stops after the page on which the plot was cancelled.
  // Answers whether every page ran. Throws ScriptError for a call that does
  // not fit its verb, and the host's errors as the device raises them.
  bool Run(const PlotScript& script, const PageDrawn& page_drawn = {},
           const PageEnded& page_ended = {});

 private:
  struct Verb {
    std::size_t min_arguments;
    std::size_t max_arguments;
    bool pairs;  // the arguments after the first `min` come in x y pairs
    void (PlotRunner::*run)(const ScriptCall& call);
  };

  void Dot(const ScriptCall& call);
  void Triangles(const ScriptCall& call);
  void Clear(const ScriptCall& call);
  void Color(const ScriptCall& call);
  void Index(const ScriptCall& call);
  void Weight(const ScriptCall& call);
  void Mode(const ScriptCall& call);
  void Clip(const ScriptCall& call);
  void Image(const ScriptCall& call);

  [[noreturn]] void Fail(const ScriptCall& call, const std::string& fault) const;
  long Integer(const ScriptCall& call, std::size_t i, long low, long high) const;
  double Real(const ScriptCall& call, std::size_t i) const;
  std::vector<HT_DCI_Point> Points(const ScriptCall& call, std::size_t first) const;
  const HT_Action_Entry* Action(int index) const;
  // The index of the device palette's entry nearest to the colour.
  std::uint8_t NearestIndex(long red, long green, long blue) const;

  HT_Plotter_Device_Data& device_;
  HT_Plot_Abort& abort_;
  std::string script_name_;
  HT_Rendition rendition_;
  std::map<std::string, Verb> verbs_;
};

}  // namespace plothost
