/*
 * Runs the onboarding from its delayed set-up to its closing. InitializePopup fills lstActiveTabs
 * with the pages on offer, and until then the empty list tells activation and swipes that nothing
 * is ready. currentPageCount is an index into that list, and the buttons and swipes turn pages
 * through ChangePage, which closes the popup when asked to go past the last one. The close button,
 * the back key and, in the short form, a timer lead to Close as well. OnDeactivate gives
 * multi-touch back, drops the pending set-up and timed close, and lets the intro queue go on.
 */
#include "home/onboarding/onboarding_popup.h"

#include "app/audio/vibration.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/keyboard/screen_navigation.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/press_then.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/language_traits.h"
#include "content/stored_values.h"
#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/render/fade_group.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "home/greetings/intro_queue.h"
#include "home/onboarding/page_motion.h"
#include "localisation/text/font_sizes.h"
#include "localisation/ui_language.h"
#include "localisation/widgets/language_stepper.h"
#include "profiles/stored/stored_value.h"

namespace tovin {
namespace {

using enum EnumOnBoardingHelp;

// Indexed by the value of EnumOnBoardingHelp, so the order must follow the enum. The names must
// also be those of the page objects, since ShowCurrentPage compares them.
constexpr const char* kPageNames[] = {"OurImpactTab", "OurstoryTab", "ForParentsTab"};
// What sits side by side on a page, and changes sides when the interface reads from the right. Moving them
// leaves their scales to the pop-in.
constexpr const char* kSideBySide[] = {"ScreenContent/Body_1",      "ScreenContent/Body_2",
                                       "ScreenContent/Body/txt",    "ScreenContent/Body/Pane",
                                       "ScreenContent/Body/Window", "ScreenContent/Body/BottomPanel"};
constexpr DeviceValue<int> kShownBefore{"IsIntialHelpEnable", 0, "1 once the onboarding was shown."};
// Written, never read back: kept as the game has always stored it.
constexpr DeviceValue<int> kLanguageDetected{"LanguageDetectionCompleted", 0,
                                             "1 once the first launch's language offer was over."};

constexpr float kInitialiseDelay = 0.35f;
constexpr float kOpeningLockSeconds = 3;
constexpr float kCloseButtonDelay = 5;
// For the short form, which closes by itself at 10 s: the button is then there for the last 6 s.
constexpr float kShortCloseButtonDelay = 4;
constexpr float kAutoCloseDelay = 10;

constexpr float kPressLockSeconds = 0.5f;
constexpr float kTurnLockSeconds = 0.8f;
constexpr float kFadeOutSeconds = 0.3f;
constexpr float kTurnBackSeconds = 0.25f;
constexpr float kFocusDelay = 0.7f;
constexpr float kSwipeDistance = 50;

constexpr float kLogoSeconds = 0.75f;
constexpr Vec2 kLogoAnchor{1, 0};
constexpr Vec2 kLogoPlace{-67, 46};
constexpr Vec2 kLogoSize{114, 72};

// For these three languages InitializePopup drops the story page and uses the short form.
bool HasSecondPage() {
  const std::string code = ToUpper(uiLanguage);
  return code != "ET" && code != "EU" && code != "SQ";
}

// Forward is a swipe towards the side the text starts from.
float ForwardTravel(float from, float to) { return LanguageTraits::IsArabicScript() ? to - from : from - to; }

void Vibrate() { VibationController::Instance().Vibrate(); }

// The steps overlap. The button shrinks to 0.96 by 0.05 s, then its height peaks at 0.12 s and its
// width at 0.2 s, and both are back at 1 at 0.3 s.
void PlayPress(Object& button) {
  tween::Sequence(button)
      .Append(tween::Scale(button, 0.96f, 0.05f))
      .Insert(0.05f, tween::ScaleY(button, 1.1f, 0.07f))
      .Insert(0.12f, tween::ScaleY(button, 1, 0.18f))
      .Insert(0.05f, tween::ScaleX(button, 1.07f, 0.15f))
      .Insert(0.2f, tween::ScaleX(button, 1, 0.1f));
}

}  // namespace

TOVIN_COMPONENT(OnboardingPopup);

void OnboardingPopup::Describe(Schema& schema) {
  using Popup = OnboardingPopup;
  schema.Field("screenContainer", &Popup::screenContainer)
      .Field("BottomButtonPanel", &Popup::BottomButtonPanel)
      .Field("closeButtonIcon", &Popup::closeButtonIcon)
      .Field("imgLogo", &Popup::imgLogo)
      .Field("dots", &Popup::dots)
      .Field("whiteDOT", &Popup::whiteDOT)
      .Field("GreenDOT", &Popup::GreenDOT)
      .Field("titleBounceAmplitude", &Popup::titleBounceAmplitude)
      .Handler("onNextButtonClick", &Popup::onNextButtonClick)
      .Handler("onPreviousButtonclick", &Popup::onPreviousButtonclick)
      .Handler("closeButton", &Popup::closeButton);
}

void OnboardingPopup::OnCreate() {
  if (!Instance) Instance = this;
  FontSizes::onboardingPopup = Self();
  LanguageStepper::OnStepped.Add(this, &OnboardingPopup::ForEditorLocalization);
}

void OnboardingPopup::OnActivate() {
  // Has to read the mark before the next line sets it, or no launch would count as the first.
  if (kShownBefore.Get() == 0) InputLock::IsFirstLaunchPopupOpen = true;
  // Marked on being shown, not on being closed, so a player who quits midway has still had it.
  for (const auto* done : {&kShownBefore, &kLanguageDetected, &kLanguageOfferShown}) done->Set(1);
  Input::SetMultiTouch(false);
  // Shown again, it carries on where it was.
  if (lstActiveTabs.empty()) CallAfter(kInitialiseDelay, &OnboardingPopup::InitializePopup);
}

void OnboardingPopup::OnFirstFrame() {
  // The place is measured from the anchors, so all five tweens share one length and easing to
  // carry the logo over in a single movement.
  for (const Tween& move :
       {tween::AnchorMin(imgLogo, kLogoAnchor, kLogoSeconds),
        tween::AnchorMax(imgLogo, kLogoAnchor, kLogoSeconds), tween::Move(imgLogo, kLogoPlace, kLogoSeconds),
        tween::Size(imgLogo, kLogoSize, kLogoSeconds), tween::Scale(imgLogo, 1, kLogoSeconds)}) {
    move.Ease(Ease::OutCubic);
  }
}

void OnboardingPopup::OnDeactivate() {
  Input::SetMultiTouch(true);
  // Hidden within the first 0.35 s, the popup would otherwise set itself up and join the screen
  // stack while out of sight.
  CancelCall(&OnboardingPopup::InitializePopup);
  CancelCall(&OnboardingPopup::Close);
  if (IntroQueue::Instance) IntroQueue::Instance->StartAnimationFromMainScreen();
  InputLock::IsFirstLaunchPopupOpen = false;
}

void OnboardingPopup::InitializePopup() {
  // Checked first so that the popup does not get a second entry on the stack.
  if (!StackManager::Holds(Self())) StackManager::Push(Self());
  lstActiveTabs = {OurImpactTab, OurstoryTab, ForParentsTab};
  currentPageCount = 0;
  const bool brief = !HasSecondPage();
  if (brief) {
    // Leaves two pages, with ForParentsTab at index 1 though its enum value is 2. The button panel
    // goes too, so pages are turned by swipe here, and the timer closes the popup on whichever
    // page it stands.
    std::erase(lstActiveTabs, OurstoryTab);
    BottomButtonPanel->SetActive(false);
    CallAfter(kAutoCloseDelay, &OnboardingPopup::Close);
  }
  MirrorPages();
  SayHowToLeave();
  screenContainer->SetActive(true);
  InputLock::DisableInputForDelay(kOpeningLockSeconds);
  ShowCurrentPage();
  onboarding::FadeInSheet(CurrentPage());
  CallAfter(brief ? kShortCloseButtonDelay : kCloseButtonDelay, &OnboardingPopup::EnableClose);
}

void OnboardingPopup::MirrorPages() {
  // Mirroring flips signs, so it must run only when the direction differs from the last one
  // applied: 120 becomes -120, and a second pass would make it 120 again.
  if (pagesMirrored == LanguageTraits::IsArabicScript()) return;
  pagesMirrored = !pagesMirrored;
  for (const char* page : kPageNames) {
    for (const char* path : kSideBySide) {
      // A path that a page does not have is passed over.
      if (const Ref<Object> element = screenContainer->At(page).Find(path)) element->anchoredPosition.x *= -1;
    }
  }
}

// By keyboard a game is left with Escape, not by sliding the red button.
void OnboardingPopup::SayHowToLeave() {
  Object& point = screenContainer->At("ForParentsTab").At("ScreenContent").At("Body_2");
  const bool keys = KeyboardMode::IsOn();
  // Both texts are set each time, so that exactly one shows, whatever the template left on.
  point.At("txt").SetActive(!keys);
  point.At("txtKeys").SetActive(keys);
}

void OnboardingPopup::ForEditorLocalization() { lstActiveTabs = {OurImpactTab, OurstoryTab, ForParentsTab}; }

void OnboardingPopup::Close() {
  // Closing through the stack takes off the top screen, which is right only if that is this popup.
  // Otherwise it removes just its own entry and destroys itself.
  if (StackManager::Peek() == &Self()) return StackManager::close();
  // Whatever has opened above it stays.
  std::erase_if(StackManager::popupStack, [this](const Ref<Object>& screen) { return screen == &Self(); });
  Self().Destroy();
}

void OnboardingPopup::onNextButtonClick(Ref<Object> thisObject) {
  if (!GameUIController::AcceptPress(nullptr, kPressLockSeconds)) return;
  Vibrate();
  PlayPress(*thisObject);
  // A step of 1 from the last page closes the popup, so this button also serves as the way out.
  Start(&OnboardingPopup::ChangePage, 1);
}

void OnboardingPopup::onPreviousButtonclick(Ref<Object> thisObject) {
  if (!GameUIController::AcceptPress(nullptr, kPressLockSeconds)) return;
  Vibrate();
  GameUIController::Popup_Open_Delay(thisObject, 0, [this] { Start(&OnboardingPopup::ChangePage, -1); });
}

void OnboardingPopup::closeButton(Ref<Object> thisObject) {
  PressThen(thisObject, 0.1f, [this] { Close(); });
}

// Once their close button shows, the back key leaves the pages as it does. Late, once the screen stack has
// let the key pass, so that it does not go on to ask the home screen's quit question.
void OnboardingPopup::OnLateFrame() {
  if (!Input::KeyDown(Key::Escape) || !closeButtonIcon->IsActive() || !InputLock::canInput()) return;
  // With another screen on top, the key is not for this popup.
  if (StackManager::Peek() == &Self()) Close();
}

// Until the pages are set up there is none to turn, and a swipe would close the popup unread.
void OnboardingPopup::OnBeginDrag(const PointerEvent& event) {
  // Forgotten first, so that a drag refused below cannot go on from an earlier drag's starting
  // point.
  touchDownPos.reset();
  if (InputLock::canInput() && !lstActiveTabs.empty()) touchDownPos = event.LocalTo(Self());
}

void OnboardingPopup::OnDrag(const PointerEvent& event) {
  if (!touchDownPos || !InputLock::canInput()) return;
  // Read from the left, a drag from x 200 to 140 travels 60 and turns the page; read from the
  // right, it takes 200 to 260. A drag the other way comes out negative and does nothing.
  if (ForwardTravel(touchDownPos->x, event.LocalTo(Self()).x) <= kSwipeDistance) return;
  // One drag turns one page: without this, each further movement past the distance would start
  // another turn.
  touchDownPos.reset();
  Vibrate();
  Start(&OnboardingPopup::ChangePage, 1);
}

Routine OnboardingPopup::ChangePage(int step) {
  // Outlasts the wait below, so that no second press or swipe starts a turn from the old index.
  InputLock::DisableInputForDelay(kTurnLockSeconds);
  const int next = currentPageCount + step;
  // Before the first page there is nothing to turn to.
  if (next < 0) co_return;
  if (next >= std::ssize(lstActiveTabs)) {
    Close();
    co_return;
  }
  onboarding::FadeOutElements(CurrentPage(), kFadeOutSeconds);
  co_await Seconds(step > 0 ? kFadeOutSeconds : kTurnBackSeconds);

  // Changed only after the wait: until then CurrentPage has to mean the page that is fading out.
  currentPageCount = next;
  ShowCurrentPage();
  // From index to page number: index 0 is page 1, where the previous button is off.
  ButtonOnOff(next + 1);
  if (!KeyboardMode::IsOn()) co_return;
  const Ref<ScreenNavigation> keys = Self().Get<ScreenNavigation>();
  // Forgets the control chosen on the page just left, before the focus is set anew.
  keys->LastSelected = nullptr;
  KeyboardMode::ResetHighlightImageProperties();
  keys->SelectFirstSelectableAfterDelay(kFocusDelay);
}

void OnboardingPopup::ShowCurrentPage() {
  Object& shown = CurrentPage();
  for (const char* name : kPageNames) screenContainer->At(name).SetActive(name == shown.name);
  // The white dot marks the shown page, the green ones the others.
  for (int i = 0; i < std::ssize(dots); ++i) dots[i]->sprite = i == currentPageCount ? whiteDOT : GreenDOT;
  onboarding::PopInElements(shown, titleBounceAmplitude);
}

// Next is never disabled: on the last page it closes the popup.
void OnboardingPopup::ButtonOnOff(int currentPageNo) {
  const bool first = currentPageNo == 1;
  Object& previous = BottomButtonPanel->At("btnPrev");
  previous.At("iconDisable").SetActive(first);
  previous.Get<FadeGroup>("Look")->alpha = first ? 0 : 1;
  // Fading the button out only hides it, so presses are turned off separately.
  previous.Get<Button>()->interactable = !first;
}

// Gives a page in every case, as CurrentPage has to return one. An empty list yields OurImpactTab
// and a bad index the first page on offer, each with an error in the log.
EnumOnBoardingHelp OnboardingPopup::GetActiveTab(int index) const {
  if (lstActiveTabs.empty()) {
    LogError("[OnboardingPopup.GetActiveTab] lstActiveTabs is empty or null. TabIndex: {}", index);
    return OurImpactTab;
  }
  if (index >= 0 && index < std::ssize(lstActiveTabs)) return lstActiveTabs[index];
  LogError("[OnboardingPopup.GetActiveTab] TabIndex {} is out of range. List count: {}", index,
           lstActiveTabs.size());
  return lstActiveTabs.front();
}

Object& OnboardingPopup::CurrentPage() const {
  // Goes through the enum and not straight from the index, because the two part ways once the
  // story page is dropped.
  return screenContainer->At(kPageNames[static_cast<int>(GetActiveTab(currentPageCount))]);
}

}  // namespace tovin
