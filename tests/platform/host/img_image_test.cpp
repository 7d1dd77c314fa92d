/*
 * Tests for Img::Image: new and cleared images read back as the fill value, pixels are packed and
 * stored in fixed layouts, writes are clipped or skipped, row readers stop at the image's end,
 * freed pixel memory is reused, and failures are reported. Each test builds an image and a writing
 * context through Make, writes through the context, and then compares bytes that Rows pulls out
 * through a RowReader. The test hooks inject one failure at a time and show whether spare memory
 * is held and how many images are alive.
 */
#include "platform/host/imaging/img_image.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/host/imaging/img_image_context.h"
#include "platform/host/imaging/img_row_reader.h"
#include "platform/host/imaging/img_test_hooks.h"

namespace {

using Img::testing::Failure;

// An image of a pixel type with a writing context.
struct Made {
  std::unique_ptr<Img::Image> image;
  std::unique_ptr<Img::ImageContext> context;
};

Made Make(int pixel_type, int width, int height) {
  const Img::DataModel model(Img::kUnsignedData, pixel_type, Img::BitsOfPixelType(pixel_type));
  const Img::ImagePixel zero(pixel_type);
  Made made;
  made.image.reset(new Img::Image(Img::Size{width, height}, model, zero, 5));
  // Under an injected allocation failure the image pointer comes back empty, and the context is
  // then left null without being dereferenced.
  if (made.image) made.context.reset(made.image->createContext(Img::kWriteAccess, 4));
  return made;
}

// Every row of the image as the row reader gives it.
std::vector<std::vector<std::uint8_t>> Rows(Img::Image& image) {
  // The reader spans the whole image from its origin, so Rows sees every row.
  std::unique_ptr<Img::RowReader> reader(image.createRowReader(image.size(), Img::Point{0, 0}));
  std::vector<std::vector<std::uint8_t>> rows;
  // A null reader yields no rows, and AllBytesAre is then vacuously true for such an image.
  if (!reader) return rows;
  Img::DataBuffer buffer;
  // The buffer holds exactly one row; Rows copies only rowBytes of it into each entry.
  EXPECT_TRUE(buffer.setSize(reader->rowBytes()));
  while (reader->rowsLeft() > 0) {
    EXPECT_TRUE(reader->readRow(buffer));
    rows.emplace_back(buffer.data(), buffer.data() + reader->rowBytes());
  }
  // Once the last row has been read, readRow must fail rather than run past the end.
  EXPECT_FALSE(reader->readRow(buffer));
  return rows;
}

// Returns true when no rows come back at all, so callers first check the row count or that the
// context exists.
bool AllBytesAre(Img::Image& image, std::uint8_t value) {
  for (const auto& row : Rows(image)) {
    for (const std::uint8_t byte : row) {
      if (byte != value) return false;
    }
  }
  return true;
}

TEST(ImgImage, EveryPixelIsZeroWhenMadeAndAfterAClear) {
  const struct {
    int pixel_type;
    std::uint32_t fill;
    std::uint8_t fill_byte;
  } kinds[] = {
      {Img::kPixel1, 1, 0xFF}, {Img::kPixel8, 0x5A, 0x5A}, {Img::kPixel32, 0x77777777, 0x77}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.pixel_type);
    Made made = Make(kind.pixel_type, 37, 5);
    ASSERT_TRUE(made.context);
    EXPECT_EQ(Rows(*made.image).size(), 5u);
    EXPECT_TRUE(AllBytesAre(*made.image, 0));
    // Only the write whose depth matches the image's pixel type lands, so each image gains one
    // nonzero pixel at its far corner.
    made.context->put1(36, 4, 1);
    made.context->put8(36, 4, 9);
    made.context->put32(36, 4, 9);
    EXPECT_FALSE(AllBytesAre(*made.image, 0));
    made.image->clear();
    EXPECT_TRUE(AllBytesAre(*made.image, 0));
    Img::ImagePixel pixel(kind.pixel_type);
    pixel.setValue(kind.fill);
    // clear writes the fill value. A 37-pixel 1-bit row is 5 bytes, and the last byte's three
    // padding bits are filled too, which gives 0xFF.
    made.image->setFillValue(pixel);
    made.image->clear();
    // The last byte of a 1-bit row holds padding bits past pixel 36 too.
    EXPECT_TRUE(AllBytesAre(*made.image, kind.fill_byte));
  }
}

TEST(ImgImage, OneBitPixelsArePackedMostSignificantBitFirst) {
  Made made = Make(Img::kPixel1, 16, 2);
  for (const int x : {0, 7, 8, 13}) made.context->put1(x, 1, 1);
  made.context->put1(7, 1, 0);
  const auto rows = Rows(*made.image);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<std::uint8_t>{0x00, 0x00}));
  // Worked: pixels 0, 8 and 13 are set and pixel 7 is cleared. Byte 0 gets 0x80 for pixel 0. Byte
  // 1 gets 0x80 for pixel 8 and 0x80 >> 5 = 0x04 for pixel 13, giving 0x84.
  EXPECT_EQ(rows[1], (std::vector<std::uint8_t>{0x80, 0x84}));
  EXPECT_EQ(made.context->get1(13, 1), 1u);
  EXPECT_EQ(made.context->get1(12, 1), 0u);
}

TEST(ImgImage, ThirtyTwoBitPixelsAreStoredLittleEndian) {
  Made made = Make(Img::kPixel32, 2, 1);
  made.context->put32(1, 0, 0x44332211);
  // Pixel 1 starts at byte 4, and its value is written low byte first.
  EXPECT_EQ(Rows(*made.image)[0], (std::vector<std::uint8_t>{0, 0, 0, 0, 0x11, 0x22, 0x33, 0x44}));
  EXPECT_EQ(made.context->get32(1, 0), 0x44332211u);
}

TEST(ImgImage, WritesOutsideTheImageOrOfAnotherDepthAreSkipped) {
  Made made = Make(Img::kPixel8, 4, 3);
  const std::uint8_t run[6] = {1, 2, 3, 4, 5, 6};
  // The two source bytes that fall left of column 0 are dropped, and the rest land at columns
  // 0..3.
  made.context->putRow(0, -2, 6, run);          // pixels -2..3: 3, 4, 5, 6 land
  made.context->putRow(1, 2, 6, run);           // pixels 2..7: 1, 2 land
  // x + count would overflow int here, and nothing is written to row 2.
  made.context->putRow(2, 0x7FFFFFFE, 6, run);  // x + count passes INT_MAX
  made.context->putRow(3, 0, 6, run);
  made.context->putRow(-1, 0, 6, run);
  made.context->putRow(2, 0, 0, run);
  made.context->put8(4, 0, 9);
  made.context->put8(-1, 2, 9);
  // put32 and put1 on an 8-bit image are ignored, like writes outside the 4 x 3 area.
  made.context->put32(0, 2, 9);
  made.context->put1(0, 2, 1);
  const auto rows = Rows(*made.image);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<std::uint8_t>{3, 4, 5, 6}));
  EXPECT_EQ(rows[1], (std::vector<std::uint8_t>{0, 0, 1, 2}));
  EXPECT_EQ(rows[2], (std::vector<std::uint8_t>{0, 0, 0, 0}));

  // A read-access context ignores puts, and its non-const row gives an empty span. The const row
  // still returns the 4 pixel bytes.
  const std::unique_ptr<Img::ImageContext> reading(made.image->createContext(Img::kReadAccess, 4));
  ASSERT_TRUE(reading);
  reading->put8(0, 2, 9);
  reading->putRow(2, 0, 4, run);
  EXPECT_TRUE(reading->row(2).empty());
  EXPECT_EQ(reading->get8(0, 2), 0);
  EXPECT_EQ(std::as_const(*reading).row(0).size(), 4u);
}

// Bit i of a packed 1-bit row.
unsigned BitOf(const std::vector<std::uint8_t>& row, int i) {
  return (row[static_cast<std::size_t>(i / 8)] >> (7 - i % 8)) & 1u;
}

TEST(ImgImage, OneBitRunsLandAtAnyColumnAndReadBackFromAnyColumn) {
  std::mt19937 random(7);
  std::vector<std::uint8_t> source(8);
  for (auto& byte : source) byte = static_cast<std::uint8_t>(random());
  constexpr int kWidth = 45;
  for (int x = -3; x < 17; ++x) {
    for (int count = 0; count <= 50; ++count) {
      SCOPED_TRACE(testing::Message() << "x " << x << " count " << count);
      Made made = Make(Img::kPixel1, kWidth, 1);
      // Every pixel starts at 1, so a source bit of 0 shows where it lands.
      made.image->setFillValue([] {
        Img::ImagePixel one(Img::kPixel1);
        one.setValue(1);
        return one;
      }());
      made.image->clear();  // every pixel 1, so that a bit written 0 shows
      made.context->putRow(0, x, count, source.data());
      const auto row = Rows(*made.image)[0];
      for (int i = 0; i < kWidth; ++i) {
        const bool written = i >= x && i < x + count;
        // Pixel i takes source bit i - x. With x = -3, pixel 0 takes source bit 3, and the first
        // three source bits are dropped.
        ASSERT_EQ(BitOf(row, i), written ? BitOf(source, i - x) : 1u) << "pixel " << i;
      }
      // Reading back needs a run that starts inside the image and is not empty.
      if (x < 0 || count == 0) continue;
      // The same run read back from column x.
      const int width = std::min(count, kWidth - x);
      std::unique_ptr<Img::RowReader> reader(
          made.image->createRowReader(Img::Size{width, 1}, Img::Point{x, 0}));
      ASSERT_TRUE(reader);
      // The reader shifts column x down to bit 0 of its output, so back lines up with the source
      // from bit 0.
      const auto span = reader->nextRow();
      const std::vector<std::uint8_t> back(span.begin(), span.end());
      for (int i = 0; i < width; ++i) ASSERT_EQ(BitOf(back, i), BitOf(source, i)) << i;
    }
  }
}

TEST(ImgImage, RowReaderReadsFromItsFirstRowToTheEnd) {
  Made made = Make(Img::kPixel8, 3, 4);
  for (int y = 0; y < 4; ++y) made.context->put8(0, y, static_cast<std::uint8_t>(10 + y));
  std::unique_ptr<Img::RowReader> reader(
      made.image->createRowReader(Img::Size{3, 4}, Img::Point{0, 1}));
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->rowWidth(), 3);
  // The request asks for 4 rows from row 1, but only rows 1..3 exist, so 3 are left.
  EXPECT_EQ(reader->rowsLeft(), 3);
  Img::DataBuffer small;
  ASSERT_TRUE(small.setSize(2));
  // A 2-byte buffer is shorter than the 3-byte row, so the read is refused.
  EXPECT_FALSE(reader->readRow(small));
  Img::DataBuffer buffer;
  ASSERT_TRUE(buffer.setSize(12));
  for (int y = 1; y < 4; ++y) {
    ASSERT_TRUE(reader->readRow(buffer));
    EXPECT_EQ(buffer.data()[0], 10 + y);
  }
  EXPECT_EQ(reader->rowsLeft(), 0);
  EXPECT_TRUE(reader->nextRow().empty());
  // Width 4 is wider than the 3-pixel image, and start row 5 lies past its 4 rows; both give no
  // reader.
  EXPECT_EQ(made.image->createRowReader(Img::Size{4, 1}, Img::Point{0, 0}), nullptr);
  EXPECT_EQ(made.image->createRowReader(Img::Size{3, 1}, Img::Point{0, 5}), nullptr);
}

TEST(ImgImage, MemoryOfAReleasedImageServesTheNextOfItsSizeZeroed) {
  // Empties the pool first, so no memory kept by an earlier test can be handed out here.
  Img::Image::releaseSpareMemory();
  Made first = Make(Img::kPixel32, 100, 50);
  // The last pixel is dirtied so that a reused block must be zeroed again to pass below.
  first.context->put32(99, 49, 0xFFFFFFFF);
  const std::uint8_t* memory = first.image->row(0).data();
  // Assigning an empty Made destroys the image, and its 100 * 50 * 4 = 20000 bytes are kept as
  // spare.
  first = Made();
  EXPECT_TRUE(Img::testing::HasSpareMemory());

  Made second = Make(Img::kPixel32, 100, 50);
  // The next image of the same byte size gets the very same block, and the pool is empty again
  // afterwards.
  EXPECT_EQ(second.image->row(0).data(), memory);
  EXPECT_FALSE(Img::testing::HasSpareMemory());
  EXPECT_TRUE(AllBytesAre(*second.image, 0));
  second = Made();

  // 50 x 100 8-bit pixels are another byte size: fresh memory, nothing kept.
  Made other = Make(Img::kPixel8, 50, 100);
  // 50 * 100 * 1 = 5000 bytes does not match the 20000 kept after second was released, and no
  // spare memory is held afterwards.
  EXPECT_FALSE(Img::testing::HasSpareMemory());
  EXPECT_TRUE(AllBytesAre(*other.image, 0));
  other = Made();
  Img::Image::releaseSpareMemory();
  EXPECT_FALSE(Img::testing::HasSpareMemory());
  // Every image made in this test has been destroyed by now.
  EXPECT_EQ(Img::testing::LiveImages(), 0);
}

TEST(ImgImage, FailuresAreReportedAsTheLibraryWould) {
  Img::testing::FailNext(Failure::kAllocation);
  // With the allocation failing, Make hands back no image object at all.
  EXPECT_FALSE(Make(Img::kPixel8, 4, 4).image);

  // An image without its memory, or made invalid, says which.
  const struct {
    Failure failure;
    Img::Status status;
  } cases[] = {{Failure::kPixelMemory, Img::Status::kOutOfMemory},
               {Failure::kInvalid, Img::Status::kInvalid}};
  for (const auto& c : cases) {
    Img::testing::FailNext(c.failure);
    // These failures still produce an image object, but it is invalid and gives no context or
    // rows.
    Made invalid = Make(Img::kPixel8, 4, 4);
    ASSERT_TRUE(invalid.image);
    EXPECT_FALSE(invalid.image->isValid());
    EXPECT_EQ(invalid.image->status(), c.status);
    EXPECT_FALSE(invalid.context);
    EXPECT_TRUE(invalid.image->row(0).empty());
  }
  EXPECT_EQ(Make(Img::kPixel8, 4, 4).image->status(), Img::Status::kOk);
  EXPECT_EQ(std::u16string(Img::StatusText(Img::Status::kOutOfMemory)),
            u"Image Engine: Not enough memory for the image");

  Img::testing::FailNext(Failure::kContext);
  Made without_context = Make(Img::kPixel8, 4, 4);
  EXPECT_TRUE(without_context.image->isValid());
  EXPECT_FALSE(without_context.context);
  // FailNext affects a single creation only.
  EXPECT_TRUE(Make(Img::kPixel8, 4, 4).context);  // one failure, then as usual

  // A model this library does not store makes no valid image.
  const Img::DataModel four_bits(Img::kUnsignedData, 2, 4);
  const Img::Image image(Img::Size{4, 4}, four_bits, Img::ImagePixel(2), 5);
  EXPECT_FALSE(image.isValid());
  EXPECT_EQ(image.status(), Img::Status::kInvalid);
}

TEST(ImgImage, SizesThatCannotBeAddressedAreRefused) {
  const struct {
    Img::Size size;
    int bits;
    bool fits;
    std::size_t bytes;
  } cases[] = {
      {{9, 2}, 1, true, 4},
      {{11748, 16671}, 32, true, 783'403'632},
      {{0, 5}, 8, true, 0},
      {{-1, 5}, 8, false, 0},
      {{5, -1}, 8, false, 0},
      {{0x7FFFFFFF, 0x7FFFFFFF}, 32, false, 0},
      {{0x7FFFFFFF, 0x7FFFFFFF}, 1, true, 576'460'752'034'988'032},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size.width << " x " << c.size.height << " x " << c.bits);
    std::size_t bytes = 0;
    // On refusal, bytes is not compared.
    EXPECT_EQ(Img::Image::imageBytesOf(c.size, c.bits, bytes), c.fits);
    if (c.fits) {
      EXPECT_EQ(bytes, c.bytes);
    }
  }
}

}  // namespace
