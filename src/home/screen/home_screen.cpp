/*
 * Runs the home screen's life and layout: which buttons are shown, where they rest, how they slide
 * in and how the arrow keys move between them. Creation parks the button clusters off screen,
 * activation slides them in and starts listeners and timed notices, and the first frame settles
 * visibility before ManageModes deals the games into rows and links the controls. Deactivation
 * parks the clusters again for the next slide. Visibility comes from child settings, stored device
 * values and the screens the stack manager has. Order matters, because the links are worked out
 * from what is shown at that moment.
 */
#include "home/screen/home_screen.h"

#include <algorithm>

#include "app/audio/bg_music_controller.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/keyboard/screen_navigation.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "app/stored_values.h"
#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/ui/layout/layout.h"
#include "home/greetings/intro_queue.h"
#include "home/screen/game_rows.h"
#include "home/screen/optional_buttons.h"
#include "home/screen/wooden_toy_button.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/locale_manager.h"
#include "playroom/screen/rooms_screen.h"
#include "profiles/screens/add_user.h"
#include "profiles/screens/profile_switcher.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

// ManageModes compares this with the button's object name, so the two must stay identical for the
// child's setting to reach the fun-modes button.
constexpr const char* kFunModesButton = "FunModesButton";
constexpr float kSlideSeconds = 0.4f;
constexpr float kSlideStagger = 0.1f;
constexpr float kOffScreen = 500;
constexpr float kNoticeDelay = 0.5f;
// With the period below, the checks fall 4, 19 and 34 seconds after the first frame, and so on.
constexpr float kFirstNetworkCheck = 4;
constexpr float kNetworkCheckPeriod = 15;
constexpr float kGrownUpNoticePeriod = 1;
constexpr float kLogoLockSeconds = 1;
constexpr float kIndentWithoutMoreApps = 40;
constexpr int kRoomHintVisit = 2;

// How often the home screen has opened in this run.
int& homeVisits = PerRun(0);

constexpr DeviceValue<int> kOldMoreAppsForgotten{
    "Zarbelle", 0, "1 once the more-apps values of earlier versions were removed."};
// Device values of earlier versions' more-apps page; the child's own switch has replaced the first.
constexpr DeviceValue<int> kOldMoreApps[] = {
    {"IsMoreAppBtn", 0, "Hid the more-apps button."},
    {"MoreAppKidsClicked", 0, "The children's more-apps page was opened."},
    {"MoreAppParentClicked", 0, "The parents' more-apps page was opened."},
    {"MoreAppAlertBtn", 0, "The more-apps button's dot was seen."},
};
// Written by the profile store once a child was named.
constexpr DeviceValue<int> kChildNamed{AddUser::kHasNamedChildKey, 0,
                                       "1 once a child has been given a name."};

// Runs at each creation of the screen but does its work once per device: the mark is written
// before the old values go, and every later call stops at the first line.
void ForgetOldMoreAppsState() {
  if (kOldMoreAppsForgotten.Get() != 0) return;
  kOldMoreAppsForgotten.Set(1);
  for (const DeviceValue<int>& old : kOldMoreApps) old.Forget();
}

// `side` names the neighbour link to replace. A hidden neighbour leaves the link as it was, so
// this step does not point an arrow key at a button that is not on screen.
void Relink(const Ref<Object>& control, Ref<Selectable> Selectable::*side, const Ref<Object>& neighbour) {
  if (neighbour->IsActive()) (*control->Get<Selectable>()).*side = neighbour->Get<Selectable>();
}

// Runs as the end step of a slide in ButtonsAnimtion, so the buttons pop once their cluster has
// arrived, not while it is moving.
void PopEach(std::vector<Ref<Object>> controls) {
  for (const Ref<Object>& control : controls) GameUIController::Object_Scale_Animation(control);
}

}  // namespace

TOVIN_COMPONENT(HomeScreen);

// The schema is given the strings, not the C++ identifiers, and the two can differ, as in "private
// ButtonsAnimtion". Keep the strings as they are when a member is renamed.
void HomeScreen::Describe(Schema& schema) {
  schema.Field("btnSticker", &HomeScreen::btnSticker)
      .Field("SettingButton", &HomeScreen::SettingButton)
      .Field("btnMoreApps", &HomeScreen::btnMoreApps)
      .Field("btnWhyFREE", &HomeScreen::btnWhyFREE)
      .Field("btnTovinFriends", &HomeScreen::btnTovinFriends)
      .Field("MoreLanguageBtn", &HomeScreen::MoreLanguageBtn)
      .Field("GameplayLangSelect", &HomeScreen::GameplayLangSelect)
      .Field("TovinRoomBtn", &HomeScreen::TovinRoomBtn)
      .Field("UserNameLogo", &HomeScreen::UserNameLogo)
      .Field("newModeBadge", &HomeScreen::newModeBadge)
      .Field("funTracingModeBadge", &HomeScreen::funTracingModeBadge)
      .Field("lstModeButtons", &HomeScreen::lstModeButtons)
      .Field("BtnUpperLeftParent", &HomeScreen::BtnUpperLeftParent)
      .Field("BtnBottomRightParent", &HomeScreen::BtnBottomRightParent)
      .Field("BtnBottomLeftParent", &HomeScreen::BtnBottomLeftParent)
      .Field("GameplayModeBtn", &HomeScreen::GameplayModeBtn)
      .Field("leftSide_Parent", &HomeScreen::leftSide_Parent)
      .Field("rightSide_Parent", &HomeScreen::rightSide_Parent)
      .Field("HighLightForMore", &HomeScreen::HighLightForMore)
      .Field("SettingScreenHandClick", &HomeScreen::SettingScreenHandClick)
      .Field("TovinRoomHelp", &HomeScreen::TovinRoomHelp)
      .Field("wifiObject", &HomeScreen::wifiObject)
      .Field("bubbleLangTitle", &HomeScreen::bubbleLangTitle)
      .Handler("private ButtonsAnimtion", &HomeScreen::ButtonsAnimtion)
      .Handler("ChangeLayer", &HomeScreen::ChangeLayer)
      .Handler("PrintCurrentLanguageLettersData", &HomeScreen::PrintCurrentLanguageLettersData)
      .Handler("Experimental", &HomeScreen::Experimental)
      .Handler("onNoWIFIbuttonClicked", &HomeScreen::onNoWIFIbuttonClicked);
  DescribeGameButtons(schema);
  DescribeSideButtons(schema);
}

// Asks by name, not by object. The screen puts itself on the stack in OnFirstFrame, so OnCreate
// and OnActivate cannot yet count on being on top.
bool HomeScreen::IsOnTop() { return StackManager::GetPeekScreenName() == kName; }

void HomeScreen::OnCreate() {
  // The first screen created stays the shared instance; a later one does not replace it while that
  // reference holds.
  if (!instance) instance = this;
  LinkToAlbum();
  ForgetOldMoreAppsState();
  ParkButtons();
}

void HomeScreen::OnActivate() {
  Destroy(Scene::Find("GameplayClose"));
  ButtonsAnimtion();
  StackManager::OnScreenStatusUpdatedEvent.Add(this, &HomeScreen::OnScreenStatusUpdatedEvent);
  LocaleManager::OnLocaleChangedEvent.Add(this, &HomeScreen::OnlocaleChange);
  AddUser::OnProfilesChanged.Add(this, &HomeScreen::OnChangeUser);
  // The events report later changes only, so both handlers are called once by hand to bring the
  // screen in line with the present state.
  OnScreenStatusUpdatedEvent(false, kName);
  OnlocaleChange();
  SettingScreenHandClick->SetActive(false);
  // Lifts a press lock that may still be in force from before the last deactivation.
  EnableUserNameLogo_Raycaster();
  CallAfter(kNoticeDelay, &HomeScreen::certificateBadgeShowCheck);
  CallEvery(kNoticeDelay, kGrownUpNoticePeriod, &HomeScreen::TellGrownUps);
  // The count stands on the left of the `&&`, so it rises at every activation. Being compared for
  // equality, it shows the hint on the second opening only, and not if the rooms were visited
  // already.
  if (++homeVisits == kRoomHintVisit && kRoomsVisited.Get() == 0) TovinRoomHelp->SetActive(true);
}

void HomeScreen::OnFirstFrame() {
  StackManager::Push(Self());
  startInitialized = true;
  ShowSideButtons();
  if (Session::isBackToMain) BgMusicController::ChangeBackgroundMusicVolume(1);
  OnChangeUser();
  CallAfter(kNoticeDelay, &HomeScreen::StopRabbit);
  if (KeyboardMode::isKeyBoardNavigation)
    CallEvery(kFirstNetworkCheck, kNetworkCheckPeriod, &HomeScreen::CheckInternetConnection);
  // Comes last because the arrow-key links take in the side buttons and the profile logo, whose
  // visibility ShowSideButtons and OnChangeUser have just decided.
  ManageModes();
}

void HomeScreen::OnDeactivate() {
  // Puts the clusters back off screen, so that the slide of the next activation starts from there
  // and not from the resting places.
  ParkButtons();
  StackManager::OnScreenStatusUpdatedEvent.Remove(this);
  LocaleManager::OnLocaleChangedEvent.Remove(this);
  CancelCall(&HomeScreen::OfferReadyLanguage);
  CancelCall(&HomeScreen::CheckInternetConnection);
  CancelCall(&HomeScreen::TellGrownUps);
  if (IntroQueue::Instance) IntroQueue::Instance->StopAnimationFromMainScreen();
}

void HomeScreen::ShowSideButtons() {
  // Settings and languages both depend on the grown-ups' screen, and the language button needs its
  // popup as well. With the first but not the second, settings show and languages do not.
  const bool hasGate = StackManager::HasScreen("UIScreens", "GrownUPScreen");
  SettingButton->SetActive(hasGate);
  MoreLanguageBtn->SetActive(hasGate && StackManager::HasScreen("UIScreens", "LanguageChangePopup"));
  btnSticker->SetActive(StackManager::HasScreen("UIPrefab", "StickerShowcase"));
  // The child settings read in this method are switches for hiding: true takes the button away,
  // whatever optional_buttons says.
  TovinRoomBtn->SetActive(!ChildSettings::roomsButton && optional_buttons::HasRoom());
  ForParentsButton()->SetActive(!ChildSettings::ourStoryButton && optional_buttons::HasForParents());
  if (kWhyFreeBadgeSeen.Get() == 1) Deactivate_BadgeOnWhyFree_Btn();

  const bool showMoreApps = !ChildSettings::moreAppsButton && optional_buttons::HasMoreApps();
  btnMoreApps->SetActive(showMoreApps);
  btnTovinFriends->SetActive(optional_buttons::HasFamilyShop());
  // Without the more-apps button the rest of the cluster moves in by 40 instead of starting at the
  // edge.
  BtnBottomLeftParent->Get<LayoutGroup>()->padding = {.left = showMoreApps ? 0 : kIndentWithoutMoreApps,
                                                      .bottom = 3};
  HighLightForMore->SetActive(kEarlyAccessOffered.Get() != 1);
  btnMoreApps->At("Shop_Non_Amazon").SetActive(!WoodenToyButton::Shown());
}

void HomeScreen::ParkButtons() {
  const std::pair<const Ref<Object>&, Vec2> places[] = {{BtnUpperLeftParent, {0, kOffScreen}},
                                                        {BtnBottomRightParent, {0, -kOffScreen}},
                                                        {BtnBottomLeftParent, {0, -kOffScreen}},
                                                        {TovinRoomBtn, {-20, kOffScreen}},
                                                        {UserNameLogo, {50, -kOffScreen}}};
  for (const auto& [cluster, place] : places) {
    // An unassigned cluster is passed over, so parking works on a screen whose parts are not all
    // connected.
    if (!cluster) continue;
    // A slide still under way would go on moving the cluster after it was parked, so it is stopped
    // first.
    tween::Kill(cluster);
    cluster->anchoredPosition = place;
  }
}

void HomeScreen::ButtonsAnimtion() {
  // The resting places, in starting order. The rooms button keeps its x of -20 and moves only in
  // height, from 500 to -20, while the profile logo also shifts sideways, from 50 to -10.
  const struct {
    Ref<Object> cluster;
    Vec2 place;
    std::vector<Ref<Object>> popping;
  } slides[] = {{BtnUpperLeftParent, {0, 0}, {MoreLanguageBtn, GameplayLangSelect}},
                {BtnBottomRightParent, {0, 0}, {btnSticker, SettingButton}},
                {BtnBottomLeftParent, {0, 0}, {btnMoreApps, btnTovinFriends, btnWhyFREE}},
                {TovinRoomBtn, {-20, -20}, {TovinRoomBtn}},
                {UserNameLogo, {-10, 40}, {UserNameLogo}}};
  float delay = 0;
  for (const auto& slide : slides) {
    tween::Move(slide.cluster, slide.place, kSlideSeconds)
        .Ease(Ease::Linear)
        .Delay(delay)
        .Then(this, PopEach, slide.popping);
    delay += kSlideStagger;
  }
}

void HomeScreen::ManageModes() {
  modesList.clear();
  for (const Ref<Object>& button : lstModeButtons) {
    if (button->name == kFunModesButton) button->SetActive(ChildSettings::funModesShown && HasFunModes());
    // A button whose name matches no game, and which is not the fun-modes button, keeps the state
    // it had.
    for (const HomeGame& game : HomeGame::All()) {
      if (game.button == button->name) button->SetActive(game.IsOffered());
    }
    // Reads the button's own switch, set just above, and not whether its parents are shown, so a
    // row hidden at the moment does not drop its games from the list.
    if (button->IsActiveSelf()) modesList.push_back(button);
  }
  GameplayModeBtn->Get<GameRows>()->Deal(modesList, ChildSettings::funModesShown);
  for (const Ref<Object>& cluster : {BtnBottomLeftParent, BtnBottomRightParent})
    cluster->Get<LayoutGroup>()->reverse = LanguageTraits::IsArabicScript();
  LinkControls();
}

void HomeScreen::LinkControls() {
  GameRows::Line top = {MoreLanguageBtn, GameplayLangSelect->Find("Press"), TovinRoomBtn};
  GameRows::Line bottom = {btnMoreApps,        btnTovinFriends,
                           ForParentsButton(), UserNameLogo->Find("UserDropdown"),
                           btnSticker,         SettingButton};
  // The bottom clusters are laid out in reverse for Arabic script, so the lines are turned to
  // match. The game rows are not, since Shown already gives them from left to right.
  if (LanguageTraits::IsArabicScript()) {
    std::ranges::reverse(top);
    std::ranges::reverse(bottom);
  }
  const GameRows& rows = *GameplayModeBtn->Get<GameRows>();
  const GameRows::Line upper = rows.Shown("1"), lower = rows.Shown("2");
  LinkLines({top, upper, lower, bottom});

  // Where these buttons are shown, they take the place of the nearest neighbour.
  for (const Ref<Object>& game : upper) Relink(game, &Selectable::up, TovinRoomBtn);
  // The row next to the bottom line gets the link. When all games fit in row "1", row "2" is empty
  // and the upper row takes its place.
  for (const Ref<Object>& game : lower.empty() ? upper : lower) Relink(game, &Selectable::down, btnMoreApps);
  // The language button stands in the top corner, so the for-parents button's right is along the bottom
  // line: the profile logo when shown, else the stickers.
}

void HomeScreen::Experimental() { HomeScreenNavigation::MainMenuSelectFirstSelectable(); }

void HomeScreen::OnChangeUser() {
  // One named child is not enough: with a count of 1 the logo stays hidden, with 2 it appears.
  const bool show = kChildNamed.Get() == 1 && UserDataManager::CheckUsersCount() >= 2;
  UserNameLogo->SetActive(show);
  // Switching the logo on does not show it while a parent is hidden, so the name is loaded only if
  // it is really active.
  if (show && UserNameLogo->IsActive()) UserNameLogo->GetInChildren<ProfileSwitcher>()->LoadUserName();
}

// So that the list of children cannot open during a transition.
void HomeScreen::DisableUserNameLogo_Raycaster() {
  if (IsDestroyed()) return;
  UserNameLogo->Get<Canvas>()->takesPresses = false;
  // The lock ends by itself after one second, so callers need not pair this with an unlock.
  CallAfter(kLogoLockSeconds, &HomeScreen::EnableUserNameLogo_Raycaster);
}

void HomeScreen::EnableUserNameLogo_Raycaster() { UserNameLogo->Get<Canvas>()->takesPresses = true; }

// The name is trimmed, so " From_LeftSide " still matches. With any other name the character keeps
// its parent.
void HomeScreen::characterBehindTree(Object& characterObject, std::string_view AnimationPlaceName) {
  if (Trim(AnimationPlaceName) == "From_LeftSide") characterObject.SetParent(leftSide_Parent);
  if (Trim(AnimationPlaceName) == "From_RightSide") characterObject.SetParent(rightSide_Parent);
}

void HomeScreen::ChangeLayer(Ref<Object> parent) {
  for (const Ref<Object>& child : parent->Children()) {
    if (Contains(child->name, "MaskImg")) {
      // Scale zero also shrinks everything below the mask, so there is no need to go deeper here.
      // Other children are searched in turn; `parent` itself is not tested.
      child->scale = {};
    } else {
      ChangeLayer(child);
    }
  }
}

// Appends without clearing, so calls made in several languages gather in one text, each block
// headed by its language name.
void HomeScreen::PrintCurrentLanguageLettersData() {
  allLangData += fmt::format(
      "------{}------\nchar_upper_en: {}\nchar_upper_show: {}\nchar_upper_nontracing: {}\n",
      LocaleManager::currentLocale->languageName, Join(CharactersManager::char_upper_en, " | "),
      Join(CharactersManager::char_upper_show, " | "), Join(CharactersManager::char_upper_nontracing, " | "));
}

}  // namespace tovin
