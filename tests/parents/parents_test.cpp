/*
 * Checks the ways out of the game: opening links, printing, sharing pictures, and the star rating
 * that can end at a store page. OutwardTest turns the device's simulation off and fills a folder
 * on PATH with small shell scripts, so real processes run and leave their arguments in files to be
 * read back. The certificate and rating tests keep the simulation on and compare the recorded
 * Requests instead. Those tests depend on timing, because popups appear and close by themselves
 * after set delays.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "app/navigation/outward.h"
#include "app/navigation/stack_manager.h"
#include "engine/core/strings.h"
#include "engine/render/bitmap.h"
#include "parents/outward/shop_controller.h"
#include "parents/rating/review_manager.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "rewards/certificates/certificates_manager.h"
#include "support/grownup_test.h"

namespace tovin {
namespace {

// Runs programs for real, with only stand-ins on PATH.
class OutwardTest : public GrownUpTest {
 protected:
  // The game reaches its main screen before the simulation ends and PATH is narrowed, so only what
  // a test does afterwards meets the scripts.
  OutwardTest() {
    Start();
    Until("MainScreen");
    Device::Current().simulated = false;
    setenv("PATH", folder_.Path().c_str(), 1);
  }
  ~OutwardTest() override { setenv("PATH", path_.c_str(), 1); }

  // It writes each of its arguments on a line, and then does `ending`.
  void Install(const std::string& name, const std::string& ending = "") {
    // The arguments are written before `ending` runs, so a script that fails or loops has still
    // recorded them. The file lies beside the script: "lp" leaves "lp.heard".
    WriteFile(folder_.Path(name), "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.heard\"\n" + ending);
    // Without the execute bit the script could not be started as a program.
    chmod(folder_.Path(name).c_str(), 0700);
  }
  // Other programs take real time.
  void Await(const std::function<bool()>& done) {
    // The comma operator sleeps a real millisecond before each check, which gives the other
    // process time to run between the game's steps.
    Until([&] { return usleep(1000), done(); }, 200);
  }
  // A missing file reads as empty, and the shell creates the file before printf fills it, so both
  // states keep the wait going. A file left by an earlier run of the same script ends the wait at
  // once.
  std::string ArgumentsOf(const std::string& name) {
    const auto heard = [&] { return ReadFile(folder_.Path(name + ".heard")).value_or(""); };
    Await([&] { return !heard().empty(); });
    return heard();
  }
  // An older notice may still be showing, so the wait goes on until one contains the expected
  // words.
  void AwaitNotice(const std::string& words) {
    Await([&] { return IsVisible("NoticeText") && Contains(TextOf("NoticeText"), words); });
  }
  // The height is the same for each picture; the width is what tells them apart once they are
  // saved.
  std::string MakePicture(const std::string& name, int width) {
    WriteFile(folder_.Path(name), Bitmap(width, 4).EncodeJpg());
    return folder_.Path(name);
  }

  TemporaryFolder folder_;
  // Members are initialised before the constructor's body runs, so this holds the PATH from before
  // the change, and the destructor can put it back.
  const std::string path_ = getenv("PATH");
};

TEST_F(OutwardTest, ALinkIsOneArgumentAndItsOpenerIsNotWaitedFor) {
  Outward::openExternalURL("");
  Step(5);
  EXPECT_FALSE(IsVisible("NoticeText"));
  // Nothing is installed yet, so no opener is found and the notice must give the address itself.
  Outward::openExternalURL("https://example.org");
  AwaitNotice("No browser could be opened. The address is https://example.org");

  // This opener ends only once the game, still running, has let it.
  Install("xdg-open", "while [ -e \"$0\" ]; do :; done");
  // A shell would split this at the space, the & and the semicolon, and would run the part in $(
  // ). Arriving as one unchanged line shows that no shell has parsed it.
  const std::string address = "https://example.org/?a=1&b=$(false); 'x' y";
  // Were the opener waited for, this call would not return, since the script loops for as long as
  // its own file exists. Removing the file below ends it.
  Outward::openExternalURL(address);
  EXPECT_EQ(ArgumentsOf("xdg-open"), address + "\n");
  RemovePath(folder_.Path("xdg-open"));
}

TEST_F(OutwardTest, PrintingSaysWhatReallyHappened) {
  // The semicolon and the space in the name also show that the path reaches lp as a single
  // argument.
  const std::string file = MakePicture("Ann; Li.jpg", 4);
  Outward::print("Landscape", "Certificate", file);
  AwaitNotice("no printing program");
  Install("lp", "exit 1");
  Outward::print("Landscape", "Certificate", file);
  AwaitNotice("Check that a printer");
  Install("lp");
  Outward::print("Landscape", "Certificate", file);
  AwaitNotice("Sent to the printer");
  EXPECT_EQ(ArgumentsOf("lp"),
            "-t\nTovin's Letters Certificate\n-o\nlandscape\n-o\nfit-to-page\n" + file + "\n");
}

TEST_F(OutwardTest, EachShareSavesItsOwnPictureAndAMissingOneNothing) {
  const auto saved = [](const char* ending) {
    return PicturesPath(std::string("Tovin's Letters ") + ending);
  };
  // A failed share uses up no number: the next one is still saved as 1.
  Outward::share("General", "Certificates", folder_.Path("gone.jpg"));
  AwaitNotice("could not be saved");
  EXPECT_EQ(ListFiles(PicturesPath()), Names{});

  Install("xdg-open");
  Outward::share("General", "Certificates", MakePicture("Ann.jpg", 12));
  AwaitNotice(saved("1.png"));
  EXPECT_EQ(ArgumentsOf("xdg-open"), saved("1.png") + "\n");
  // The width of 12 shows that the PNG holds the picture passed in, although that was a JPEG.
  EXPECT_EQ(Bitmap::Load(saved("1.png"))->Width(), 12);
  EXPECT_TRUE(Contains(*ReadFile(saved("1.txt")), "certificate"));

  RemovePath(folder_.Path("xdg-open"));
  // With an empty path a picture 1136 wide is saved instead. The number moves on to 2 even though
  // no opener is left to show it.
  Outward::share("General", "", "");
  AwaitNotice("Saved, but it could not be opened");
  EXPECT_TRUE(ReadFile(saved("2.png"))->starts_with("\x89PNG"));
  EXPECT_EQ(Bitmap::Load(saved("2.png"))->Width(), 1136);
  // With this flag the file is copied byte for byte and stays a .jpg. The share clears the flag
  // itself, so it holds for one share.
  Outward::isLetterColoringShare = true;
  Outward::share("General", "LetterColoring", MakePicture("1.jpg", 8));
  EXPECT_EQ(ReadFile(saved("3.jpg")), ReadFile(folder_.Path("1.jpg")));
  EXPECT_FALSE(Outward::isLetterColoringShare);
}

TEST_F(GrownUpTest, ACertificateIsPrintedAndSharedFromTheAlbum) {
  Start();
  Until("MainScreen");
  CertificatesManager::isDirectUnlockCertificate = true;
  CertificatesManager::updateCertificateStatus(1, "EN", "A");
  TapWhenReady("btnSticker");
  TapWhenReady("Btn-Certificate");
  TapWhenReady("Certificate_1/Bn_Print");
  Until("CertificateZoomPopup");  // The name is typed there first.
  Wait(0.5f);
  Tap("EditIcon");
  Type("Ann");
  TapWhenReady("btnPrint");
  AnswerGate();
  Wait(2);
  TapWhenReady("btnShare");
  Wait(2);
  // Each request is one string, the program and its arguments joined by spaces. The gate was
  // answered once, for printing; the share after it needs no second answer.
  EXPECT_EQ(Requests(),
            (Names{"lp -t Tovin's Letters Certificate -o landscape -o fit-to-page " + DataPath("Child 1.jpg"),
                   "xdg-open " + PicturesPath("Tovin's Letters 1.png")}));
}

class RatingTest : public GrownUpTest {
 protected:
  static constexpr const char* kStorePage = "xdg-open https://example.org/store";

  RatingTest() {
    // The hook is run by Start, so a test can still replace or clear it after this constructor.
    options.beforeStart = [] { Settings().addresses["store"] = "https://example.org/store"; };
  }
  // The panel is still on top after 1.2 seconds and the stars are there by 1.4, so the popup's
  // delay must fall between the two.
  void UntilStars() {
    OpenPanel();
    Wait(1.2f);
    EXPECT_EQ(Top(), kPanel);
    Wait(0.2f);
    ASSERT_EQ(Top(), "StarForGame");
    Wait(0.5f);
  }
};

TEST_F(RatingTest, IsNeverAskedForWithoutAStore) {
  options.beforeStart = nullptr;
  Start();
  OpenSettings();
  // Well past the 1.4 seconds within which the stars would have come.
  Wait(3);
  EXPECT_EQ(Top(), kPanel);
}

TEST_F(RatingTest, TheLastStarTouchedCountsAndFiveLeadToTheStoreOnce) {
  Start();
  UntilStars();
  Tap("star_3");
  // The count starts again at each touch and runs about two seconds. The popup is still open 1.8
  // seconds after the second touch, which is 3.3 after the first, and by 2.1 the five stars have
  // been accepted.
  Wait(1.5f);
  Tap("star_5");
  Wait(1.8f);
  EXPECT_TRUE(IsTappable("star_5"));
  Wait(0.3f);
  EXPECT_TRUE(IsVisible("txt_5starLoveGame"));
  EXPECT_TRUE(Get("confettiRateUs").IsActive());
  Wait(4.5f);
  EXPECT_EQ(Requests(), Names{kStorePage});
  BackTo("MainScreen");
  OpenSettings();
  Wait(3);
  EXPECT_EQ(Stack(), Names{kPanel});
  EXPECT_EQ(Requests().size(), 1u);
}

TEST_F(RatingTest, ALitStarCountsWhenThePopupIsClosedEarly) {
  Start();
  UntilStars();
  Tap("star_4");
  Tap("MainContent/btnClose");
  Wait(5);
  EXPECT_EQ(Stack(), Names{kPanel});
  EXPECT_EQ(review::kStarsGiven.Get(), 4);
  // Four stars count as a dislike and open no store page.
  EXPECT_EQ(review::kDislikes.Get(), 1);
  EXPECT_EQ(Requests(), Names{});
}

TEST_F(RatingTest, FiveStarsNeedNoPanel) {
  Start();
  Until("MainScreen");
  Open("Prefabs/UIScreens/StarForGame");
  TapWhenReady("star_5");
  Until("MainScreen");
  EXPECT_EQ(review::kStarsGiven.Get(), 5);
}

TEST_F(RatingTest, InIndiaTheGamesOwnCardComesFirst) {
  options.locale = "en_IN";
  Start();
  UntilStars();
  Tap("star_5");
  Until("RateForGame");
  EXPECT_EQ(Requests(), Names{});
  Tap("btnRate");
  Until(kPanel);
  EXPECT_EQ(Requests(), Names{kStorePage});
  EXPECT_FALSE(ShopController::OffersShop());
}

// Both the popup, put off once before, and the store's prompt a second later ask for the card.
TEST_F(RatingTest, InIndiaFiveStarsGiveTheOwnCardOnce) {
  options.locale = "en_IN";
  Start();
  Until("MainScreen");
  // Marks the popup as already put off once, the state in which it asks for the card too.
  review::kNextStars.Set(review::kLaterOpening);
  OpenSettings();
  Wait(2);
  StackManager::SpawnUIObjectFromResource("Prefabs/UIScreens", "StarForGame", true);
  TapWhenReady("star_5");
  // Long enough for both askers to have acted; a second card would appear as another entry in the
  // stack.
  Wait(7);
  EXPECT_EQ(Stack(), (Names{kPanel, "RateForGame"}));
}

TEST_F(RatingTest, TheInvitationsLeadOutOfTheGame) {
  Start();
  Until("MainScreen");
  Settings().addresses["channel"] = "https://example.org/channel";
  for (const auto& [popup, button] : {std::pair("UIPrefab/RateUsPopup", "btnRate"),
                                      {"UIScreens/YoutubeWatchVideoScreen", "btnWatch"},
                                      {"UIPrefab/ShareKidsEducationPopup", "btnShare"},
                                      {"UIScreens/YoutubePopup", "btnVideos"}}) {
    Open(popup);
    Wait(0.5f);
    Tap(button);
    Wait(2);
  }
  // The first three go out at once. The fourth, from btnVideos, waits behind the gate and so comes
  // last in the list below.
  EXPECT_EQ(Requests().size(), 3u);
  AnswerGate();
  Wait(1);
  const std::string channel = "xdg-open https://example.org/channel";
  EXPECT_EQ(Requests(),
            (Names{kStorePage, channel, "xdg-open " + PicturesPath("Tovin's Letters 1.png"), channel}));
}

TEST_F(RatingTest, OnlyTheFirstShareBringsTheStarsCloser) {
  Start();
  review::kNextStars.Set(20);
  ReviewManager::CheckForShareorther();
  ReviewManager::CheckForShareorther();
  // One step of five from 20 leaves 15; a second would have left 10.
  EXPECT_EQ(review::kNextStars.Get(), 15);
}

}  // namespace
}  // namespace tovin
