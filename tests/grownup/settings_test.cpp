/*
 * Drives the settings tab of the grown-up panel through the running game: a test starts the game,
 * opens the panel, taps, types or presses keys as a person would, and then looks at the screen,
 * the stack of screens or the stored values. Two tests restart the game to tell what was stored
 * from what was only held in memory. ChildSettings has both kinds: plain statics hold the values
 * in use, and its k-prefixed entries hold the stored ones, so a check of one says nothing of the
 * other. Waits between taps let a screen settle before it is touched again.
 */
#include "platform/settings.h"

#include <algorithm>
#include <tuple>

#include "app/audio/bg_music_controller.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/launch/loading_screen.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "content/packs/side_packs.h"
#include "engine/audio/audio_source.h"
#include "engine/render/fade_group.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "grownup/panel/grownup_panel.h"
#include "home/screen/optional_buttons.h"
#include "localisation/locale_manager.h"
#include "localisation/text/texts.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "profiles/screens/add_user.h"
#include "profiles/user_data_manager.h"
#include "support/grownup_test.h"
#include "support/language_test.h"

namespace tovin {
namespace {

// Only a flag stored as "False" reads false here: an entry that is missing or empty reads true.
bool IsStoredFalse(const ChildValue<bool>& flag) {
  // Reads the same key through a second flag whose default is true. A flag whose own default is
  // false would give false with nothing stored, and the caller could not tell the two apart.
  return !ChildValue<bool>{flag.key, true, flag.meaning}.Get();
}

class SettingsTest : public GrownUpTest {
 protected:
  bool IsOn(std::string_view toggle) const { return Get(toggle).Get<Toggle>()->IsOn(); }
  // Takes the key names in one string parted by spaces, so "Down Return" is two presses. The pause
  // after each one lets the next press meet the result of the last.
  void Keys(std::string_view names) {
    for (const std::string& name : SplitList(names, ' ')) {
      PressKey(name);
      Wait(0.3f);
    }
  }
};

// On a full disk a child can be neither added nor renamed: the grown-up is told once, in words, and the name
// she typed waits with the reason until she types again or, with room made, saves it.
TEST_F(SettingsTest, AChildThatCannotBeSavedIsToldOnceAndKeepsHerTypedName) {
  Start();
  OpenSettings();
  OpenRow("Left/8", "AddUpdateUserPopup");
  // Both ways into the form meet the same full disk: first a new child Ann is added, then Child 1
  // is renamed to Bea.
  for (const auto& [button, name, popup] :
       {std::tuple("Addbtn", "Ann", "AddUser"), std::tuple("Child 1/Btn-Edit", "Bea", "UpdateUser")}) {
    SCOPED_TRACE(button);
    TapWhenReady(button);
    Wait(0.7f);
    {
      // Writes fail only while `full` lives. The block ends before the checks, so the second press
      // of btnSave further down finds room again.
      const FailingWrites full(WriteStep::Write);
      Tap("btnClear");
      Type(name);
      TapWhenReady("btnSave");
      // Four seconds with the disk still full give a second notice time to come up. The check of
      // Top() would then find it in place of the form.
      Wait(4);
    }
    EXPECT_EQ(Top(), popup);
    EXPECT_TRUE(IsVisible("txt_Errormsg"));
    EXPECT_EQ(TextOf("txt_Errormsg"), Localised("txt_profileNotSaved"));
    EXPECT_EQ(Get("InputField").Get<TextField>()->Value(), name);
    // Nothing is typed again before this press, so the save can succeed only with the name that
    // the field has kept.
    TapWhenReady("btnSave");
    Until("AddUpdateUserPopup");
    EXPECT_TRUE(IsVisible(std::string(name) + "/Btn-Edit"));
  }
  BackTo(kPanel);
  LeavePanel();
  // Time for a late notice to appear over the home screen, where it would show up in the stack.
  Wait(3);
  EXPECT_EQ(Stack(), Names{"MainScreen"}) << "what the form said is not said again";
}

TEST_F(SettingsTest, SwitchesActAtOnceAndSurviveARestart) {
  // The music switch, 5/Toggle, stands first, so that the music is already off at the first check
  // and has to stay off while the other five are tapped.
  const Names switches{"5/Toggle", "6/Toggle", "4/Toggle", "9/Toggle", "12/Toggle", "11/Toggle"};
  Start();
  OpenSettings();
  Wait(0.5f);
  for (const std::string& name : switches) {
    EXPECT_TRUE(IsOn(name)) << name;
    Tap(name);
    EXPECT_FALSE(BgMusicController::_instance->_Music->IsPlaying());
  }
  Restart();
  OpenSettings();
  for (const std::string& name : switches) EXPECT_FALSE(IsOn(name)) << name;
  EXPECT_EQ(kFriendsShowOnLaunch.Get(), 0);
  // Off is stored as 1 in phonicsLetter but as 0 in kFriendsShowOnLaunch. With each of the three
  // at 0 or 1, a sum of 3 means that all of them are off.
  EXPECT_EQ(ChildSettings::phonicsLetter + ChildSettings::report + ChildSettings::showHelp, 3);
  TapWhenReady("5/Toggle");
  Wait(2);
  EXPECT_TRUE(BgMusicController::_instance->_Music->IsPlaying());
}

// The row is hidden in a language without letter sounds, but its switch must still be set.
TEST_F(SettingsTest, TheLetterSoundsSwitchShowsItsValueWhenItsRowAppearsLater) {
  // Both values are tried, because a switch that nobody had set would rest in one position and
  // agree with one of them by chance.
  for (const bool isOn : {false, true}) {
    StartIn(*this, "HI");
    // The number is turned round: 0 means that letter sounds are on, 1 that they are off. The
    // value in use and the stored one are set together so that they agree when the panel opens.
    ChildSettings::phonicsLetter = isOn ? 0 : 1;
    ChildSettings::kPhonicsLetter.Set(ChildSettings::phonicsLetter);
    OpenSettings();
    EXPECT_FALSE(IsVisible("4/Toggle"));
    OpenRow("Right/1", "LanguageChangePopup");
    Tap("Content_All/EN");
    TapWhenReady("btnContinue");
    Until(kPanel);
    UntilTappable("4/Toggle");
    EXPECT_EQ(IsOn("4/Toggle"), isOn);
    // One tap has to move the stored value away from what was shown: with isOn true it goes from 0
    // to 1, otherwise from 1 to 0.
    Tap("4/Toggle");
    EXPECT_EQ(ChildSettings::kPhonicsLetter.Get(), isOn ? 1 : 0);
  }
}

TEST_F(SettingsTest, EveryRowOpensItsScreenOverThePanel) {
  Start();
  OpenSettings();
  for (const auto& [row, screen] : {std::pair("Left/8", "AddUpdateUserPopup"),
                                    {"Right/1", "LanguageChangePopup"},
                                    {"Choices/7", "ReportCard"}}) {
    OpenRow(row, screen);
    EXPECT_EQ(Stack(), (Names{kPanel, screen}));
    // One switch stands for the whole panel: it must take no taps while another screen lies over
    // it, and take them again once that screen has gone.
    EXPECT_FALSE(IsTappable("5/Toggle")) << screen;
    BackTo(kPanel);
    EXPECT_TRUE(IsTappable("5/Toggle")) << screen;
  }
  // The row is there exactly when there are optional buttons to hide. Without any, the test ends
  // here, as there is no row to open.
  ASSERT_EQ(IsVisible("Choices/13"), optional_buttons::HasAny());
  if (optional_buttons::HasAny()) OpenRow("Choices/13", "HideMainScreenButtons");
}

TEST_F(SettingsTest, TheCrossGoesToTheFirstTabAndThenTakesLatePopupsAlong) {
  Start();
  // The tab is offered before the panel opens, so the panel starts on it and not on the settings.
  // That is why the settings switch cannot be tapped at first.
  GrownupPanel::OfferTab(GrownupPanel::ScreenList::Home,
                         {"Btn_Home", "title_gate", "icons/home", "Widgets/Meadow", {}});
  OpenPanel();
  EXPECT_FALSE(IsTappable("5/Toggle"));
  Tap("Btn_Settings");
  UntilTappable("5/Toggle");
  // The first press of the cross only leads from the settings back to the first tab; the second
  // one leaves the panel.
  Tap("btnClosePanel");
  EXPECT_FALSE(IsTappable("5/Toggle"));
  TapWhenReady("btnClosePanel");
  // This popup arrives while the panel is already closing. Unless it is taken along, it would be
  // left standing over MainScreen.
  StackManager::SpawnUIObjectFromResource("Prefabs/UIScreens", "StarForGame", true);
  Wait(1);
  EXPECT_EQ(Stack(), Names{"MainScreen"});
}

// The third time in a run that the settings tab opens it invites the grown-up to share the game, and the
// invitation leads to the share; it does not come again in that run.
TEST_F(SettingsTest, TheThirdOpeningOfTheTabInARunInvitesToShareTheGame) {
  constexpr int kInvitingOpening = 3;
  Start();
  GrownupPanel::OfferTab(GrownupPanel::ScreenList::Home,
                         {"Btn_Home", "title_gate", "icons/home", "Widgets/Meadow", {}});
  OpenPanel();
  // Openings 1 and 2 show the plain panel, and going to the other tab makes the next one count as
  // an opening. The third pass stays where it is, since the invitation now covers the tabs.
  for (int opening = 1; opening <= kInvitingOpening; ++opening) {
    SCOPED_TRACE(opening);
    TapWhenReady("Btn_Settings");
    Wait(1.5f);
    if (opening < kInvitingOpening) {
      EXPECT_EQ(Top(), kPanel);
      TapWhenReady("Btn_Home");
      Wait(1);
    }
  }
  EXPECT_EQ(Stack(), (Names{kPanel, "ShareKidsEducationPopup"}));
  TapWhenReady("btnShare");
  Wait(1);
  EXPECT_EQ(Requests().size(), 1u);
  TapWhenReady("ShareKidsEducationPopup/Panel/btnClose");
  Wait(0.5f);
  // Three more openings, as many as brought the invitation the first time. A counter that merely
  // began again from zero would bring it back on the last of them.
  for (int opening = 0; opening < kInvitingOpening; ++opening) {
    TapWhenReady("Btn_Home");
    TapWhenReady("Btn_Settings");
    Wait(1.5f);
    EXPECT_EQ(Top(), kPanel);
  }
}

TEST_F(SettingsTest, ABannerFetchThatCouldNotStartOfflineIsMadeOnceOnline) {
  Start();
  OpenSettings();
  int answers = 0;
  SidePacks::OnBannerBundleDownloadStatus.Add(ThisRun(), [&](bool) { ++answers; });
  const std::string packs = Settings().packSource;
  // With the pack source taken away the request can start no fetch, so no answer may come, and the
  // request must not be remembered as under way. Otherwise the second call, made with the source
  // back in place, would wait for an answer that never arrives.
  Settings().packSource = "";
  GrownupPanel::Instance->RequestForDownloadBannerBundle();
  Step(5);
  EXPECT_EQ(answers, 0);
  Settings().packSource = packs;
  GrownupPanel::Instance->RequestForDownloadBannerBundle();
  Until([&] { return answers == 1; });
}

TEST_F(SettingsTest, OnlyThisBuildsGamesAreListedThreeStayOnAndHiddenOnesLeaveHome) {
  Start();
  OpenSettings();
  OpenRow("Choices/10", "HideSettingScreen");
  // The video lessons are in this build: their switch is listed and counted with the others.
  EXPECT_TRUE(IsVisible("AutoModeToggle"));
  // The first seven games go off one after the other. Tracing comes last and its tap is refused,
  // because by then only three games are left on.
  for (const std::string game :
       {"Learn", "Match", "Balloon", "MemoryCard", "Fun", "FishMode", "AutoMode", "Tracing"}) {
    Tap(game + "Toggle");
    EXPECT_EQ(IsOn(game + "Toggle"), game == "Tracing") << game;
  }
  // Match goes back on, which makes four, so FillTheBlank may now go off where another game was
  // refused before.
  Tap("MatchToggle");
  Tap("FillTheBlankToggle");
  EXPECT_FALSE(ChildSettings::kFillTheBlankShown.Get());
  EXPECT_FALSE(ChildSettings::kFishingShown.Get());
  EXPECT_FALSE(ChildSettings::kVideoLessonsShown.Get());
  BackTo(kPanel);
  LeavePanel();
  UntilTappable("TraceButton");
  EXPECT_FALSE(IsTappable("FindLetterButton"));
}

TEST_F(SettingsTest, InArabicTheGamesReadFromTheRightAsOnTheHomeScreen) {
  StartIn(*this, "AR");
  OpenSettings();
  OpenRow("Choices/10", "HideSettingScreen");
  Wait(0.5f);
  // Reading from the right, the earlier game has the larger x.
  EXPECT_GT(CentreOf("TracingToggle").x, CentreOf("FunTracingModeToggle").x);
  Tap("LearnToggle");
  EXPECT_FALSE(IsOn("LearnToggle"));
}

TEST_F(SettingsTest, TheFirstChildIsNamedInTheLanguageOfThePanel) {
  StartIn(*this, "DE");
  DeviceValue<int>{AddUser::kHasNamedChildKey, 0, "1 once a child has been named."}.Set(1);
  OpenSettings();
  EXPECT_EQ(TextOf("txt_userName"), "( Kind 1 )");
  // The panel stays open during the change, so the label has to follow the language by itself and
  // not only when the panel is opened.
  LocaleManager::ChangeLocale("ES");
  EXPECT_EQ(TextOf("txt_userName"), "( Niño 1 )");
}

TEST_F(SettingsTest, TracingOptionsAreStored) {
  Start();
  OpenSettings();
  OpenRow("Choices/3", "PlayerSetting");
  // Panel/Small is there twice: a second tap on a chosen option must leave it chosen and not flip
  // it back.
  const Names options{"Panel/ModelRight", "Panel/StopLeft", "Panel/Small", "Panel/Small"};
  for (const std::string& option : options) TapWhenReady(option);
  for (const std::string& option : options) EXPECT_TRUE(IsVisible(option + "/Selected")) << option;
  Restart();
  // Each option tapped is the false side of its pair, so after the restart all three values must
  // read false.
  EXPECT_FALSE(ChildSettings::showModel || ChildSettings::allowStopBetween || ChildSettings::upperCase);
}

TEST_F(SettingsTest, TheCasePicturesAreInTheLanguagesOwnLetters) {
  // EN and RU pair capitals with small letters. The other seven alphabets have no case, so the
  // "Capital" picture shows consonants and the "Small" one shows vowels.
  for (const auto& [code, capitals, small] : {std::tuple("EN", "AB CD", "ab cd"),
                                              {"RU", "АБ ВГ", "аб вг"},
                                              {"HI", "कख गघ", "अआ इई"},
                                              {"TE", "కఖ గఘ", "అఆ ఇఈ"},
                                              {"KN", "ಕಖ ಗಘ", "ಅಆ ಇಈ"},
                                              {"BN", "কখ গঘ", "অআ ইঈ"},
                                              {"ML", "കഖ ഗഘ", "അആ ഇഈ"},
                                              {"GU", "કખ ગઘ", "અઆ ઇઈ"},
                                              {"PA", "ਕਖ ਗਘ", "ਅਆ ਇਈ"}}) {
    SCOPED_TRACE(code);
    StartIn(*this, code);
    OpenSettings();
    OpenRow("Choices/3", "PlayerSetting");
    const std::string shown = "/Picture/NumberImage_" + std::string(code);
    EXPECT_TRUE(IsVisible("Capital" + shown) && IsVisible("Small" + shown));
    EXPECT_EQ(TextOf("Capital" + shown), capitals);
    EXPECT_EQ(TextOf("Small" + shown), small);
  }
}

TEST_F(SettingsTest, EachSetKeepsItsTaughtLettersAndStartOffersOnlyThose) {
  Start();
  OpenSettings();
  OpenRow("Choices/2", "TeachMode");
  // Nothing is chosen yet, so Start must not set off a change of screen.
  Tap("StartBtn");
  EXPECT_FALSE(StackManager::IsLeafAnimation());
  // The second tap on B takes it back. C and A remain in the order in which they were tapped,
  // which gives "C/A/".
  for (const std::string letter : {"C", "B", "A", "B"}) Tap("LetterContainer/" + letter);
  EXPECT_EQ(UserDataManager::GetTeachModeCapitalData(), "C/A/");
  Tap("toggleEnSmall");
  // A faded button means that the small letters have none chosen; the two capitals chosen before
  // do not count for this set.
  EXPECT_LT(Get("StartBtn").Get<FadeGroup>()->alpha, 0.5f);
  Tap("LetterContainer/z");
  EXPECT_TRUE(ChildSettings::teachEnglishSmall);
  Tap("LetterContainer/z");
  // Taking the last letter away must store False. A plain read could not tell that from an entry
  // that was never written.
  EXPECT_TRUE(IsStoredFalse(ChildSettings::kTeachEnglishSmall));
  Tap("toggleEnCapital");
  EXPECT_TRUE(IsVisible("A/Selected"));

  Tap("StartBtn");
  Until("LetterSelection");
  Wait(1);
  EXPECT_EQ(Stack(), Names{"LetterSelection"});
  std::string offered;
  // Picks out the texts of a single byte, which passes over longer labels. Sorting them afterwards
  // makes the result independent of the order in which the cards stand.
  for (const Sighting& seen : Tree("LetterSelection")) {
    if (seen.text.size() == 1) offered += seen.text;
  }
  std::ranges::sort(offered);
  EXPECT_EQ(offered, "AC");
}

// Hindi's consonants need more rows than the tray holds: it opens on whole ones, with a sign of the rest.
TEST_F(SettingsTest, TheTaughtLettersOpenOnWholeRows) {
  StartIn(*this, "HI");
  OpenSettings();
  OpenRow("Choices/2", "TeachMode");
  Wait(1);
  const Rect view = RectOf(Get("Tray/Letters"));
  int shown = 0;
  for (const auto& letter : Get("LetterContainer").ChildList()) {
    const Rect rect = RectOf(*letter);
    // A letter has to lie wholly inside the view or wholly outside it. One that overlaps the view
    // without being contained is cut by its edge.
    const bool inside = view.Contains(rect.min) && view.Contains(rect.Max());
    EXPECT_TRUE(inside || !rect.Overlaps(view)) << letter->name << " is cut by the edge of the tray";
    shown += inside;
  }
  EXPECT_GE(shown, 24);
  EXPECT_TRUE(IsVisible("Tray/More"));
}

TEST_F(SettingsTest, WorksByKeyboardAlone) {
  options.keyboard = true;
  // Set before the start, so that the keyboard help does not open over the home screen and take
  // the keys.
  options.beforeStart = [] { KeyboardMode::isKeyBoardHelpShowingOnLaunch = false; };
  Start();
  OpenSettings();
  Wait(1);
  Keys("Down Return");
  Until("TeachMode");
  Wait(1);
  Keys("Down Down Right Return");
  EXPECT_EQ(UserDataManager::GetTeachModeCapitalData(), "J/");
  BackTo(kPanel);
  Wait(1);
  // The keys count from wherever the focus is, so this works only if the focus came back to the
  // row that opened TeachMode: the music switch is one step to its right.
  Keys("Right Return");
  EXPECT_FALSE(ChildSettings::MusicIsOn());
}

}  // namespace
}  // namespace tovin
