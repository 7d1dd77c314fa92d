/*
 * Tests for HT_Exception and its two kinds, HT_Error and HT_Severe_Error. They check that a
 * constructed exception gives back its module, message id and three texts, that null texts read as
 * empty, and that the detail text is cut to 259 characters. They also check that the trace keeps
 * at most 32 names, and that a handler of HT_Exception catches either kind with its dynamic type
 * intact. A trace added while rethrowing reaches the outer handler.
 */
#include "platform/host/plotcfg/ht_exception.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Returns the address of a function-local static, so every call gives the same non-null handle. It
// is only ever compared, never used as a real module.
HINSTANCE SomeModule() {
  static int anchor = 0;
  return reinterpret_cast<HINSTANCE>(&anchor);
}

TEST(HtException, KeepsItsFiveValues) {
  const HT_Exception e(SomeModule(), 1234, u"Device::open", u"port busy", u"$Revision: 17 $");
  EXPECT_EQ(e.module(), SomeModule());
  EXPECT_EQ(e.message_id(), 1234);
  EXPECT_EQ(e.where().str(), u"Device::open");
  EXPECT_EQ(e.what().str(), u"port busy");
  EXPECT_EQ(e.revision().str(), u"$Revision: 17 $");
  EXPECT_TRUE(e.trace().empty());
}

TEST(HtException, MissingTextsAreEmpty) {
  const HT_Exception e(nullptr, 0, nullptr, nullptr, nullptr);
  EXPECT_EQ(e.module(), nullptr);
  EXPECT_TRUE(e.where().empty());
  EXPECT_TRUE(e.what().empty());
  EXPECT_TRUE(e.revision().empty());
}

// Lengths below, at and above the limit: anything past 259 keeps only the first 259 characters.
TEST(HtException, DetailIsCutToItsFirst259Characters) {
  struct Case {
    std::size_t length;
    std::size_t kept;
  };
  for (const Case& c :
       {Case{0, 0}, Case{258, 258}, Case{259, 259}, Case{260, 259}, Case{300, 259}}) {
    SCOPED_TRACE(c.length);
    // Distinct characters, so a cut from the wrong end shows.
    std::u16string detail;
    for (std::size_t i = 0; i < c.length; ++i) detail += static_cast<char16_t>(u'A' + i % 26);
    const HT_Exception e(nullptr, 1, u"here", detail.c_str(), u"r");
    // For length 260, substr(0, 259) keeps characters 0 to 258 and drops only the last.
    EXPECT_EQ(e.what().str(), detail.substr(0, c.kept));
  }
}

// Cuts a detail of 300 non-ASCII characters, built through HT_Error, and checks that the texts
// passed after it survive unchanged.
TEST(HtException, DetailCutKeepsWhatComesAfter) {
  const std::u16string detail(300, u'\u00e9');
  const HT_Error e(SomeModule(), 9, u"where", detail.c_str(), u"rev");
  EXPECT_EQ(e.what().length(), 259u);
  EXPECT_EQ(e.revision().str(), u"rev");
  EXPECT_EQ(e.where().str(), u"where");
}

// Names run from stepA upward ('@' + 1 is 'A'), so each stored name shows its position.
TEST(HtException, TraceKeeps32NamesAndDropsMore) {
  HT_Exception e(nullptr, 1, u"here", u"what", u"r");
  std::vector<std::u16string> names;
  for (int i = 1; i <= 33; ++i) {
    names.push_back(u"step" + std::u16string(1, static_cast<char16_t>(u'@' + i)));
    e.add_trace(names.back().c_str());
  }
  // The 33rd name is dropped rather than pushing out the first, and the 32 kept stay in the order
  // added.
  ASSERT_EQ(e.trace().size(), 32u);
  for (std::size_t i = 0; i < 32; ++i) EXPECT_EQ(e.trace()[i].str(), names[i]) << i;
  // A full trace ignores further names, so the last entry is still the 32nd name.
  e.add_trace(u"later");
  EXPECT_EQ(e.trace().size(), 32u);
  EXPECT_EQ(e.trace().back().str(), names[31]);
}

// A handler of HT_Exception catches both kinds, with their values; a
// handler of HT_Error lets a severe error pass.
TEST(HtException, BothKindsAreCaughtAsHtException) {
  // Throws one of the two kinds by value, so each handler sees the thrown dynamic type.
  const auto raise = [](bool severe) {
    if (severe) throw HT_Severe_Error(SomeModule(), 2, u"print", u"head failed", u"r2");
    throw HT_Error(SomeModule(), 1, u"print", u"out of paper", u"r1");
  };
  for (bool severe : {false, true}) {
    SCOPED_TRACE(severe);
    bool caught = false;
    try {
      raise(severe);
    } catch (const HT_Exception& e) {
      caught = true;
      EXPECT_EQ(e.message_id(), severe ? 2 : 1);
      EXPECT_EQ(e.what().str(), severe ? u"head failed" : u"out of paper");
      // Neither kind is the other: a severe error is not an HT_Error and an HT_Error is not
      // severe.
      EXPECT_EQ(dynamic_cast<const HT_Severe_Error*>(&e) != nullptr, severe);
      EXPECT_EQ(dynamic_cast<const HT_Error*>(&e) != nullptr, !severe);
    }
    EXPECT_TRUE(caught);
  }

  // Nested handlers: the inner HT_Error handler must not match a severe error, so it reaches the
  // outer one.
  bool passed_error_handler = false;
  try {
    try {
      raise(true);
    } catch (const HT_Error&) {
      ADD_FAILURE() << "a severe error is not an HT_Error";
    }
  } catch (const HT_Severe_Error&) {
    passed_error_handler = true;
  }
  EXPECT_TRUE(passed_error_handler);
}

TEST(HtException, TraceAddedOnTheWayOutReachesTheOuterHandler) {
  try {
    try {
      HT_Severe_Error error(nullptr, 3, u"inner", u"x", u"r");
      error.add_trace(u"inner");
      // The exception object is copied from the local, so the "inner" name added before the throw
      // travels with it.
      throw error;
    } catch (HT_Exception& e) {
      e.add_trace(u"outer");
      throw;
    }
  } catch (const HT_Exception& e) {
    ASSERT_EQ(e.trace().size(), 2u);
    EXPECT_EQ(e.trace()[0].str(), u"inner");
    EXPECT_EQ(e.trace()[1].str(), u"outer");
    EXPECT_NE(dynamic_cast<const HT_Severe_Error*>(&e), nullptr);
  }
}

}  // namespace
