/*
 * Works the profile popups by taps, typing and key presses in a running game and compares what
 * they show with what the store holds. A test first calls StartWith, which starts the game and
 * creates the children, then opens the list with OpenList or the dropdown with ShowSwitcher. Both
 * work on the same static store, so a child chosen in one is active in the other. Press waits
 * after its tap because the popups take a moment to change.
 */
#include <set>

#include "app/audio/bg_music_controller.h"
#include "app/keyboard/screen_navigation.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text_field.h"
#include "localisation/locale_manager.h"
#include "localisation/text/texts.h"
#include "platform/files.h"
#include "profiles/child_entries.h"
#include "profiles/records/child_records.h"
#include "profiles/screens/profile_switcher.h"
#include "profiles/screens/user_contain_edit.h"
#include "profiles/user_data_manager.h"
#include "support/game_test.h"

namespace tovin {
namespace {

using Store = UserDataManager;
using Names = std::vector<std::string>;

constexpr const char* kList = "AddUpdateUserPopup";

class ProfileScreens : public GameTest {
 protected:
  // The main scene's managers under a bare canvas, with these children after "Child 1".
  void StartWith(const Names& children) {
    // The canvas is emptied here and again two seconds after the start, so that whatever the main
    // scene puts there in the meantime goes as well.
    options.firstScene = [] {
      Scene::Load("Scenes/Main");
      StackManager::CanvasUIInstance().DestroyChildren();
    };
    Start();
    Wait(2);
    StackManager::CanvasUIInstance().DestroyChildren();
    // The stack and the input flags are static and outlive the objects just destroyed, so they are
    // put back by hand before the test taps anything.
    StackManager::Reset();
    InputLock::IsFirstLaunchPopupOpen = false;
    InputLock::EnableInput();
    for (const std::string& name : children) ASSERT_TRUE(Store::CreateNewUserXML(name));
  }

  // As the settings open it: above the canvas of most screens.
  void OpenList() {
    StackManager::SpawnUIObjectFromResource("UIPrefab/MultiUser", kList, true);
    Wait(0.6f);
  }

  void Press(std::string_view name) {
    Tap(name);
    Wait(0.7f);
  }

  void Submit(std::string_view name) {
    Tap("btnClear");
    Type(name);
    Press("btnSave");
  }

  // Top to bottom, with a star on a name in red.
  std::string Rows() {
    // The labels give the name as shown, not the stored one: with "Child 1" active in German, her
    // row adds "Kind 1*,".
    std::string rows;
    for (const Ref<Object>& row : Get("ScrollView/Container").Children()) {
      const Text& label = *row->Get<Text>("txt-UserName");
      rows += label.text + (label.colour.r == 1 ? "*," : ",");
    }
    return rows;
  }

  // Each close button once, however many of its parts show.
  size_t ClosesShowing() const {
    std::set<std::string> closes;
    for (const Sighting& seen : Tree()) {
      // The path is cut before the button's own name, so "List/btnClose" and "List/btnClose/Icon"
      // both leave "List/" and count once.
      if (const size_t at = seen.path.find("btnClose"); at != std::string::npos)
        closes.insert(seen.path.substr(0, at));
    }
    return closes.size();
  }

  void ShowSwitcher() {
    Object& home = Object::Create("Home", StackManager::CanvasUIInstance());
    Instantiate("UIPrefab/MultiUser/UserNameLogo", home)->anchoredPosition = {0, -250};
    StackManager::Push(home);
    Step(2);
  }
};

TEST_F(ProfileScreens, AnAddedChildIsOnTopAndActiveAndABadNameIsRefused) {
  StartWith({});
  std::string switches;
  UserContainEdit::OnChangeUser.Add(ThisRun(), [&](const std::string& name, bool isFromStart) {
    switches += name + (isFromStart ? " at start," : ",");
  });
  OpenList();
  EXPECT_TRUE(IsVisible("HintImage/Hand"));
  EXPECT_FALSE(Get("Btn-Delete").Get<Button>()->interactable);
  Press("Addbtn");
  Type("  ");
  EXPECT_FALSE(Get("btnSave").Get<Button>()->interactable);
  // A child's document is her name with ".xml", so "UserData" would be the index file itself and
  // counts as taken.
  for (const auto& [name, message] :
       {std::pair("Child 1", "taken"), {"UserData", "taken"}, {"../Ann", "can't be used"}}) {
    Submit(name);
    EXPECT_TRUE(IsVisible("txt_Errormsg") && Contains(TextOf("txt_Errormsg"), message)) << name;
    Wait(0.7f);
    EXPECT_FALSE(IsVisible("txt_Errormsg"));
  }
  Submit("Ann");
  EXPECT_EQ(Top(), kList);
  EXPECT_EQ(Rows(), "Ann*,Child 1,");
  EXPECT_EQ(switches, "Child 1 at start,Ann,");

  Press("Addbtn");
  PressKey("Escape");
  Press("Addbtn");
  EXPECT_EQ(Stack(), (Names{kList, "AddUser"}));
}

TEST_F(ProfileScreens, AChildThatCannotBeSavedIsToldInWordsAndKeepsHerTypedName) {
  StartWith({});
  OpenList();
  Press("Addbtn");
  {
    const FailingWrites full(WriteStep::Write);
    Submit("Ann");
    // The message for a bad name is gone 1.4 seconds after the tap; this one must still be there
    // after 3.7, with the name left in the field for another try.
    Wait(3);
    EXPECT_TRUE(IsVisible("txt_Errormsg"));
    EXPECT_EQ(TextOf("txt_Errormsg"), Localised("txt_profileNotSaved"));
    EXPECT_EQ(Get("InputField").Get<TextField>()->Value(), "Ann");
  }
  Press("btnSave");
  EXPECT_EQ(Rows(), "Ann*,Child 1,");
}

TEST_F(ProfileScreens, APopupOverTheListHidesItUntilItCloses) {
  StartWith({"Ann"});
  OpenList();
  // One close button means one popup in sight. If the list still showed behind a popup, the count
  // would be 2.
  EXPECT_EQ(ClosesShowing(), 1);
  for (const auto& [opener, closer] : {std::pair("Addbtn", "AddUser/Panel/btnClose"),
                                       {"Ann/Btn-Edit", "btnClose"},
                                       {"Ann/Btn-Delete", "btnNo"}}) {
    Press(opener);
    EXPECT_EQ(ClosesShowing(), 1) << opener;
    EXPECT_FALSE(IsVisible("Ann/Toggle")) << opener;
    Press(closer);
    EXPECT_EQ(ClosesShowing(), 1) << opener;
    EXPECT_TRUE(IsTappable("Ann/Toggle")) << opener;
  }
}

TEST_F(ProfileScreens, SwitchingRenamingAndDeleting) {
  StartWith({"Ann", "Bob"});
  // Both values go to Bob, who was created last and is active. A sound setting of 1 means off, so
  // finding sound on and no toys below shows that Ann's own data was loaded.
  ChildSettings::kSound.Set(1);
  ChildRecords::CreateToy("3");
  OpenList();
  Press("Bob/Toggle");
  EXPECT_EQ(Rows(), "Bob*,Ann,Child 1,");
  Press("Ann/Toggle");
  EXPECT_TRUE(ChildSettings::SoundIsOn() && ChildRecords::Toys().empty());

  Press("Bob/Btn-Edit");
  Submit("Ann");
  Until(kList, 1);
  Press("Bob/Btn-Edit");
  Submit("Rob");
  Press("Rob/Toggle");
  EXPECT_EQ(Rows(), "Rob*,Ann,Child 1,");
  EXPECT_EQ(ChildRecords::Toys(), Names{"3"});

  Press("Rob/Btn-Delete");
  EXPECT_TRUE(TextOf("DeleteUserBoard/Text").starts_with("Delete Rob "));
  {
    const FailingWrites failing(WriteStep::Write);
    // The failed delete leaves the question open, which is why btnYes can be pressed again below
    // without reopening it.
    Press("btnYes");
    EXPECT_EQ(Rows(), "Rob*,Ann,Child 1,");
  }
  Press("btnYes");
  // Play passes to the first child created, not to the row that is now on top.
  EXPECT_EQ(Rows(), "Ann,Child 1*,");
  EXPECT_TRUE(ChildSettings::SoundIsOn() && IsVisible("Addbtn"));
  Press("Ann/Btn-Delete");
  Press("btnYes");
  EXPECT_FALSE(Get("Btn-Delete").Get<Button>()->interactable);
  Press("btnClose");
  EXPECT_TRUE(Stack().empty());
}

TEST_F(ProfileScreens, TheTwentiethChildIsTheLast) {
  Names children;
  // Numbers 2 to 19 make 18 children, and with "Child 1" there are 19, so Zoe is the twentieth.
  for (int i = 2; i < 20; ++i) children.push_back(fmt::format("Child {}", i));
  StartWith(children);
  Store::SwitchTo("Child 5");
  OpenList();
  // The newest child is on top, so Child 5 is in row 15, counting from 19 down to 5. Being
  // tappable at once means that the list opened scrolled to her.
  EXPECT_TRUE(IsTappable("Child 5/Toggle"));
  Press("Addbtn");
  Submit("Zoe");
  Press("Zoe/Btn-Delete");
  Press("btnNo");
  EXPECT_FALSE(IsVisible("Addbtn"));
  EXPECT_TRUE(IsVisible("maxchildText"));
}

TEST_F(ProfileScreens, ArabicReadsTheListFromTheRight) {
  StartWith({"Ann"});
  LocaleManager::ChangeLocale("AR");
  OpenList();
  const auto x = [&](std::string_view name) { return CentreOf(name).x; };
  EXPECT_LT(x("Addbtn"), x("ScrollView"));
  EXPECT_LT(x("Ann/Btn-Delete"), x("Ann/Btn-Edit"));
  EXPECT_LT(x("Ann/Btn-Edit"), x("Ann/Toggle"));
  Press("Addbtn");
  EXPECT_EQ(Top(), "AddUser");
}

TEST_F(ProfileScreens, TheFirstChildIsCalledInTheInterfaceLanguageButKeepsHerStoredName) {
  StartWith({"Ann"});
  Store::SwitchTo("Child 1");
  LocaleManager::ChangeLocale("DE");
  OpenList();
  EXPECT_EQ(Rows(), "Ann,Kind 1*,");
  Press("Child 1/Btn-Delete");
  EXPECT_TRUE(TextOf("DeleteUserBoard/Text").starts_with("Kind 1 "));
  Press("btnNo");
  LocaleManager::ChangeLocale("RU");
  EXPECT_EQ(Rows(), "Ann,Ребёнок 1*,");
  Press("btnClose");

  ShowSwitcher();
  const auto options = [&] { return Get("UserDropdown").Get<Dropdown>()->Options(); };
  LocaleManager::ChangeLocale("ES");
  // The dropdown puts the active child first, so once Ann is active below, "Niño 1" becomes item
  // 1.
  EXPECT_EQ(options(), (Names{"Niño 1", "Ann"}));
  Store::SwitchTo("Ann");
  ProfileSwitcher::Instance->LoadUserName();
  Press("UserDropdown");
  Tap("Item 1: Niño 1");
  AnswerGate();
  Wait(2);
  EXPECT_EQ(Store::ActiveName(), "Child 1");
  EXPECT_EQ(Store::LoadCreatedUserDataFromAddUser(), (Names{"Child 1", "Ann"}));
}

TEST_F(ProfileScreens, NoChildMayLookLikeAnotherAndTheFirstKeepsHerProgressUnderHerShownName) {
  StartWith({"Ann"});
  Store::SwitchTo("Child 1");
  kGiftsEntry.Set(3);
  LocaleManager::ChangeLocale("DE");
  OpenList();
  const auto expectTaken = [&] {
    EXPECT_TRUE(IsVisible("txt_Errormsg"));
    EXPECT_EQ(TextOf("txt_Errormsg"), Localised("txt_profileNameTaken"));
  };
  Press("Addbtn");
  Submit("Kind 1");
  expectTaken();
  // The two escapes are a zero-width space and a word joiner. Neither can be seen, so the name
  // would look like "Ann".
  Submit("A\u200Bnn\u2060");
  expectTaken();
  PressKey("Escape");
  Press("Ann/Btn-Edit");
  Submit("Kind 1");
  expectTaken();
  Until(kList, 1);
  EXPECT_EQ(Rows(), "Ann,Kind 1*,");

  // Saving without typing stores the name shown in the field, so "Child 1" becomes "Kind 1" in the
  // index. The rows look the same before and after; the names read after the restart show the
  // change.
  Press("Child 1/Btn-Edit");
  Press("btnSave");
  EXPECT_EQ(Rows(), "Ann,Kind 1*,");
  Press("Addbtn");
  Submit("Child 1");
  expectTaken();
  Restart();
  EXPECT_EQ(Store::LoadCreatedUserDataFromAddUser(), (Names{"Kind 1", "Ann"}));
  EXPECT_EQ(Store::ActiveName(), "Kind 1");
  EXPECT_EQ(kGiftsEntry.Get(), 3);
}

TEST_F(ProfileScreens, WorksByKeyboardAlone) {
  options.keyboard = true;
  StartWith({"Ann", "Bob", "Cal", "Dee", "Eve"});
  OpenList();
  Wait(0.2f);
  const auto keys = [&](std::string_view names) {
    for (const std::string& name : SplitList(names, ' ')) {
      PressKey(name);
      Wait(0.7f);
    }
  };
  keys("Return");
  Type("Mia Li");
  keys("Down Return");
  EXPECT_EQ(Rows(), "Mia Li*,Eve,Dee,Cal,Bob,Ann,Child 1,");
  // Ann is in the sixth row, hence six Downs. She must be tappable afterwards, so the list has to
  // scroll along with the selection.
  keys("Down Down Down Down Down Down Return");
  EXPECT_EQ(Store::ActiveName(), "Ann");
  EXPECT_TRUE(IsTappable("Ann/Toggle"));
  keys("Right Right Return Right Return");
  EXPECT_EQ(Rows(), "Mia Li,Eve,Dee,Cal,Bob,Child 1*,");
  keys("Escape");

  ShowSwitcher();
  Get("Home").Add<HomeScreenNavigation>();
  Wait(0.7f);
  keys("Return Down Return");
  ProfileSwitcher::OnSuccessfulPasswordMatch();
  EXPECT_EQ(Store::ActiveName(), "Bob");
}

TEST_F(ProfileScreens, TheSwitchersListLeavesNothingBehind) {
  StartWith({"Ann"});
  ShowSwitcher();
  const std::function<void()> waysOut[] = {[&] { PressKey("Escape"); },
                                           [&] {
                                             Tap(Vec2{40, 40});
                                           },
                                           [&] { Tap("Item 0: Ann"); }, StackManager::close};
  for (const auto& leave : waysOut) {
    Press("UserDropdown");
    EXPECT_EQ(Top(), "Dropdown List");
    leave();
    Wait(1.3f);
    EXPECT_EQ(Stack(), Names{"Home"});
    EXPECT_FALSE(IsVisible("Img-BlackBG"));
  }
}

TEST_F(ProfileScreens, OnlyARightAnswerSwitchesEvenIfHomeIsGone) {
  StartWith({"Ann"});
  ChildSettings::kMusic.Set(1);
  Store::SwitchTo("Child 1");
  // The round without a right answer comes first, because the right one makes Ann active and would
  // change the order of the options.
  for (const bool isRight : {false, true}) {
    ShowSwitcher();
    EXPECT_EQ(Get("UserDropdown").Get<Dropdown>()->Options(), (Names{"Child 1", "Ann"}));
    Press("UserDropdown");
    Tap("Item 1: Ann");
    EXPECT_EQ(Store::ActiveName(), "Child 1");

    if (isRight) {
      AnswerGate();
    } else {
      TapWhenReady("MainContent/btnClose");
    }
    // Home goes after the answer and before the result is checked, so the switch must not depend
    // on it. Ann's music is off and Child 1's is on, so the music tells whose settings are in
    // force.
    StackManager::CanvasUIInstance().DestroyChildren();
    Wait(2);
    EXPECT_EQ(Store::ActiveName(), isRight ? "Ann" : "Child 1");
    EXPECT_EQ(BgMusicController::_instance->_Music->IsPlaying(), !isRight);
  }
}

}  // namespace
}  // namespace tovin
