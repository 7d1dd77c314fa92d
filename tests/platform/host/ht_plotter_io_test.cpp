/*
 * Tests of HT_Plotter_IO, which writes a plot's byte stream to the output named in the plotter
 * definition's shoebox. Calls must go start, write, end: a write before start writes nothing, and
 * a second start or end fails. Pages of one plot append to the file, while setting the definition
 * again begins a new file. A name ending in a separator sends output to port.prn in that folder.
 * Failures to open or write go once to the error handler, with the name and the system's reason.
 */
#include "platform/host/plotcfg/ht_plotter_io.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/host/plotcfg/ht_exception.h"
#include "platform/host/plotcfg/ht_plotter_definition.h"
#include "platform/windows/path_mapping.h"
#include "tests/support/read_file_text.h"
#include "tests/support/scratch_folder.h"

namespace {

class PlotterIoTest : public ::testing::Test {
 protected:
  // A definition whose shoebox names `output` as the plot's output.
  void Name(const std::u16string& output) {
    // The shoebox parts are locals that end with this call, so the later start and writes rely on
    // the definition keeping what it needs.
    HT_CAD_Shoebox cad;
    cad.set_output_name(HT_String(output));
    HT_Shoebox shoebox;
    shoebox.attach(&cad);
    definition_.set_shoebox(&shoebox);
    io_.set_plotter_definition(&definition_);
  }

  std::string Read(const std::string& name) const {
    return testing_support::ReadFileText(folder_ / name);
  }

  testing_support::ScratchFolder folder_;
  HT_Std_Plotter_Definition definition_{nullptr};
  // Built without an error handler; tests of reports make their own HT_Plotter_IO with one.
  HT_Plotter_IO io_{nullptr};
};

TEST_F(PlotterIoTest, WritesTheStreamToTheNamedFile) {
  Name(winpath::FromUnix((folder_ / "page.prn").string()));
  // No bytes are taken before start, and the return is the count written.
  EXPECT_EQ(io_.write("x", 1), 0);  // not started
  ASSERT_TRUE(io_.start());
  EXPECT_FALSE(io_.start());
  EXPECT_EQ(io_.write("stream", 6), 6);
  EXPECT_TRUE(io_.end());
  EXPECT_FALSE(io_.end());
  EXPECT_EQ(Read("page.prn"), "stream");
}

TEST_F(PlotterIoTest, LaterPagesOfAPlotFollowTheFirstANewPlotStartsAfresh) {
  Name(winpath::FromUnix((folder_ / "plot.prn").string()));
  for (const char* page : {"one", "two"}) {
    ASSERT_TRUE(io_.start());
    io_.write(page, 3);
    io_.end();
  }
  EXPECT_EQ(Read("plot.prn"), "onetwo");
  // Naming the output again starts a new plot, so the next start overwrites the file rather than
  // appending.
  Name(winpath::FromUnix((folder_ / "plot.prn").string()));
  ASSERT_TRUE(io_.start());
  io_.write("new", 3);
  io_.end();
  EXPECT_EQ(Read("plot.prn"), "new");
}

TEST_F(PlotterIoTest, NameWithoutFilePartIsAPort) {
  // A folder name with a trailing backslash and no file part is treated as a port, written to
  // port.prn inside that folder.
  Name(winpath::FromUnix(folder_.path().string()) + u"\\");
  ASSERT_TRUE(io_.start());
  io_.write("port", 4);
  io_.end();
  EXPECT_EQ(Read("port.prn"), "port");
}

TEST_F(PlotterIoTest, NoOutputNameOrNoFolderCannotStart) {
  // Without a definition there is no output name, and a name in a missing folder cannot be opened
  // either.
  io_.set_plotter_definition(nullptr);
  EXPECT_FALSE(io_.start());
  Name(winpath::FromUnix((folder_ / "missing/page.prn").string()));
  EXPECT_FALSE(io_.start());
}

// Mend: a full disk shows at the end, when the last bytes leave the
// buffer, or at a write too large for it; either way end() says so and the
// handler hears the system's reason once.
TEST(PlotterIoFailures, AFullDiskFailsTheEndAndIsReportedOnceWithItsReason) {
  // Checks that /dev/full can be opened for writing and skips otherwise.
  if (std::FILE* full = std::fopen("/dev/full", "wb")) {
    std::fclose(full);
  } else {
    GTEST_SKIP() << "no /dev/full here";
  }
  const std::string big(1 << 20, 'x');
  // Six bytes fit the buffer, so the write reports all six and the failure shows only at end. One
  // MiB cannot fit, so the write itself comes up short.
  for (const int size : {6, static_cast<int>(big.size())}) {
    SCOPED_TRACE(size);
    const HT_Smart_Pointer<HT_Error_Handler> handler(new HT_Error_Handler());
    HT_Plotter_IO io(handler);
    HT_CAD_Shoebox cad;
    cad.set_output_name(HT_String(u"Z:\\dev\\full"));
    HT_Shoebox shoebox;
    shoebox.attach(&cad);
    HT_Std_Plotter_Definition definition(nullptr);
    definition.set_shoebox(&shoebox);
    io.set_plotter_definition(&definition);
    ASSERT_TRUE(io.start());
    const int written = io.write(big.data(), size);
    EXPECT_EQ(written == size, size == 6);
    EXPECT_FALSE(io.end());
    // Even when both the write and end fail, the handler gets a single report.
    ASSERT_EQ(handler->report_count(), 1);
    const HT_Exception& report = *handler->last_report();
    EXPECT_EQ(report.message_id(), HT_MESSAGE_PLOT_OUTPUT);
    // The report names the output as it was set, in Windows form, together with the system's text
    // for the error.
    EXPECT_EQ(report.where().str(), u"Z:\\dev\\full");
    EXPECT_EQ(report.what().str(), u"No space left on device");
  }
}

TEST_F(PlotterIoTest, AnOutputThatCannotBeOpenedIsReportedWithItsReason) {
  const HT_Smart_Pointer<HT_Error_Handler> handler(new HT_Error_Handler());
  HT_Plotter_IO io(handler);
  HT_CAD_Shoebox cad;
  const std::u16string missing = winpath::FromUnix((folder_ / "missing/page.prn").string());
  cad.set_output_name(HT_String(missing));
  HT_Shoebox shoebox;
  shoebox.attach(&cad);
  definition_.set_shoebox(&shoebox);
  io.set_plotter_definition(&definition_);
  // The missing folder makes start fail and report once.
  EXPECT_FALSE(io.start());
  ASSERT_EQ(handler->report_count(), 1);
  EXPECT_EQ(handler->last_report()->where().str(), missing);
  EXPECT_EQ(handler->last_report()->what().str(), u"No such file or directory");
}

TEST_F(PlotterIoTest, KeepsTheDocumentName) {
  const HT_Document_Info info{u"drawing.dwg", 1};
  EXPECT_TRUE(io_.set_document_info(&info));
  EXPECT_EQ(io_.document_name().str(), u"drawing.dwg");
  // A null document info is refused with false.
  EXPECT_FALSE(io_.set_document_info(nullptr));
}

}  // namespace
