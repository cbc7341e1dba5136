/*
 * Checks how certificates are earned, announced, listed, fetched and shared, and how the album and
 * the report card show what a child owns. The fixture starts a returning child on the main screen
 * and replaces sharing and printing with recorders. Most tests first write wins or records
 * directly and then walk through the screens as a child would. Progress belongs to one child and
 * one language, so the language chosen before a win or before opening the list decides what is
 * found there. Restarts show which results were stored.
 */
#include <functional>

#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/outward.h"
#include "app/navigation/screen_rules.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/session.h"
#include "engine/input/selection.h"
#include "engine/render/bitmap.h"
#include "engine/render/image.h"
#include "engine/ui/selectable.h"
#include "localisation/gameplay_language.h"
#include "localisation/locale_manager.h"
#include "localisation/ui_language.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "profiles/records/child_records.h"
#include "profiles/user_data_manager.h"
#include "rewards/album/album.h"
#include "rewards/certificates/certificate_keys.h"
#include "rewards/certificates/certificate_look.h"
#include "rewards/certificates/certificate_row.h"
#include "rewards/certificates/certificate_unlock_popup.h"
#include "rewards/certificates/certificates_manager.h"
#include "support/round_game_test.h"

namespace tovin {
namespace {

namespace keys = certificate_keys;
using Manager = CertificatesManager;
using Names = std::vector<std::string>;

// Tests begin on the main screen with the recorders in place. The options have to be set before
// Start, so a derived fixture changes them before it calls this SetUp.
class Rewards : public RoundGameTest {
 protected:
  void SetUp() override {
    options.returning = true;
    Start();
    Until("MainScreen");
    Outward::share = [this](auto&, auto&, const std::string& file) {
      // Only the file name is kept, as the folder differs from run to run. The verb in front lets
      // one list show the order of shares and prints.
      sent.push_back("share " + FileNameOf(file));
    };
    Outward::print = [this](auto&, auto&, const std::string& file) {
      sent.push_back("print " + FileNameOf(file));
    };
  }

  static void Win(int id, const std::string& language = "EN") {
    // With the flag up a single call earns the certificate, where number 3 would otherwise take
    // ten. It is lowered at once so that later calls count single wins again.
    Manager::isDirectUnlockCertificate = true;
    Manager::updateCertificateStatus(id, language, "A");
    Manager::isDirectUnlockCertificate = false;
  }
  void OpenAlbum(const std::string& tab) {
    TapWhenReady("btnSticker");
    Until("StickerShowcase");
    TapWhenReady(tab);
    UntilInputAllowed();
  }
  void ComeHomeFromAGame() {
    // The flag must be up before the event is fired, because the event is what makes the main
    // screen react to the return.
    StackManager::isBackFromGamePlay = true;
    StackManager::EventFireForScreenChange();
    Until("CertificateGotMaskPopup");
    Wait(0.5f);
  }
  void PassGate() {
    AnswerGate();
    Wait(2);
  }
  // With all the news unseen, the album opens on each kind in turn, and its slide has ended when `look` is
  // called.
  void OpenOnEachNews(const std::function<void(const std::string& page)>& look) {
    for (const DeviceValue<int>& seen : {Album::kStampsSeen, Album::kStickersSeen, Album::kStickerBadgeSeen})
      seen.Set(0);
    // Each opening uses up one kind of news, so the order of this list matters, and `look` must
    // not close and reopen the album.
    for (const std::string page : {"Stamp", "Sticker", "Toy"}) {
      TapWhenReady("btnSticker");
      Until("StickerShowcase");
      Wait(4.5f);
      look(page);
      Tap("Btn-Close");
    }
  }
  // The parent needs at least `count` children, since the indexes are not checked here.
  Names FirstOf(const std::string& parent, int count) {
    Names names;
    for (int i = 0; i < count; ++i) names.push_back(Get(parent).Child(i).name);
    return names;
  }

  Names sent;
};

TEST_F(Rewards, EachCertificateTakesItsNumberOfWins) {
  // Pairs of certificate and wins needed. Number 1 is missing because it advances by letters,
  // which is tested further down.
  const std::pair<int, int> kWins[] = {{3, 10}, {4, 10},  {5, 10},  {6, 20},  {7, 20},  {8, 7},
                                       {9, 20}, {10, 40}, {11, 14}, {12, 40}, {13, 20}, {14, 20}};
  for (const auto& [id, wins] : kWins) {
    for (int win = 1; win <= wins; ++win) {
      Manager::updateCertificateStatus(id, "EN");
      // The unlock must come with the last win and not before: for number 3, nine calls leave it
      // locked and the tenth opens it.
      ASSERT_EQ(Manager::isCertificateUnlock(id), win == wins) << id << " after " << win;
    }
    // One win too many must not push the count past its maximum, so number 3 stays at 10.
    Manager::updateCertificateStatus(id, "EN");
    EXPECT_EQ(Manager::getCertificateCompleteCount(id), Manager::getDefaultCertificateMaxCount(id));
  }
  // The small a and the second A must not upset the sequence. What is stored is the letter that
  // comes next, so after Y it reads "Z", and only tracing Z completes the certificate.
  for (const char letter : std::string("AaABCDEFGHIJKLMNOPQRSTUVWXY"))
    Manager::updateCertificateStatus(1, "EN", {letter});
  EXPECT_EQ(Manager::getCertificateCompleteCount(1), "Z");
  Manager::updateCertificateStatus(1, "EN", "Z");

  Restart();
  EXPECT_TRUE(Manager::isCertificateUnlock(1));
  EXPECT_FALSE(Manager::isCertificateUnlock(2));
  // A certificate earned before the restart does not bring up the popup after it.
  EXPECT_FALSE(CertificateUnlockPopup::ShowIfDue());
}

TEST_F(Rewards, ProgressIsKeptApartByLanguageAndChild) {
  Manager::updateCertificateStatus(3, "EN");
  Manager::updateCertificateStatus(3, "EN");
  Manager::updateCertificateStatus(3, "ZHsi");
  // The list counts from 0, so certificate 3 is at index 2. It is read after the Chinese win,
  // which must not have changed the English count of 2.
  EXPECT_EQ((*UserDataManager::getCurrentChildElementsBasedOnLocale("EN"))[2].completeCount, "2");
  Session::certificateLocale = "ZHsi";
  // The trigger loads the records of the language in certificateLocale, so that has to be set
  // first.
  GameplayLanguage::certificateLocalizationtrigger();
  EXPECT_EQ(Manager::getCertificateCompleteCount(3), "1");

  UserDataManager::CreateNewUserXML("Mia");
  Manager::updateCertificateStatus(3, "EN");
  // The new child starts from nothing: one win gives 1, although the first child already had 2 in
  // English.
  EXPECT_EQ(Manager::getCertificateCompleteCount(3), "1");

  UserDataManager::Records("CertificatesData")
      .Child("certiData")
      .ChildWith("Certificate", "id", "4")
      .Remove();
  // Number 4 has lost its record, and 0 and 15 lie just outside the range of 1 to 14. A win for
  // one of them must change nothing and must not fail.
  for (const int unknown : {4, 0, 15}) {
    Win(unknown);
    EXPECT_FALSE(Manager::isCertificateUnlock(unknown));
  }
}

TEST_F(Rewards, ADateShowsAsMonthAndYearAsEachLanguageWritesThemOrAsWhatThereIs) {
  // The seconds used below fall on 15 June 2025, far enough from either end of the month that no
  // time zone moves them out of June. Persian uses its own calendar, where that day is in Khordad
  // 1404.
  const std::pair<const char*, const char*> months[] = {
      {"EN", "June 2025"}, {"ES", "junio de 2025"}, {"DE", "Juni 2025"},   {"RU", "июнь 2025\u202Fг."},
      {"HI", "जून 2025"},   {"AR", "يونيو 2025"},    {"ZHsi", "2025年6月"}, {"ZHtr", "2025年6月"},
      {"OD", "ଜୁନ 2025"},   {"FA", "۱۴۰۴ خرداد"},
  };
  for (const auto& [language, month] : months) {
    uiLanguage = language;
    EXPECT_EQ(CertificateMonth("1749999999"), month) << language;
    // The older form names no day, yet must give the same text, even in Persian, where June spans
    // two months.
    EXPECT_EQ(CertificateMonth("June/2025"), month) << language << ", as an older record wrote it";
  }
  uiLanguage = "EN";
  // Text that is neither seconds nor a month with a year comes back as it is, and empty stays
  // empty.
  EXPECT_EQ(CertificateMonth("May"), "May");
  EXPECT_EQ(CertificateMonth(""), "");
}

TEST_F(Rewards, ThePopupCongratulatesAndThenLetsTheGameGoOnOnce) {
  int rounds = 0;
  // The popup opens over the main screen, so a counter in that screen's rule shows how often the
  // game was told to go on.
  ScreenRules::For("MainScreen").nextRound = [&](Object&) { ++rounds; };
  Session::Location = 1;
  Win(3);
  ASSERT_TRUE(CertificateUnlockPopup::ShowIfDue());
  Wait(4.8f);
  EXPECT_EQ(TextOf("Plaque/Name"), "Found 10 capital letters");
  EXPECT_TRUE(Heard("congratulation_you_got_a_certificate_EN"));
  // Nobody taps in this first part. The popup is still up after 4.8 seconds and has let the game
  // go on by 5.2.
  Wait(0.4f);
  EXPECT_EQ(rounds, 1);

  Win(4);
  CertificateUnlockPopup::ShowIfDue();
  Wait(0.6f);
  Tap("btnCollect");
  // The second tap, and then the popup's own timer, must not start another round. The wait of 6
  // seconds is longer than the 5.2 that the popup takes by itself, so both have had their chance.
  Tap("btnCollect");
  Wait(6);
  EXPECT_EQ(rounds, 2);
  EXPECT_EQ(Stack(), Names{"MainScreen"});
}

TEST_F(Rewards, TheTenthWinOfAGameLeadsAllTheWayToTheAlbum) {
  // Nine wins are written directly, so the one round played below is the tenth.
  for (int win = 1; win < 10; ++win) Manager::updateCertificateStatus(3, "EN");
  OpenFromHome({"FindLetterButton", "btnUpperCase"}, "FindLetter");
  UntilPlayable();
  for (const char* balloon : {"Letter_1", "Letter_2", "Letter_3", "Letter_4"}) {
    if (TextOf(balloon) != TextOf("txt_letter")) continue;
    Tap(balloon);
    // One balloon is enough to win the round, and the texts are not read again after the tap.
    break;
  }
  PressNext();
  Until("CertificateGetPopup");
  Wait(5.2f);
  UntilNextRound("FindLetter");
  UntilPlayable();
  PressBackTwice();
  Until("CertificateGotMaskPopup");
  // Collecting on the main screen leads straight into the album, where the row of certificate 3
  // offers its download.
  TapWhenReady("maskContainer/btnCollect");
  UntilTappable("Certificate_3/Btn_Download");
}

TEST_F(Rewards, TheListFollowsItsLanguageSwitchAndNeverOpensALockedCertificate) {
  Win(9, "FR");
  // Both languages are set before the album opens, so the list begins in French, where number 9
  // has been won.
  uiLanguage = Session::gameplayLocale = "FR";
  OpenAlbum("Btn-Certificate");
  Tap("Certificate_9/Certificate_image");
  Wait(0.5f);
  EXPECT_TRUE(IsVisible("certificate_9_var"));
  Tap("btnBack");
  TapWhenReady("LeftSide");
  // On the other side of the switch the same certificate has not been won, so the row must be
  // locked again and its picture must not react.
  EXPECT_TRUE(Get("Certificate_9/Lock_Icon").IsActive());
  EXPECT_FALSE(Get("Certificate_9/Certificate_image").Get<Selectable>()->interactable);

  // Showing the tab again builds the list again, though the switch has not moved.
  TapWhenReady("Btn-Toy");
  // This win is in English, the language shown on the left side, so it must appear at the top once
  // the tab is back.
  Win(10);
  TapWhenReady("Btn-Certificate");
  EXPECT_EQ(FirstOf("List/Rows", 1), Names{"Certificate_10"});
}

// Tamil writes each letter as both its forms, so it has no small letters to trace or find; English does.
TEST_F(Rewards, TheListOffersNoCertificateForSmallLettersInAScriptWithoutThem) {
  LocaleManager::ChangeLocale("TA");
  OpenAlbum("Btn-Certificate");
  for (const auto& [side, hidden] : {std::pair{"RightSide", "2 4 14"}, {"LeftSide", ""}}) {
    TapWhenReady(side);
    std::vector<std::string> hiddenRows;
    // Rows are looked up by number rather than by place, so the order of the list does not matter.
    // Hidden rows are still in the tree and can be asked.
    for (int id = 1; id <= CertificatesManager::kCount; ++id) {
      if (!Get("Certificate_" + std::to_string(id)).IsActive()) hiddenRows.push_back(std::to_string(id));
    }
    EXPECT_EQ(Join(hiddenRows, " "), hidden) << side;
  }
}

class KeyedRewards : public Rewards {
 protected:
  void SetUp() override {
    options.keyboard = true;
    options.beforeStart = [] { KeyboardMode::isKeyBoardHelpShowingOnLaunch = false; };
    // The base class starts the app, so the keyboard options have to be in place before this call.
    Rewards::SetUp();
  }
};

TEST_F(KeyedRewards, TheKeysScrollThroughLockedRowsWithoutOpeningThem) {
  Win(1);
  OpenAlbum("Btn-Certificate");
  Wait(1);
  const Object& rows = Get("List/Rows");
  const std::string last = rows.Child(rows.ChildCount() - 1).name;
  // The last row begins out of view. That it can be tapped later proves that the keys scrolled the
  // list.
  EXPECT_FALSE(IsTappable(last + "/Certificate_image"));
  // This is one press more than there are rows, so the last row is reached from wherever the
  // selection begins, and a press at the end must not leave the list.
  for (int row = 0; row <= rows.ChildCount(); ++row) PressKey("Down");
  ASSERT_TRUE(Selection::Current());
  EXPECT_EQ(Selection::Current()->Parent()->name, last);
  EXPECT_TRUE(IsTappable(last + "/Certificate_image"));
  // Only certificate 1 was won, so Return on the last row has nothing to open and the album stays
  // on top.
  PressKey("Return");
  Wait(1);
  EXPECT_EQ(Top(), "StickerShowcase");
}

TEST_F(Rewards, TheHomeHintLeadsToTheListWithTheLatestFirst) {
  Win(4);
  Win(13);
  // With -1 the earned rows come first but keep their usual order, so 4 stands before 13 although
  // 13 was won later. Coming from the hint, the list below puts 13 first.
  EXPECT_EQ(RowOrder(-1), (std::vector{4, 13, 1, 2, 3, 14, 5, 6, 7, 12, 8, 11, 9, 10}));
  ComeHomeFromAGame();
  EXPECT_TRUE(IsVisible("maskContainer/badge/Star"));
  Tap(CentreOf("btnSticker"));
  Until("StickerShowcase");
  Step(2);
  EXPECT_EQ(FirstOf("List/Rows", 3), (Names{"Certificate_13", "Certificate_4", "Certificate_1"}));
  EXPECT_FALSE(IsVisible("Certificate_13/Btn_Download"));
  EXPECT_TRUE(IsVisible("Certificate_4/Btn_Download"));
  // Number 1 is locked and number 4 still offers its download, so a tap on either picture must
  // open nothing.
  Tap(CentreOf("Certificate_1/Certificate_image"));
  Tap(CentreOf("Certificate_4/Certificate_image"));
  Wait(1);
  EXPECT_EQ(Top(), "StickerShowcase");
  Tap("Btn-Close");
  EXPECT_FALSE(IsVisible("btnSticker/badge_animation"));
}

TEST_F(Rewards, ATracedCertificateOpensFullScreenAndIsSharedOnlyBehindTheGate) {
  Session::tracingLocale = "EN";
  Win(1);
  Manager::updateCertificateStatus(3, "FR");  // Leaves another language's records in memory.
  ComeHomeFromAGame();
  Tap("maskContainer/btnCollect");
  Until("CertificateZoomPopup");
  Wait(0.5f);
  EXPECT_EQ(TextOf("txt_date"), "June 2025");
  Tap("EditIcon");
  Type("Мия");
  Tap("btnShare");
  Wait(0.5f);
  // The tap on Share alone must hand nothing over. The file goes out only after the gate has been
  // answered.
  EXPECT_TRUE(sent.empty());
  PassGate();
  // The gate stays passed while the certificate is open, so printing does not ask again. Leaving
  // the certificate or the album closes it, as the checks below show.
  TapWhenReady("btnPrint");
  Wait(1);
  EXPECT_EQ(sent, (Names{"share Child 1.jpg", "print Child 1.jpg"}));
  EXPECT_EQ(Manager::kSessionCount.Get(), 1);
  EXPECT_EQ(keys::kChildName.Get(), "Мия");

  // The pencil button is violet on the screen, and must be paper in the picture.
  const Bitmap picture = *Bitmap::Load(JoinPath(DataFolder(), "Child 1.jpg"));
  // The point lies 536 pixels right of the centre and 16 below it, where the button would be.
  // Violet has little green and paper nearly the full 255; the limit of 240 leaves room for JPEG
  // losses.
  EXPECT_GT(picture.At(picture.Width() / 2 + 2 * 268, picture.Height() / 2 + 16).g, 240);
  // The button is left out of the picture only, and must still be on the screen afterwards.
  EXPECT_TRUE(IsVisible("EditIcon"));

  Tap("btnBack");
  EXPECT_FALSE(Manager::GateIsPassed());
  Until("StickerShowcase");
  TapWhenReady("Certificate_1/Bn_Print");
  PassGate();
  EXPECT_EQ(sent.size(), 3u);
  Tap("Btn-Close");
  EXPECT_FALSE(Manager::GateIsPassed());
}

TEST_F(Rewards, AFailedFetchIsOfferedAgainAndAGoodOneOutlastsARestart) {
  Win(5);
  std::vector<bool> outcomes;
  Manager::OnCertificateDownloadCompleted.Add(ThisRun(),
                                              [&](int, bool success) { outcomes.push_back(success); });
  const std::string packs = Settings().packSource;
  Settings().packSource = DataFolder();  // It can be reached, but has no packs.
  // Both settings must change before the tap, so that the pack is looked for in the folder that
  // has none.
  Settings().installedPacksDelivered = false;
  OpenAlbum("Btn-Certificate");
  Tap("Certificate_5/Btn_Download");
  PassGate();
  // The failure must be reported exactly once, and the download mark must be down, or the button
  // could not be used again.
  EXPECT_EQ(outcomes, std::vector{false});
  EXPECT_FALSE(Manager::isCertificateBundleDownloading(5));
  EXPECT_EQ(Top(), "StickerShowcase");

  Settings().packSource = packs;
  // No gate is answered this time: it was passed earlier in this visit to the album and still
  // counts.
  TapWhenReady("Certificate_5/Btn_Download");
  Until("CertificateZoomPopup");
  Step(2);
  EXPECT_EQ(Get("certificate_5/certificate_Image").Get<Image>()->sprite.Name(), "certificates_5");
  EXPECT_EQ(CertificatesManager::kFetched.Get(), "1,5");

  Restart();
  // After a start the fetched packs may take some frames to be ready, so this waits. Number 6
  // shows that not every certificate is reported as fetched.
  Until([] { return Manager::isCertificateBundleDownloaded(5); });
  EXPECT_FALSE(Manager::isCertificateBundleDownloaded(6));
}

TEST_F(Rewards, TheAlbumPutsWhatIsOwnedFirstAndOnlyThatBounces) {
  // "../8" is no sticker number and must not appear among the owned ones.
  for (const char* name : {"7", "../8", "40"})
    UserDataManager::Records("Stickers").Append("sticker", {{"name", name}});
  for (const char* name : {"3", "30"}) UserDataManager::AddCollectedStampDetails(name);
  for (const char* name : {"9", "4"}) ChildRecords::CreateToy(name);
  OpenAlbum("Btn-Sticker");
  // Owned items lead with the higher number first, 40 before 7, and then the others follow. Toys 9
  // and 4 below fit the same order.
  EXPECT_EQ(FirstOf("Sticker/View/Items", 3), (Names{"40", "7", "1"}));
  TapWhenReady("Btn-Stamp");
  Step(2);
  EXPECT_EQ(FirstOf("Stamp/View/Items", 4), (Names{"30", "3", "23", "22"}));
  TapWhenReady("Btn-Toy");
  Wait(2);
  EXPECT_EQ(FirstOf("Toy/View/Items", 3), (Names{"9", "4", "1"}));
  TapWhenReady("Toy/View/Items/1");
  EXPECT_FALSE(Heard("Bounce"));
  TapWhenReady("Toy/View/Items/4");
  Wait(0.3f);
  EXPECT_TRUE(Heard("Bounce"));
  // At 0.3 seconds the toy is in the middle of its bounce, so its scale is above the resting size.
  EXPECT_GT(Get("Toy/View/Items/4").scale.x, 1.1f);

  Drag({950, 350}, {150, 350});
  Wait(1);
  EXPECT_TRUE(IsVisible("Toy/Footer/page2/Lit"));
  EXPECT_FALSE(IsVisible("Toy/Footer/page1/Lit"));
}

TEST_F(Rewards, TheAlbumOpensOnItsNewsOneKindAtATime) {
  OpenOnEachNews([this](const std::string& page) {
    EXPECT_TRUE(IsVisible("Btn-" + page + "/Selectbtn")) << page;
    // Comparing the two values checks both ways: page 6 must be lit when the stickers open and
    // must not be lit for the other kinds.
    EXPECT_EQ(IsVisible("Sticker/Footer/page6/Lit"), page == "Sticker");
  });
}

// An item cut by the edge of the page looks broken; one page of news slides to a place of its own.
TEST_F(Rewards, EveryAlbumPageRestsOnWholeColumnsOnEveryShape) {
  const auto expectWhole = [this](const std::string& page) {
    const Rect view = RectOf(Get(page + "/View"));
    int shown = 0;
    for (const auto& item : Get(page + "/View/Items").ChildList()) {
      const Rect rect = RectOf(*item);
      // Less than half a pixel on either side is rounding.
      const float seen = std::min(rect.Max().x, view.Max().x) - std::max(rect.min.x, view.min.x);
      EXPECT_TRUE(seen < 0.5f || seen > rect.size.x - 0.5f) << page << " cuts " << item->name;
      shown += seen > 0;
    }
    // An empty page would pass the loop above without a single check, so a minimum of items is
    // required too.
    EXPECT_GE(shown, 10) << page;
  };
  // The ratios run from 1.33 over 1.78 to 2.17, so the columns have to fit narrow and very wide
  // screens.
  const struct { int width, height; } kShapes[] = {{1136, 640}, {1024, 768}, {2340, 1080}};
  for (const auto& [width, height] : kShapes) {
    SCOPED_TRACE(fmt::format("{}x{}", width, height));
    Resize(width, height);
    OpenOnEachNews(expectWhole);
  }
}

TEST_F(Rewards, TheSimplerAlbumShowsOnlyWhatIsOwned) {
  for (int id = 1; id <= 11; ++id) ChildRecords::CreateToy(std::to_string(id));
  Open("UIPrefab/Showcase");
  Until("Showcase");
  EXPECT_EQ(FirstOf("Mainscroll/Container", 2), (Names{"11", "10"}));
  // Eleven toys fill one page and begin a second, so there must be no third mark in the footer.
  EXPECT_TRUE(IsVisible("Footer/page2"));
  EXPECT_FALSE(IsVisible("Footer/page3"));
  Tap("Title/btnSticker");
  EXPECT_EQ(Get("Mainscroll/Container").ChildCount(), 0);
  Tap("Showcase/btnClose");
  Until("MainScreen");
}

TEST_F(Rewards, TheReportCardShowsTheLastThirtyAndDeletesOnlyWhenConfirmed) {
  const std::string png = Bitmap(8, 8, {255, 0, 0, 255}).EncodePng();
  // The drawing has the same number as the record of B below, and that is how a row finds its
  // picture. The other file lies outside the folder and must not be reached through the record of
  // C.
  WriteFile(JoinPath(UserDataManager::DrawingsFolder(), "1748865600.png"), png);
  WriteFile(JoinPath(UserDataManager::DrawingsFolder(), "../other.png"), png);
  ChildRecords::CreateNode("A", "EN", "1748865500", "Tracing", "");
  ChildRecords::CreateNode("B", "EN", "1748865600", "writing", "");
  ChildRecords::CreateNode("C", "EN", "../other", "writing", "");
  for (int i = 0; i < 28; ++i) ChildRecords::CreateNode("क", "HI", "1748865700", "Learning", "");
  Open("UIPrefab/ReportCard");
  Until("ReportCard");
  Object& rows = Get("PanelCard");
  // There are 31 records, A, B, C and 28 more, so the oldest, A, drops out. That makes B row 0 and
  // C row 1.
  ASSERT_EQ(rows.ChildCount(), 30);
  EXPECT_TRUE(rows.Child(0).At("ImgPractice/RawImage").IsActive());
  EXPECT_FALSE(rows.Child(1).At("ImgPractice/RawImage").IsActive());
  // A time that is not a number is shown as it was written. The valid one is noon UTC on 2 June
  // 2025.
  EXPECT_EQ(rows.Child(1).Get<Graphic>("txttime")->Depict().value, "../other");
  EXPECT_TRUE(rows.Child(0).Get<Graphic>("txttime")->Depict().value.starts_with("02 June, 2025\n"));

  Tap("DeleteBtn");
  Until("DeleteAllPopup");
  // Escape must close the question without deleting anything.
  PressKey("Escape");
  EXPECT_EQ(rows.ChildCount(), 30);
  TapWhenReady("DeleteBtn");
  TapWhenReady("btnDelete");
  EXPECT_EQ(Top(), "ReportCard");
  EXPECT_TRUE(IsVisible("txtNo"));
  Restart();
  // The restart proves that the records were deleted from storage and not just from the screen.
  EXPECT_TRUE(ChildRecords::Activities().empty());
}

}  // namespace
}  // namespace tovin
