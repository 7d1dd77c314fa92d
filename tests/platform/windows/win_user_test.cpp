/*
 * Checks how MessageBoxW reaches a User: the request (owner, text, caption and type) goes to
 * whichever User SetUser installed, and that User's answer becomes the return value. SetUser
 * returns the User it replaces, which lets each test restore the previous one. With no User
 * installed, the box answers the default button that DefaultMessageBoxButton picks from the type
 * word, and it writes its caption and text to standard error.
 */
#include "platform/windows/win_user.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Records every request it is given and always answers the button it was built with.
class ScriptedUser : public User {
 public:
  explicit ScriptedUser(int answer) : answer_(answer) {}
  int answer_message_box(const MessageBoxRequest& request) override {
    requests.push_back(request);
    return answer_;
  }

  std::vector<MessageBoxRequest> requests;

 private:
  int answer_;
};

// Every test leaves the process without a user, as it found it.
class UserTest : public testing::Test {
 protected:
  // Clearing the user first makes each test start from the no-user path; TearDown puts the saved
  // one back, so the process never keeps a pointer to a ScriptedUser that has gone out of scope.
  void SetUp() override { previous_ = SetUser(nullptr); }
  void TearDown() override { SetUser(previous_); }

  User* previous_ = nullptr;
};

TEST_F(UserTest, RequestReachesTheUserAndTheUserAnswers) {
  ScriptedUser user(IDRETRY);
  EXPECT_EQ(SetUser(&user), nullptr);
  EXPECT_EQ(GetUser(), &user);

  // Any distinct non-null value serves as an owner; the test only checks that MessageBoxW passes
  // it through unchanged.
  HWND owner = reinterpret_cast<HWND>(&user);
  const UINT type = MB_RETRYCANCEL | MB_ICONWARNING | MB_DEFBUTTON2;
  EXPECT_EQ(MessageBoxW(owner, u"Paper jam \u00e0 gauche", u"Printer", type), IDRETRY);

  ASSERT_EQ(user.requests.size(), 1u);
  const MessageBoxRequest& request = user.requests[0];
  EXPECT_EQ(request.owner, owner);
  EXPECT_EQ(request.text, u"Paper jam \u00e0 gauche");
  EXPECT_EQ(request.caption, u"Printer");
  EXPECT_EQ(request.type, type);
}

TEST_F(UserTest, NullTextReachesTheUserAsEmpty) {
  ScriptedUser user(IDOK);
  SetUser(&user);
  // A null owner stays null, while a null text arrives as an empty string.
  MessageBoxW(nullptr, nullptr, u"Caption", MB_OK);
  ASSERT_EQ(user.requests.size(), 1u);
  EXPECT_EQ(user.requests[0].text, u"");
  EXPECT_EQ(user.requests[0].owner, nullptr);
}

TEST_F(UserTest, SetUserAnswersTheOneItReplaces) {
  ScriptedUser first(IDYES), second(IDNO);
  EXPECT_EQ(SetUser(&first), nullptr);
  // After the replacement only the second user is asked, and the first gets no request.
  EXPECT_EQ(SetUser(&second), &first);
  EXPECT_EQ(MessageBoxW(nullptr, u"?", u"?", MB_YESNO), IDNO);
  EXPECT_TRUE(first.requests.empty());
  EXPECT_EQ(SetUser(nullptr), &second);
  EXPECT_EQ(GetUser(), nullptr);
}

struct DefaultCase {
  const char* name;
  UINT type;
  int button;
};

void PrintTo(const DefaultCase& c, std::ostream* os) {
  *os << c.name;
}

// Deriving from UserTest means no user is installed, so MessageBoxW takes the default-button path.
class DefaultButtonTest : public UserTest, public testing::WithParamInterface<DefaultCase> {};

// Nobody to ask: the box answers its default button, and says what it showed
// on standard error.
TEST_P(DefaultButtonTest, NobodyAskedGivesTheDefaultButton) {
  const DefaultCase& c = GetParam();
  // Only the button set and the default-button flag decide the answer: MB_YESNO with MB_DEFBUTTON2
  // answers IDNO whatever icon is added, and the second button of MB_OKCANCEL is IDCANCEL.
  EXPECT_EQ(DefaultMessageBoxButton(c.type), c.button);

  testing::internal::CaptureStderr();
  const int answer = MessageBoxW(nullptr, u"Out of paper", u"Plotter", c.type);
  const std::string shown = testing::internal::GetCapturedStderr();
  EXPECT_EQ(answer, c.button);
  EXPECT_NE(shown.find("Plotter"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Out of paper"), std::string::npos) << shown;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultButtonTest,
    testing::Values(
        DefaultCase{"Ok", MB_OK, IDOK}, DefaultCase{"OkCancel", MB_OKCANCEL, IDOK},
        DefaultCase{"OkCancelSecond", MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        DefaultCase{"AbortRetryIgnore", MB_ABORTRETRYIGNORE, IDABORT},
        DefaultCase{"AbortRetryIgnoreSecond", MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
        DefaultCase{"AbortRetryIgnoreThird", MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
        DefaultCase{"YesNoCancel", MB_YESNOCANCEL, IDYES},
        DefaultCase{"YesNoCancelSecond", MB_YESNOCANCEL | MB_DEFBUTTON2, IDNO},
        DefaultCase{"YesNoCancelThird", MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        DefaultCase{"YesNo", MB_YESNO, IDYES},
        DefaultCase{"YesNoSecond", MB_YESNO | MB_DEFBUTTON2, IDNO},
        DefaultCase{"RetryCancel", MB_RETRYCANCEL, IDRETRY},
        DefaultCase{"RetryCancelSecond", MB_RETRYCANCEL | MB_DEFBUTTON2, IDCANCEL},
        // Icons share the type word but choose no button.
        DefaultCase{"IconsIgnored", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, IDNO},
        DefaultCase{"ErrorIcon", MB_OKCANCEL | MB_ICONERROR, IDOK},
        DefaultCase{"InformationIcon", MB_ABORTRETRYIGNORE | MB_ICONINFORMATION | MB_DEFBUTTON3,
                    IDIGNORE}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
