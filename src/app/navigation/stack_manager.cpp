/*
 * Keeps the stack of screens, the two backgrounds and the loading bar. Screens enter through Push,
 * and close removes the top one by its own rule, by the certificate popup's path or by a plain pop
 * and destroy, then announces the screen now on top. The functions are mostly static and reach
 * scene objects through Instance, so those that show or hide something need the main scene to be
 * loaded.
 */
#include "app/navigation/stack_manager.h"

#include <algorithm>

#include "app/launch/first_launch.h"
#include "app/navigation/back_key_warning.h"
#include "app/navigation/curtain.h"
#include "app/navigation/screen_rules.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// With one of these on top, ShowGameBG(true) hides the main background and leaves the gameplay one
// as it was.
constexpr std::string_view kGamesWithOwnBackdrop[] = {"SubmarineMode", "CannonMode",
                                                      "RecogniseLetterMode_GamePlay", "BingoMode",
                                                      "UppercaseLowercaseAndObjectsMode"};

void Show(const Ref<Object>& object, bool show) {
  if (object) object->SetActive(show);
}

void CloseCertificatePopup() {
  // The popup has to go first, so that Peek gives the game beneath it.
  StackManager::PopAndDestroy();
  const Ref<Object> game = StackManager::Peek();
  if (!game) return;
  Log("SM2 : close:Peek={}", game->name);
  if (const auto& nextRound = ScreenRules::For(game->name).nextRound) nextRound(*game);
}

}  // namespace

TOVIN_COMPONENT(StackManager);

void StackManager::Describe(Schema& schema) {
  schema.Field("CanvasUI", &StackManager::CanvasUI)
      .Field("UICanvas", &StackManager::UICanvas)
      .Field("MainBackground", &StackManager::MainBackground)
      .Field("GameplayBackground", &StackManager::GameplayBackground)
      .Field("onBoardingScreen", &StackManager::onBoardingScreen)
      .Field("LoadingBar", &StackManager::LoadingBar)
      .Field("GamePlayAccidentalBack", &StackManager::GamePlayAccidentalBack);
}

Ref<StackManager> StackManager::Instance() {
  // Looked up whenever the kept reference is empty, so a caller that runs before OnCreate still
  // gets the component.
  if (!_instance) _instance = Scene::FindComponent<StackManager>();
  return _instance;
}

void StackManager::OnCreate() {
  if (!_instance) _instance = this;
}

void StackManager::OnActivate() {
  const int stage = kFirstLaunchesStage.Get();
  Log(" Stack manager AppLaunchCountForHelp : {}", stage);
  // Until this stage is reached the help popup stays. From then on it is removed, whether the
  // field holds it or it is only found in the scene by name.
  if (stage < FirstLaunch::kOnboarded) return;
  if (onBoardingScreen) {
    Log("Destroy OnboardingPopup : {}", onBoardingScreen->name);
    onBoardingScreen->Destroy();
  } else {
    Log("OnBoardingHelpPopup is null");
    Destroy(Scene::Find("OnBoardingHelpPopup"));
  }
}

void StackManager::OnFirstFrame() {
  Input::SetMultiTouch(true);
  ShowGameBG(false);
}

void StackManager::Push(Ref<Object> screen) {
  // Raised before the screen is added, so a listener that calls Peek still gets the previous top.
  if (screen) OnScreenStatusUpdatedEvent(true, std::string(screen->name));
  popupStack.push_back(screen);
}

Ref<Object> StackManager::Peek() {
  // With a game under two destroyed popups, the first call gives an empty Ref and the second gives
  // the game.
  if (!popupStack.empty() && !popupStack.back()) popupStack.pop_back();
  return popupStack.empty() ? nullptr : popupStack.back();
}

Ref<Object> StackManager::Pop() {
  std::vector<std::string> names;
  // Inserting at the front lists the top screen first, so names.front() below is the one about to
  // go.
  for (const Ref<Object>& screen : popupStack) names.insert(names.begin(), screen ? screen->name : "");
  Log("Before Pop:{}  All : {}", names.size(), Join(names, ","));
  if (popupStack.empty()) return nullptr;
  Log("Pop:{}", names.front());
  const Ref<Object> top = popupStack.back();
  popupStack.pop_back();
  return top;
}

std::string StackManager::GetPeekScreenName() {
  return popupStack.empty() || !popupStack.back() ? "" : popupStack.back()->name;
}

bool StackManager::Holds(const Object& screen) {
  // Compares the objects themselves, so another screen of the same name does not count.
  return std::ranges::any_of(popupStack, [&](const Ref<Object>& entry) { return entry == &screen; });
}

void StackManager::EventFireForScreenChange() {
  if (const Ref<Object> top = Peek()) OnScreenStatusUpdatedEvent(true, std::string(top->name));
}

void StackManager::CloseAbove(std::string_view screenName) {
  const auto named = [&](const Ref<Object>& screen) { return screen && screen->name == screenName; };
  // If no entry had the name, the loop below would go on closing screens that were never meant to
  // go.
  if (std::ranges::none_of(popupStack, named)) return;
  for (Ref<Object> top = Peek(); !named(top); top = Peek()) {
    close();
    // A screen's own close rule may leave it on the stack, and the loop would then never end.
    if (Peek() == top) return;  // One that will not close stays.
  }
}

void StackManager::close() {
  const Ref<Object> top = Peek();
  Log("SM : close:Peek={}", top ? top->name : "peek is null");
  if (!top) return;
  // Comes before the certificate check, so a rule set for that popup replaces its built-in path.
  if (const auto& ownClose = ScreenRules::For(top->name).close) {
    ownClose(*top);
  } else if (top->name == "CertificateGetPopup") {
    CloseCertificatePopup();
  } else {
    Log("==>Destroy popup|{}", top->name);
    PopAndDestroy();
  }
  // Fires even when the top screen has not changed, because its own rule kept it.
  EventFireForScreenChange();
}

void StackManager::ShowGameBG(bool show) {
  Show(Instance()->MainBackground, !show);
  if (show) {
    Log("GetPeekScreenName|{}", GetPeekScreenName());
    if (std::ranges::count(kGamesWithOwnBackdrop, GetPeekScreenName()) > 0) return;
  }
  Show(Instance()->GameplayBackground, show);
}

void StackManager::HideAllBG(bool show) {
  // Unlike ShowGameBG, which switches between the two backgrounds, this shows or hides both
  // together.
  Show(Instance()->MainBackground, show);
  Show(Instance()->GameplayBackground, show);
}

bool StackManager::IsLeafAnimation() { return Curtain::IsShowing(); }
void StackManager::StartLoadingIndicator() { Show(Instance()->LoadingBar, true); }
void StackManager::StopLoadingIndicator() { Show(Instance()->LoadingBar, false); }

void StackManager::StartLoadingIndicator(float seconds) {
  StartLoadingIndicator();
  // All callers share one bar, so when the time is up it is hidden even if another call has asked
  // for it since.
  Instance()->CallAfter(seconds, StopLoadingIndicator);
}

}  // namespace tovin
