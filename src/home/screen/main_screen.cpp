/*
 * Decides what the main screen shows and moves its controls into place. Stored preferences, the
 * flags in Constants and the screens known to StackManager settle which buttons are active;
 * ManageModes then deals the active games into two rows and has LinkControls join everything for
 * the arrow keys. Five clusters of side controls wait off screen until activation slides them in
 * one after another, and return there on deactivation. Visibility has to be settled before the
 * links are made, since hidden controls are left out of them.
 */
#include "home/screen/main_screen.h"

#include <algorithm>

#include "app/audio/bg_music_controller.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/keyboard/screen_navigation.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/stack_manager.h"
#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/render/canvas.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/ui/layout/layout.h"
#include "home/greetings/intro_queue.h"
#include "home/screen/game_rows.h"
#include "home/screen/optional_buttons.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/locale_manager.h"
#include "platform/preferences.h"
#include "profiles/screens/add_user.h"
#include "profiles/screens/profile_switcher.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

constexpr const char* kFunModesButton = "Box9";
constexpr float kSlideSeconds = 0.4f;
constexpr float kSlideStagger = 0.1f;
// Added to a parked height for clusters that leave at the top and negated for those that leave at
// the bottom.
constexpr float kOffScreen = 500;
// Shared by three things: the certificate badge check, the first notice to grown-ups, and stopping
// the rabbit after the first frame.
constexpr float kNoticeDelay = 0.5f;
constexpr float kFirstNetworkCheck = 4;
constexpr float kNetworkCheckPeriod = 15;
// Together with kNoticeDelay this makes TellGrownUps run 0.5, 1.5, 2.5 seconds after activation,
// and so on until the screen is deactivated.
constexpr float kGrownUpNoticePeriod = 1;
constexpr float kLogoLockSeconds = 1;
constexpr float kIndentWithoutMoreApps = 40;
constexpr int kRoomHintVisit = 2;

// Removes four stored keys once. "Zarbelle" is the mark that this was done, so it must stay out of
// the list below, or the removal would run again at each creation.
void ForgetOldMoreAppsState() {
  if (Preferences::GetInt("Zarbelle") != 0) return;
  Preferences::SetInt("Zarbelle", 1);
  for (const char* key : {"IsMoreAppBtn", "MoreAppKidsClicked", "MoreAppParentClicked", "MoreAppAlertBtn"})
    Preferences::DeleteKey(key);
}

// Overrides one neighbour link after LinkLines has run. It does so only for a neighbour that is
// active, so the link already made stands when the preferred button is hidden.
void Relink(const Ref<Object>& control, Ref<Selectable> Selectable::*side, const Ref<Object>& neighbour) {
  if (neighbour->IsActive()) (*control->Get<Selectable>()).*side = neighbour->Get<Selectable>();
}

// Takes the buttons of one cluster and pops them together; ButtonsAnimtion passes it to each slide
// to run at the end.
void PopEach(std::vector<Ref<Object>> controls) {
  for (const Ref<Object>& control : controls) GameUIController::Object_Scale_Animation(control);
}

}  // namespace

TOVIN_COMPONENT(Mainscreen);

// Registers fields and handlers under text names. These are separate from the C++ names, as
// "private ButtonsAnimtion" shows, so renaming a member does not call for changing its string.
void Mainscreen::Describe(Schema& schema) {
  schema.Field("btnSticker", &Mainscreen::btnSticker)
      .Field("SettingButton", &Mainscreen::SettingButton)
      .Field("btnMoreApps", &Mainscreen::btnMoreApps)
      .Field("btnWhyFREE", &Mainscreen::btnWhyFREE)
      .Field("btnTovinFriends", &Mainscreen::btnTovinFriends)
      .Field("MoreLanguageBtn", &Mainscreen::MoreLanguageBtn)
      .Field("GameplayLangSelect", &Mainscreen::GameplayLangSelect)
      .Field("TovinRoomBtn", &Mainscreen::TovinRoomBtn)
      .Field("UserNameLogo", &Mainscreen::UserNameLogo)
      .Field("newModeBadge", &Mainscreen::newModeBadge)
      .Field("funTracingModeBadge", &Mainscreen::funTracingModeBadge)
      .Field("lstModeButtons", &Mainscreen::lstModeButtons)
      .Field("BtnUpperLeftParent", &Mainscreen::BtnUpperLeftParent)
      .Field("BtnBottomRightParent", &Mainscreen::BtnBottomRightParent)
      .Field("BtnBottomLeftParent", &Mainscreen::BtnBottomLeftParent)
      .Field("GameplayModeBtn", &Mainscreen::GameplayModeBtn)
      .Field("leftSide_Parent", &Mainscreen::leftSide_Parent)
      .Field("rightSide_Parent", &Mainscreen::rightSide_Parent)
      .Field("HighLightForMore", &Mainscreen::HighLightForMore)
      .Field("SettingScreenHandClick", &Mainscreen::SettingScreenHandClick)
      .Field("TovinRoomHelp", &Mainscreen::TovinRoomHelp)
      .Field("wifiObject", &Mainscreen::wifiObject)
      .Field("bubbleLangTitle", &Mainscreen::bubbleLangTitle)
      .Handler("private ButtonsAnimtion", &Mainscreen::ButtonsAnimtion)
      .Handler("ChangeLayer", &Mainscreen::ChangeLayer)
      .Handler("PrintCurrentLanguageLettersData", &Mainscreen::PrintCurrentLanguageLettersData)
      .Handler("Experimental", &Mainscreen::Experimental)
      .Handler("onNoWIFIbuttonClicked", &Mainscreen::onNoWIFIbuttonClicked);
  DescribeGameButtons(schema);
  DescribeSideButtons(schema);
}

bool Mainscreen::IsOnTop() { return StackManager::GetPeekScreenName() == kName; }

void Mainscreen::OnCreate() {
  // Only an empty slot is filled, so a second screen does not push out the first.
  if (!instance) instance = this;
  LinkToAlbum();
  ForgetOldMoreAppsState();
  // Needed before the first activation: the slide starts from wherever the clusters stand, and
  // this sets them out of view.
  ParkButtons();
}

void Mainscreen::OnActivate() {
  Destroy(Scene::Find("GameplayClose"));
  ButtonsAnimtion();
  StackManager::OnScreenStatusUpdatedEvent.Add(this, &Mainscreen::OnScreenStatusUpdatedEvent);
  LocaleManager::OnLocaleChangedEvent.Add(this, &Mainscreen::OnlocaleChange);
  AddUser::OnProfilesChanged.Add(this, &Mainscreen::OnChangeUser);
  // Called directly, as the subscription above brings no news of the state the screen starts in.
  // OnlocaleChange is called next for the same reason.
  OnScreenStatusUpdatedEvent(false, kName);
  OnlocaleChange();
  SettingScreenHandClick->SetActive(false);
  EnableUserNameLogo_Raycaster();
  CallAfter(kNoticeDelay, &Mainscreen::certificateBadgeShowCheck);
  CallEvery(kNoticeDelay, kGrownUpNoticePeriod, &Mainscreen::TellGrownUps);
  // Counts each activation, since the increment comes before the `&&`. The hint appears when the
  // counter becomes exactly 2 and "TovinRoomOpen" is still 0; at 3 and beyond it is not switched
  // on here.
  if (++Constants::MainScreenCounter == kRoomHintVisit && Preferences::GetInt("TovinRoomOpen") == 0)
    TovinRoomHelp->SetActive(true);
}

void Mainscreen::OnFirstFrame() {
  StackManager::Push(Self());
  startInitialized = true;
  ShowSideButtons();
  if (Constants::isBackToMain) BgMusicController::ChangeBackgroundMusicVolume(1);
  // Must come before ManageModes, because the profile logo is part of the bottom line that gets
  // linked.
  OnChangeUser();
  CallAfter(kNoticeDelay, &Mainscreen::StopRabbit);
  // The network is checked on a timer only when the keyboard is used for navigation: first after 4
  // seconds, then every 15.
  if (KeyboardNavigationController::isKeyBoardNavigation)
    CallEvery(kFirstNetworkCheck, kNetworkCheckPeriod, &Mainscreen::CheckInternetConnection);
  ManageModes();
}

void Mainscreen::OnDeactivate() {
  ParkButtons();
  StackManager::OnScreenStatusUpdatedEvent.Remove(this);
  LocaleManager::OnLocaleChangedEvent.Remove(this);
  // Takes back calls that may still be pending, among them two that repeat and would not end by
  // themselves.
  CancelCall(&Mainscreen::OfferReadyLanguage);
  CancelCall(&Mainscreen::CheckInternetConnection);
  CancelCall(&Mainscreen::TellGrownUps);
  // The intro controller may not exist at this point, so it is tested before it is told to stop.
  if (CharacterIntroController::Instance) CharacterIntroController::Instance->StopAnimationFromMainScreen();
}

void Mainscreen::ShowSideButtons() {
  // Looked up once for two buttons. If the grown-ups' screen is absent, both settings and
  // languages are hidden, even when the language popup is there.
  const bool hasGate = StackManager::HasScreen("UIScreens", "GrownUPScreen");
  SettingButton->SetActive(hasGate);
  MoreLanguageBtn->SetActive(hasGate && StackManager::HasScreen("UIScreens", "LanguageChangePopup"));
  btnSticker->SetActive(StackManager::HasScreen("UIPrefeb", "StickerShowcase"));
  // Read these Constants flags as "hide": the button shows only when the flag is false and the
  // feature is available. The for-parents and more-apps buttons below follow the same pattern.
  TovinRoomBtn->SetActive(!Constants::IsTovinRoomBtn && optional_buttons::HasRoom());
  ForParentsButton()->SetActive(!Constants::IsOurStoryBtn && optional_buttons::HasForParents());
  if (Preferences::GetInt("WhyItsFreeBadgeAnim") == 1) Deactive_BadgeOnWhyFree_Btn();

  const bool showMoreApps = !Constants::IsMoreAppBtn && optional_buttons::HasMoreApps();
  btnMoreApps->SetActive(showMoreApps);
  btnTovinFriends->SetActive(optional_buttons::HasFamilyShop());
  // The left padding stands in for the missing more-apps button: 0 when it is shown, 40 when it is
  // not.
  BtnBottomLeftParent->Get<LayoutGroup>()->padding = {.left = showMoreApps ? 0 : kIndentWithoutMoreApps,
                                                      .bottom = 3};
  HighLightForMore->SetActive(Preferences::GetInt("AlertNewAppQuibbet") != 1);
  btnMoreApps->At("Shop_Non_Amazon").SetActive(!Constants::WoodenToyButtonVisibility());
}

// Used at creation and at deactivation. It places the clusters at once, without a tween, and may
// meet ones that are not assigned.
void Mainscreen::ParkButtons() {
  const std::pair<const Ref<Object>&, Vec2> places[] = {{BtnUpperLeftParent, {0, kOffScreen}},
                                                        {BtnBottomRightParent, {0, -kOffScreen}},
                                                        {BtnBottomLeftParent, {0, -kOffScreen}},
                                                        {TovinRoomBtn, {-20, kOffScreen}},
                                                        {UserNameLogo, {50, -kOffScreen}}};
  for (const auto& [cluster, place] : places) {
    if (!cluster) continue;
    // Ends any slide or delayed start left from ButtonsAnimtion, which would otherwise carry the
    // cluster back into view.
    tween::Kill(cluster);
    cluster->anchoredPosition = place;
  }
}

void Mainscreen::ButtonsAnimtion() {
  const struct {
    Ref<Object> cluster;
    Vec2 place;
    std::vector<Ref<Object>> popping;
  } slides[] = {{BtnUpperLeftParent, {0, 0}, {MoreLanguageBtn, GameplayLangSelect}},
                {BtnBottomRightParent, {0, 0}, {btnSticker, SettingButton}},
                {BtnBottomLeftParent, {0, 0}, {btnMoreApps, btnTovinFriends, btnWhyFREE}},
                {TovinRoomBtn, {-20, -20}, {TovinRoomBtn}},
                {UserNameLogo, {-10, 40}, {UserNameLogo}}};
  // Grows by 0.1 with each cluster, so the third, at the bottom left, sets off after 0.2 seconds
  // and arrives at 0.6.
  float delay = 0;
  for (const auto& slide : slides) {
    tween::Move(slide.cluster, slide.place, kSlideSeconds)
        .Ease(Ease::Linear)
        .Delay(delay)
        .Then(this, PopEach, slide.popping);
    delay += kSlideStagger;
  }
}

// The list is rebuilt from nothing on each call, so it can be called again whenever a setting
// changes which games are offered.
void Mainscreen::ManageModes() {
  modesList.clear();
  for (const Ref<Object>& button : lstModeButtons) {
    if (button->name == kFunModesButton) button->SetActive(Constants::isFunModeOn && HasFunModes());
    for (const HomeGame& game : HomeGame::All()) {
      // Runs after the fun-modes test, so if a game were registered for that button too, its
      // answer would be the one that counts.
      if (game.button == button->name) button->SetActive(game.IsOffered());
    }
    if (button->IsActiveSelf()) modesList.push_back(button);
  }
  // Has to precede LinkControls, which reads the rows back through Shown.
  GameplayModeBtn->Get<GameRows>()->Deal(modesList, Constants::isFunModeOn);
  for (const Ref<Object>& cluster : {BtnBottomLeftParent, BtnBottomRightParent})
    cluster->Get<LayoutGroup>()->reverse = Constants::IsArabicLanguage();
  LinkControls();
}

void Mainscreen::LinkControls() {
  GameRows::Line top = {MoreLanguageBtn, GameplayLangSelect->Find("Press"), TovinRoomBtn};
  GameRows::Line bottom = {btnMoreApps,        btnTovinFriends,
                           ForParentsButton(), UserNameLogo->Find("UserDropdown"),
                           btnSticker,         SettingButton};
  // Keeps left and right on the arrow keys in step with the mirrored bottom clusters. In Arabic
  // script the bottom line runs from settings to more apps.
  if (Constants::IsArabicLanguage()) {
    std::ranges::reverse(top);
    std::ranges::reverse(bottom);
  }
  const GameRows& rows = *GameplayModeBtn->Get<GameRows>();
  const GameRows::Line upper = rows.Shown("1"), lower = rows.Shown("2");
  LinkLines({top, upper, lower, bottom});

  // Where these buttons are shown, they take the place of the nearest neighbour.
  for (const Ref<Object>& game : upper) Relink(game, &Selectable::up, TovinRoomBtn);
  // Down from the games leads to more apps, if shown. The links start from row "2", or from row
  // "1" when the second row holds nothing.
  for (const Ref<Object>& game : lower.empty() ? upper : lower) Relink(game, &Selectable::down, btnMoreApps);
  // The language button stands in the top corner, so the for-parents button's right is along the bottom
  // line: the profile logo when shown, else the stickers.
}

void Mainscreen::Experimental() { MainScreenNavigation::MainMenuSelectFirstSelectable(); }

void Mainscreen::OnChangeUser() {
  // Both conditions are needed: a child must have been named, and there must be at least two users
  // to switch between.
  const bool show = Preferences::GetInt("IsFirstTimeUserAdd") == 1 && UserDataManager::CheckUsersCount() >= 2;
  UserNameLogo->SetActive(show);
  if (show && UserNameLogo->IsActive()) UserNameLogo->GetInChildren<ProfileSwitcher>()->LoadUserName();
}

// So that the list of children cannot open during a transition.
void Mainscreen::DisableUserNameLogo_Raycaster() {
  // A destroyed screen has no logo left to lock, so nothing is touched or scheduled.
  if (IsDestroyed()) return;
  UserNameLogo->Get<Canvas>()->takesPresses = false;
  CallAfter(kLogoLockSeconds, &Mainscreen::EnableUserNameLogo_Raycaster);
}

void Mainscreen::EnableUserNameLogo_Raycaster() { UserNameLogo->Get<Canvas>()->takesPresses = true; }

// Hangs the character under the left or right parent according to the place name, ignoring spaces
// around it. An unknown name changes nothing.
void Mainscreen::characterBehindTree(Object& characterObject, std::string_view AnimationPlaceName) {
  if (Trim(AnimationPlaceName) == "From_LeftSide") characterObject.SetParent(leftSide_Parent);
  if (Trim(AnimationPlaceName) == "From_RightSide") characterObject.SetParent(rightSide_Parent);
}

// Walks the tree depth first. A child with "MaskImg" in its name is scaled to zero and its own
// children are skipped, as they vanish with it.
void Mainscreen::ChangeLayer(Ref<Object> parent) {
  for (const Ref<Object>& child : parent->Children()) {
    if (Contains(child->name, "MaskImg")) {
      child->scale = {};
    } else {
      ChangeLayer(child);
    }
  }
}

// Each call adds one block to the end of the text, with the letters of each alphabet separated by
// " | ".
void Mainscreen::PrintCurrentLanguageLettersData() {
  allLangData += fmt::format(
      "------{}------\nchar_upper_en: {}\nchar_upper_show: {}\nchar_upper_nontracing: {}\n",
      LocaleManager::currentLocale->languageName, Join(CharactersManager::char_upper_en, " | "),
      Join(CharactersManager::char_upper_show, " | "), Join(CharactersManager::char_upper_nontracing, " | "));
}

}  // namespace tovin
