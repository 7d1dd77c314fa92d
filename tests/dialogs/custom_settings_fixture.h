// The Custom Properties dialog on a host plotter definition whose
// capabilities offer every item and whose configuration holds the items of
// a saved configuration, with the working copy of the advanced definitions
// in a scratch folder and a person who acts in each dialog as the test says.
#pragma once

#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "common/custom_item_names.h"
#include "common/custom_item_value.h"
#include "dialogs/definitions_state.h"
#include "dialogs/dialog_palette.h"
#include "dialogs/dlg_custom_settings.h"
#include "platform/host/plotcfg/ht_error_handler.h"
#include "platform/mfc/mfc_module_state.h"
#include "platform/windows/win_files.h"
#include "platform/windows/win_gdi.h"
#include "resources/dialog_ids.h"
#include "tests/dialogs/definitions_fixture.h"
#include "tests/dialogs/plugin_resources_fixture.h"
#include "tests/platform/windows/dialog_test_support.h"

namespace testing_support {

// The acting person, who also answers the colour picker and sees help.
class CustomSettingsUser : public testing_support::ActingUser {
 public:
  int answer_color_picker(const ColorPickerRequest& request) override {
    pickers.push_back(request);
    return pick.value_or(request.start_index);
  }
  void see_help(const HelpRequest& request) override { help.push_back(request); }
  // The next of `files` (a path, or nothing for Cancel); Cancel when none is left.
  std::optional<std::u16string> answer_file_dialog(const FileDialogRequest& request) override {
    file_dialogs.push_back(request);
    if (files.empty()) return std::nullopt;
    auto answer = files.front();
    files.pop_front();
    return answer;
  }

  std::optional<int> pick;
  std::deque<std::optional<std::u16string>> files;
  std::vector<FileDialogRequest> file_dialogs;
  std::vector<ColorPickerRequest> pickers;
  std::vector<HelpRequest> help;
};

class CustomSettingsTest : public PluginResourcesTest {
 protected:
  CustomSettingsTest() {
    // The plug-in's own folder, where builds for hosts of interfaces 10 and
    // 11 keep the working copy, is the scratch folder too.
    saved_static_ = *AfxGetStaticModuleState();
    AfxGetStaticModuleState()->m_hCurrentInstanceHandle = plugin;
    AfxGetStaticModuleState()->m_hCurrentResourceHandle = plugin;
    const char* tmpdir = std::getenv("TMPDIR");
    if (tmpdir != nullptr) saved_tmpdir_ = tmpdir;
    ::setenv("TMPDIR", folder.path().c_str(), 1);
    ResetDefinitionsState();
    SetPaletteDisplay(false);

    auto* capabilities = new HT_Std_Plotter_Capabilities();
    HT_Custom_Capabilities offered;
    for (const CustomItemName& item : kCustomItemNames) {
      const HT_Custom_Capability_Value value(u"0");
      const HT_Custom_Capability capability(item.name, &value);
      offered.add(&capability);
    }
    capabilities->set_custom_capabilities(&offered);
    definition->set_plotter_capabilities(capabilities);

    auto* configuration = new HT_Std_Plotter_Configuration();
    const HT_Custom_Configurations none;
    configuration->set_custom_configuration(&none);
    const HT_ResColorMem_Configuration no_selection;
    configuration->set_res_color_mem_configuration(&no_selection);
    definition->set_plotter_configuration(configuration);
    Select(360.0f, 256);
    for (const CustomItemName& item : kCustomItemNames) {
      if (item.kind == CustomItemKind::Long) SetLong(item.name, 0);
      if (item.kind == CustomItemKind::Boolean) SetBoolean(item.name, 0);
    }
    SetLong(kItemPaperThick[0], 1);
    SetLong(kItemPaperThick[1], 1);
  }

  ~CustomSettingsTest() override {
    *AfxGetStaticModuleState() = saved_static_;
    winfiles::FailFileCall(0);
    winsystem::OnSleep({});
    ResetDefinitionsState();
    delete g_dialog_palette;
    g_dialog_palette = nullptr;
    SetPaletteDisplay(false);
    if (saved_tmpdir_)
      ::setenv("TMPDIR", saved_tmpdir_->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }

  // The selected resolution and colour entry.
  void Select(float dpi, int color_value) {
    const HT_ResColorMem entry(u"entry", HT_Resolution{dpi, dpi}, 0, color_value);
    definition->get_plotter_configuration()->get_res_color_mem_configuration()->select(0, &entry);
  }

  HT_Smart_Pointer<HT_Custom_Configurations> Items() const {
    return definition->get_plotter_configuration()->get_custom_configuration();
  }
  void SetLong(const WCHAR* name, long value) const {
    const HT_Long_Custom_Data data(value);
    const HT_Custom_Config_Item item(name, &data);
    Items()->add(&item);
  }
  void SetBoolean(const WCHAR* name, int value) const {
    const HT_Boolean_Custom_Data data(value);
    const HT_Custom_Config_Item item(name, &data);
    Items()->add(&item);
  }
  void RemoveItem(const WCHAR* name) const {
    HT_Custom_Configurations rest;
    for (const auto& item : Items()->items()) {
      if (item->get_name().str() != name) rest.add(item.get());
    }
    definition->get_plotter_configuration()->set_custom_configuration(&rest);
  }
  void Unoffer(const WCHAR* name) const {
    const auto offered = definition->get_plotter_capabilities()->get_custom_capabilities();
    HT_Custom_Capabilities rest;
    for (const auto& capability : offered->capabilities()) {
      if (capability->get_name().str() != name) rest.add(capability.get());
    }
    definition->get_plotter_capabilities()->set_custom_capabilities(&rest);
  }
  // An item's value; nothing when the configuration lacks it.
  std::optional<long> Value(const WCHAR* name) const {
    const auto item = Items()->find(name);
    if (!item) return std::nullopt;
    return CustomItemValue(*item);
  }

  // Runs the dialog with a person who does `act` in it; `more` are done in
  // the dialogs that open from it, in turn.
  INT_PTR Run(std::function<void(DialogOnScreen&)> act,
              std::vector<std::function<void(DialogOnScreen&)>> more = {}) {
    user.acts.push_back([this, act](DialogOnScreen& d) {
      shown = d.window();
      act(d);
    });
    for (auto& next : more) user.acts.push_back(std::move(next));
    CDlgCustomSettings dialog(definition, nullptr);
    opened = &dialog;
    const INT_PTR result = dialog.DoModal();
    opened = nullptr;
    EXPECT_TRUE(user.acts.empty()) << "a dialog the test acts in did not open";
    user.acts.clear();
    return result;
  }

  // The dialog object while it runs.
  CDlgCustomSettings& Dialog() const { return *opened; }

  static ControlView Control(const DialogOnScreen& d, int id) {
    for (const ControlView& view : d.controls()) {
      if (view.id == id) return view;
    }
    ADD_FAILURE() << "no control " << id;
    return {};
  }

  std::string WorkingCopy() const { return folder / "talvo7d.px_"; }

  HT_Smart_Pointer<HT_Plotter_Definition> definition{
      new HT_Std_Plotter_Definition(HT_Smart_Pointer<HT_Error_Handler>(new HT_Error_Handler()))};
  CustomSettingsUser user;
  HWND shown = nullptr;

 private:
  CDlgCustomSettings* opened = nullptr;
  std::optional<std::string> saved_tmpdir_;
  AFX_MODULE_STATE saved_static_;
};

}  // namespace testing_support
