#include "platform/host/plotcfg/ht_plotter_io.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/host/plotcfg/ht_plotter_definition.h"
#include "platform/windows/path_mapping.h"

namespace {

class PlotterIoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = "/tmp/talvo-io-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // A definition whose shoebox names `output` as the plot's output.
  void Name(const std::u16string& output) {
    HT_CAD_Shoebox cad;
    cad.set_output_name(HT_String(output));
    HT_Shoebox shoebox;
    shoebox.attach(&cad);
    definition_.set_shoebox(&shoebox);
    io_.set_plotter_definition(&definition_);
  }

  std::string Read(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::filesystem::path folder_;
  HT_Std_Plotter_Definition definition_{nullptr};
  HT_Plotter_IO io_{nullptr};
};

TEST_F(PlotterIoTest, WritesTheStreamToTheNamedFile) {
  Name(winpath::FromUnix((folder_ / "page.prn").string()));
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
  Name(winpath::FromUnix((folder_ / "plot.prn").string()));
  ASSERT_TRUE(io_.start());
  io_.write("new", 3);
  io_.end();
  EXPECT_EQ(Read("plot.prn"), "new");
}

TEST_F(PlotterIoTest, NameWithoutFilePartIsAPort) {
  Name(winpath::FromUnix(folder_.string()) + u"\\");
  ASSERT_TRUE(io_.start());
  io_.write("port", 4);
  io_.end();
  EXPECT_EQ(Read("port.prn"), "port");
}

TEST_F(PlotterIoTest, NoOutputNameOrNoFolderCannotStart) {
  io_.set_plotter_definition(nullptr);
  EXPECT_FALSE(io_.start());
  Name(winpath::FromUnix((folder_ / "missing/page.prn").string()));
  EXPECT_FALSE(io_.start());
}

TEST_F(PlotterIoTest, KeepsTheDocumentName) {
  const HT_Document_Info info{u"drawing.dwg", 1};
  EXPECT_TRUE(io_.set_document_info(&info));
  EXPECT_EQ(io_.document_name().str(), u"drawing.dwg");
  EXPECT_FALSE(io_.set_document_info(nullptr));
}

}  // namespace
