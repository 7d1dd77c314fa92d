/*
 * Tests RASTER_Driver outside page start, each on a fresh device from DeviceTest. They cover the
 * state and five actions of a new device, creation and deletion without leaked allocations, abort
 * queries and the write latch, and the page-drawn marker. They also cover replacing the error
 * handler and plotter output, plotter-definition copies, and the driver module folder. A
 * compile-time check ties the transparency operations to the host interface version. Allocation
 * failures are injected with HT_Fail_Allocation, and each test turns them off again with 0.
 */
#include "driver/device/raster.h"

#include <gmock/gmock.h>

#include <concepts>
#include <string>

#include "definition/rasterpldef.h"
#include "driver/device/raster_process_state.h"
#include "driver/drawing/rasterdraw.h"
#include "tests/driver/device_fixture.h"

namespace {

using testing_support::DeviceTest;
using testing_support::FileWhere;
using testing_support::RecordingAbort;
using testing_support::ShortOutput;

// True when all three transparency calls compile for Device; no call is ever made.
template <class Device>
concept HasTransparency = requires(Device& device) {
  device.can_alpha_blend();
  device.set_plot_transparency(true);
  device.get_plot_transparency();
};

// The device of the first interface-10 version lacks the transparency
// operations; every other build has them.
static_assert(HasTransparency<RASTER_Driver> ==
              !(kHostInterface == 10 && kHostInterfaceVersion == 1));

TEST_F(DeviceTest, NewDeviceHasItsRendererOptionsAndFiveActions) {
  const HT_Renderer_Options& options = device->current_renderer_options();
  EXPECT_EQ(options.buffer_depth(), 8);
  EXPECT_EQ(options.pixel_aspect(), 1.0f);
  EXPECT_EQ(options.window_origin(), (HT_Int_XY{0, 0}));
  EXPECT_EQ(options.window_size(), (HT_Int_XY{32767, 32767}));
  EXPECT_EQ(device->current_options(), device->HT_Device_Data::current_options());
  EXPECT_EQ(device->get_default_zero(), 0);
  const struct {
    int index;
    HT_Action_Function function;
  } installed[] = {
      {13, AsAction(raster_plotter_fill_polytriangle)},
      {87, AsAction(raster_plotter_draw_dci_dot)},
      {89, AsAction(raster_plotter_draw_dci_image_float)},
      {91, AsAction(raster_plotter_draw_dci_image)},
      {114, AsAction(raster_plotter_clear_drawing_buffer)},
  };
  int enabled = 0;
  // Counts enabled actions across the whole table: there must be exactly five, and the loop below
  // shows they are the five listed, each bound to this device.
  for (int index = 0; index < HT_Renderer_Data::kActionCount; ++index) {
    enabled += device->action(index).enabled;
  }
  EXPECT_EQ(enabled, 5);
  for (const auto& action : installed) {
    const HT_Action_Entry& entry = device->action(action.index);
    EXPECT_EQ(entry.object, device.get()) << action.index;
    EXPECT_EQ(entry.function, action.function) << action.index;
    EXPECT_EQ(entry.reserved, 0);
    EXPECT_EQ(entry.enabled, 1);
  }
  EXPECT_FALSE(device->m_plotter_io);
  EXPECT_EQ(device->private_definition(), nullptr);
  // A new device has serial 1, so its first page takes 2.
  EXPECT_EQ(device->m_image_serial, 1);
  EXPECT_EQ(device->m_paper_thick_res[0], 1);
  EXPECT_EQ(device->m_compare_index[2], -1);
}

// Creation followed by deletion leaves the live allocation count as it was; with the first
// allocation failing, creation returns null instead of throwing.
TEST_F(DeviceTest, DeviceDeletedRightAfterCreationLeavesNothing) {
  const long before = HT_Live_Allocations();
  delete static_cast<RASTER_Driver*>(HD_Create_Plotter_Device());
  EXPECT_EQ(HT_Live_Allocations(), before);
  HT_Fail_Allocation(1);
  EXPECT_EQ(HD_Create_Plotter_Device(), nullptr);
  HT_Fail_Allocation(0);
}

// Without an abort object the query answers 0 and asks nothing; with one, any non-zero answer (7
// here) becomes 1, and only the two queries made with the object reach it.
TEST_F(DeviceTest, AbortQueryAsksTheAbortObjectWhenThereIsOne) {
  EXPECT_EQ(device->query_abort(), 0);
  RecordingAbort abort;
  device->m_abort_object = &abort;
  EXPECT_EQ(device->query_abort(), 0);
  abort.cancelled = 7;
  EXPECT_EQ(device->query_abort(), 1);
  EXPECT_EQ(abort.requests, (std::vector<int>{HT_ABORT_QUERY, HT_ABORT_QUERY}));
}

// ShortOutput takes at most 4 bytes a write. A 4-byte write returns 0. An 8-byte write is cut
// short, returns 1, latches m_output_failed and sends one HT_ABORT_CANCEL when there is an abort
// object. Once latched, a write returns 0 without reaching the output, so writes stays 2.
TEST_F(DeviceTest, ShortWriteCancelsLatchesAndDropsEveryLaterWrite) {
  for (const bool with_abort : {true, false}) {
    SCOPED_TRACE(with_abort);
    auto* output = new ShortOutput(4);
    device->m_plotter_io.reset(output);
    device->m_output_failed = false;
    RecordingAbort abort;
    device->m_abort_object = with_abort ? &abort : nullptr;
    const char bytes[8] = {};
    EXPECT_EQ(device->write_to_plotter_io(bytes, 4), 0);
    EXPECT_FALSE(device->m_output_failed);
    EXPECT_EQ(device->write_to_plotter_io(bytes, 8), 1);
    EXPECT_TRUE(device->m_output_failed);
    EXPECT_EQ(abort.requests, with_abort ? std::vector<int>{HT_ABORT_CANCEL} : std::vector<int>{});
    EXPECT_EQ(device->write_to_plotter_io(bytes, 2), 0);
    EXPECT_EQ(output->writes, 2);
  }
  device->m_abort_object = nullptr;
}

// With no plotter output the write throws HT_Error 101, naming write_to_plotter_io, rather than
// using a null output.
TEST_F(DeviceTest, WriteWithoutPlotterOutputIsAnErrorNotACrash) {
  const char byte = 0;
  try {
    device->write_to_plotter_io(&byte, 1);
    FAIL() << "wrote without a plotter output";
  } catch (const HT_Error& error) {
    EXPECT_EQ(error.message_id(), 101);
    EXPECT_EQ(error.where().str(), u"RASTER_Driver::write_to_plotter_io");
  }
}

// mark_page_drawn stores the device it is given, not the one it is called on, and the
// clear-drawing-buffer action marks the device passed to it; the global is cleared because `other`
// ends with the test.
TEST_F(DeviceTest, PageDrawnMarkerTakesTheDeviceItIsGiven) {
  RASTER_Driver other;
  device->mark_page_drawn(&other);
  EXPECT_EQ(g_page_drawn_device, &other);
  raster_plotter_clear_drawing_buffer(device.get());
  EXPECT_EQ(g_page_drawn_device, device.get());
  g_page_drawn_device = nullptr;
}

// The first handler makes an output held by the device and by `first` (count 2); a second handler
// makes a new output, leaving `first` as the old one's only holder.
TEST_F(DeviceTest, SecondErrorHandlerReplacesTheFirstOutput) {
  device->set_error_handler(handler);
  const HT_Smart_Pointer<HT_Plotter_IO> first = device->m_plotter_io;
  ASSERT_TRUE(first);
  EXPECT_EQ(HT_Smart_Pointer<HT_Plotter_IO>::count(first.get()), 2);
  const HT_Smart_Pointer<HT_Error_Handler> second(new HT_Error_Handler());
  device->set_error_handler(second);
  EXPECT_EQ(HT_Smart_Pointer<HT_Plotter_IO>::count(first.get()), 1);
  EXPECT_NE(device->m_plotter_io.get(), first.get());
  EXPECT_EQ(HT_Smart_Pointer<HT_Error_Handler>::count(second.get()), 3);  // test, device, output
}

// The first failed allocation is labelled "pCF", the second "m_plotter_io"; both are message 100
// at the place FileWhere gives, which starts with ".\" under interface 10. Neither failure leaves
// a plotter output behind.
TEST_F(DeviceTest, ErrorHandlerFailuresAreLabelled) {
  for (const auto& [nth, what] : {std::pair{1, u"pCF"}, std::pair{2, u"m_plotter_io"}}) {
    SCOPED_TRACE(nth);
    HT_Fail_Allocation(nth);
    try {
      device->set_error_handler(handler);
      ADD_FAILURE() << "no failure";
    } catch (const HT_Error& error) {
      EXPECT_EQ(error.message_id(), 100);
      EXPECT_EQ(error.where().str(), FileWhere(u"raster"));
      EXPECT_EQ(error.what().str(), what);
      EXPECT_EQ(error.revision().str(), u"$Workfile: raster $ $Revision: 37 $");
    }
    HT_Fail_Allocation(0);
  }
  EXPECT_FALSE(device->m_plotter_io);
}

// Each call builds a new definition from the DRC file for the caller to delete, distinct from the
// other call's and from the device's private definition; with the first allocation failing it
// throws HT_Error 101 naming get_plotter_definition.
TEST_F(DeviceTest, EachPlotterDefinitionRequestIsANewDefinitionForTheCaller) {
  Configure();
  const std::unique_ptr<HT_Plotter_Definition> first(device->get_plotter_definition());
  const std::unique_ptr<HT_Plotter_Definition> second(device->get_plotter_definition());
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.get(), second.get());
  EXPECT_NE(first.get(), device->private_definition());
  EXPECT_TRUE(first->get_meta_capabilities()->get_family());
  // Built from the DRC file: none of the host's configuration.
  EXPECT_TRUE(
      first->get_plotter_configuration()->get_res_color_mem_configuration()->get_current().get() ==
      nullptr);

  HT_Fail_Allocation(1);
  try {
    device->get_plotter_definition();
    ADD_FAILURE() << "no failure";
  } catch (const HT_Error& error) {
    EXPECT_EQ(error.message_id(), 101);
    EXPECT_EQ(error.where().str(), u"RASTER_Driver::get_plotter_definition");
    EXPECT_EQ(error.what().str(), u"raster");
  }
  HT_Fail_Allocation(0);
}

// DriverModuleFolderOf keeps the program path up to its last backslash and adds "drv\", so
// "D:\App\bin\host.exe" gives "D:\App\bin\drv\"; Configure sets the global folder the same way
// from the running program's path.
TEST_F(DeviceTest, DriverModuleFolderIsTheHostProgramsFolderAndDrv) {
  WCHAR module_folder[kDriverModuleFolderSize];
  ASSERT_TRUE(
      DriverModuleFolderOf(u"D:\\App\\bin\\host.exe", module_folder, kDriverModuleFolderSize));
  EXPECT_EQ(std::u16string(module_folder), u"D:\\App\\bin\\drv\\");

  Configure();
  WCHAR program[4096];
  GetModuleFileNameW(nullptr, program, 4096);
  std::u16string expected(program);
  // The + 1 keeps the last backslash, matching the folder the driver builds.
  expected.erase(expected.rfind(u'\\') + 1);
  EXPECT_EQ(std::u16string(g_driver_module_folder), expected + u"drv\\");
}

}  // namespace
