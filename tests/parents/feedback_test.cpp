#include "engine/ui/button.h"
#include "parents/feedback/translation_feedback.h"
#include "platform/form_post.h"
#include "platform/settings.h"
#include "platform/version.h"
#include "support/form_server.h"
#include "support/grownup_test.h"
#include "support/language_test.h"

namespace tovin {
namespace {

using Form = FormServer::Form;

class FeedbackTest : public GrownUpTest {
 protected:
  FeedbackTest() {
    options.beforeStart = [this] { Settings().Read("address.feedback = " + server.Address(), "maker.conf"); };
  }
  // From the home screen, through the gate, on the panel's first tab, as a parent finds it.
  void OpenForm(const std::string& language) {
    StartIn(*this, language);
    OnEachFrame([this] { server.Serve(); });
    OpenPanel();
    TapWhenReady("translationFeedback");
    Until(TranslationFeedback::kName);
    Wait(0.5f);
  }
  void Write(std::string_view words) {
    Tap("InputField");
    Type(words);
    PressKey("Return");
  }
  bool CanSend() { return Get("btnSend").Get<Button>()->interactable; }

  FormServer server;
};

TEST_F(FeedbackTest, ARemarkReachesTheMakersAsTypedAndIsThanked) {
  OpenForm("DE");
  EXPECT_FALSE(CanSend());
  Write("   ");
  EXPECT_FALSE(CanSend()) << "spaces alone are nothing to send";
  Write("x ");
  EXPECT_TRUE(CanSend());

  Tap("btnSend");
  Until([&] { return !server.received.empty(); });
  EXPECT_EQ(server.received, (std::vector<Form>{{{"feedback", "   x "},
                                                 {"appname", "Tovin's Letters"},
                                                 {"language", "DE"},
                                                 {"appversion", std::string(AppVersion())},
                                                 {"platform", "Google"}}}));
  Until([&] { return IsVisible("ThankYou/Thanks"); }, 1);
  Wait(3.5f);
  EXPECT_EQ(Top(), kPanel);
}

// The thanks stand above the clapping lion, clear of his head, in a language whose thanks take two lines.
TEST_F(FeedbackTest, TheThanksStandAboveTheClappingLion) {
  // How far above the place he stands on the clapping lion's head reaches, in canvas units.
  constexpr float kHeadAbove = 210;
  OpenForm("FR");
  Write("x ");
  Tap("btnSend");
  Until([&] { return IsVisible("ThankYou/Thanks"); }, 1);
  Wait(0.5f);
  const Object& lion = Get("ThankYou/Tovin");
  EXPECT_LT(RectOf(Get("ThankYou/Thanks")).Max().y, PixelOf(lion.ToWorld({0, kHeadAbove})).y);
}

TEST_F(FeedbackTest, AFailedPostIsSaidPlainlyKeepsTheWordsAndIsSentOnceAtATime) {
  OpenForm("AR");
  server.status = 500;
  Write("كلمة");
  Tap("btnSend");
  EXPECT_FALSE(CanSend()) << "a second press would post twice";
  Until("NoInternetConnectionErrorPopup", 5);
  EXPECT_EQ(server.received.size(), 1u);
  EXPECT_FALSE(IsVisible("ThankYou/Thanks"));
  TapWhenReady("btnOk");
  Until(TranslationFeedback::kName);
  EXPECT_EQ(TextOf("InputField/Text"), "كلمة");

  server.status = 200;
  TapWhenReady("btnSend");
  Until([&] { return IsVisible("ThankYou/Thanks"); }, 5);
  EXPECT_EQ(server.received.size(), 2u);
}

// Only a success is thanked: an answer that sends the post elsewhere means that it did not arrive.
TEST_F(FeedbackTest, ARedirectedPostIsNotThanked) {
  OpenForm("FR");
  server.status = 302;
  Write("mot");
  Tap("btnSend");
  Until("NoInternetConnectionErrorPopup", 5);
  EXPECT_EQ(server.received.size(), 1u);
  EXPECT_FALSE(IsVisible("ThankYou/Thanks"));
}

// The panel and the language screen offer it where the settings give an address that it would be sent to.
TEST_F(FeedbackTest, IsOfferedOutsideEnglishWhereTheSettingsSayWhereItGoes) {
  const struct {
    const char* language;
    const char* address;  // Null for the test's own server.
    bool offered;
  } kCases[] = {{"DE", nullptr, true},
                {"EN", nullptr, false},
                {"HI", "", false},
                {"FR", "http://example.org/comments", false}};
  for (const auto& [language, address, offered] : kCases) {
    SCOPED_TRACE(language);
    const std::string given = address ? address : server.Address();
    options.beforeStart = [given] { Settings().Read("address.feedback = " + given, "maker.conf"); };
    StartIn(*this, language);
    OpenPanel();
    Wait(1);
    EXPECT_EQ(IsVisible("translationFeedback"), offered);
    TapWhenReady("Btn_Settings");
    UntilTappable("5/Toggle");
    OpenRow("Right/1", "LanguageChangePopup");
    EXPECT_EQ(IsVisible("Frame/TranslationFeedback"), offered);
    Stop();
  }
}

TEST(FormPostTest, SendsNothingInTheClearBeyondThisComputer) {
  for (const char* address : {"http://example.org/comments", "ftp://example.org/c", "", "not an address"}) {
    FormPost post(address, {{"feedback", "words"}});
    EXPECT_TRUE(post.Pump()) << address;
    EXPECT_FALSE(post.Succeeded()) << address;
  }
  EXPECT_EQ(TranslationFeedback::FeedbackFields(" a ", "")[2],
            (std::pair<std::string, std::string>{"language", "EN"}));
  EXPECT_EQ(FormPost::Encoded({{"a b", "x&y=z"}, {"c", "é"}}), "a%20b=x%26y%3Dz&c=%C3%A9");
}

}  // namespace
}  // namespace tovin
