// Strings, drawing objects, the file dialog and run-time modules of the
// framework.
#include <gtest/gtest.h>

#include <deque>

#include "platform/mfc/mfc_app.h"
#include "platform/mfc/mfc_file_dialog.h"
#include "platform/mfc/mfc_gdi.h"
#include "platform/mfc/mfc_string.h"
#include "platform/windows/win_modules.h"
#include "platform/windows/win_user.h"
#include "tests/platform/windows/test_support.h"

namespace {

// GetAt at index 3, the length, returns the terminator. Left with a count past the length returns
// the whole string.
TEST(FrameworkString, FormatsCutsAndCompares) {
  CString text;
  text.Format(u"%d", -70);
  EXPECT_EQ(text, u"-70");
  EXPECT_EQ(text.GetLength(), 3);
  EXPECT_EQ(text[0], u'-');
  EXPECT_EQ(text.GetAt(3), 0);  // past the end: the terminator
  EXPECT_EQ(text.Left(2), u"-7");
  EXPECT_EQ(text.Left(9), u"-70");
  EXPECT_EQ(text.Mid(1), u"70");
  EXPECT_EQ(CString(u"Black").CompareNoCase(u"bLACK"), 0);
  EXPECT_LT(CString(u"Black").Compare(u"White"), 0);
  text.Format(u"%s/%s", u"a", u"b");
  EXPECT_EQ(text, u"a/b");
  text += u'!';
  EXPECT_EQ(text, u"a/b!");
  text.Empty();
  EXPECT_TRUE(text.IsEmpty());
}

// LoadString reads from whatever resource handle is set. A missing identifier returns false and
// leaves the string empty. The handle is restored before the module is freed.
TEST(FrameworkString, LoadsFromTheResourceModuleTheFrameworkWorksFor) {
  HMODULE module = LoadLibraryW(testing_support::FixturePath("dialog_module.dll").c_str());
  HINSTANCE previous = AfxGetResourceHandle();
  AfxSetResourceHandle(module);
  CString text;
  EXPECT_TRUE(text.LoadString(1));
  EXPECT_EQ(text, u"Fixture string");
  EXPECT_FALSE(text.LoadString(2));
  EXPECT_TRUE(text.IsEmpty());
  AfxSetResourceHandle(previous);
  FreeLibrary(module);
}

// Only the brush made here adds a live object; stock objects do not. Asking FromHandle twice for
// the stock black brush gives the same wrapper. Leaving the scope deletes the brush and the DC, so
// the count returns to its starting value.
TEST(FrameworkDrawing, ObjectsStandForTheirHandlesAndDeleteWhatTheyMade) {
  const std::size_t objects = LiveGdiObjectCount();
  {
    CBrush brush(RGB(1, 2, 3));
    EXPECT_EQ(LiveGdiObjectCount(), objects + 1);
    EXPECT_EQ(CBrush::FromHandle(brush), &brush);
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    EXPECT_EQ(CDC::FromHandle(memory.GetSafeHdc()), &memory);
    CBrush* black = CBrush::FromHandle(static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(CBrush::FromHandle(static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), black);
    CRect rect(0, 0, 10, 4);
    memory.FillRect(rect, &brush);
    memory.FrameRect(rect, black);
    CPalette* before =
        memory.SelectPalette(CPalette::FromHandle(GetStockObject(DEFAULT_PALETTE)), FALSE);
    EXPECT_EQ(before->m_hObject, GetStockObject(DEFAULT_PALETTE));
    // Text extent is a fixed kFontCharWidth per character: 3 characters give 3 times that.
    EXPECT_EQ(memory.GetTextExtent(u"abc").cx, 3 * kFontCharWidth);
    const std::vector<DrawOp> ops = RecordedDrawing(memory.GetSafeHdc());
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].color, RGB(1, 2, 3));
    EXPECT_EQ(rect.Width(), 10);
    EXPECT_EQ(rect.Height(), 4);
  }
  EXPECT_EQ(LiveGdiObjectCount(), objects);
}

// Installs itself as the current user while it lives and puts the previous one back on
// destruction. Message boxes always answer IDOK. File dialogs record the request and return
// answer, which is empty by default.
class AnsweringUser : public User {
 public:
  AnsweringUser() : previous_(SetUser(this)) {}
  ~AnsweringUser() override { SetUser(previous_); }
  int answer_message_box(const MessageBoxRequest&) override { return IDOK; }
  std::optional<std::u16string> answer_file_dialog(const FileDialogRequest& request) override {
    requests.push_back(request);
    return answer;
  }
  std::optional<std::u16string> answer;
  std::vector<FileDialogRequest> requests;

 private:
  User* previous_;
};

// With no answer, DoModal returns IDCANCEL. The filter text splits at '|' into one name/pattern
// pair, and '||' ends the list. Once an answer without an extension is given, the default "px_" is
// appended to form the path.
TEST(FrameworkFileDialog, ShowsItsFilterAndTellsThePathChosen) {
  AnsweringUser user;
  CFileDialog dialog(FALSE, u"px_", u"talvo7d.px_", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     u"Advanced Definitions (talvo7d.px_)|*.px_||");
  dialog.m_ofn.lpstrInitialDir = u"c:\\";
  dialog.m_ofn.lpstrTitle = u"Select Folder";
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  ASSERT_EQ(user.requests.size(), 1u);
  EXPECT_TRUE(user.requests[0].save);
  EXPECT_EQ(user.requests[0].title, u"Select Folder");
  EXPECT_EQ(user.requests[0].file_name, u"talvo7d.px_");
  ASSERT_EQ(user.requests[0].filters.size(), 1u);
  EXPECT_EQ(user.requests[0].filters[0].first, u"Advanced Definitions (talvo7d.px_)");
  EXPECT_EQ(user.requests[0].filters[0].second, u"*.px_");

  user.answer = u"Z:\\tmp\\somewhere\\Mine";
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetPathName(), u"Z:\\tmp\\somewhere\\Mine.px_");
  EXPECT_EQ(dialog.GetFileName(), u"Mine.px_");
  EXPECT_EQ(dialog.GetFileExt(), u"px_");
}

// A missing path makes AfxLoadLibrary return nullptr.
TEST(FrameworkModules, LoadLibraryLoadsByThePathGiven) {
  HINSTANCE module = AfxLoadLibrary(testing_support::FixturePath("plain_module.dll").c_str());
  ASSERT_NE(module, nullptr);
  EXPECT_TRUE(AfxFreeLibrary(module));
  EXPECT_EQ(AfxLoadLibrary(u"Z:\\no\\such\\module.dll"), nullptr);
}

}  // namespace
