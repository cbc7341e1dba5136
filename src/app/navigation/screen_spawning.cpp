/*
 * Creates screens from templates addressed as "folder/name". Spawns onto a canvas meet in
 * SpawnScreen, which resets scale, position and size. The kept onboarding screen is the exception:
 * it is shown again instead of created, and pushed if the stack lacks it.
 */
#include "app/navigation/stack_manager.h"
#include "app/settings/session.h"
#include "engine/scene/templates.h"

namespace tovin {
namespace {

Template ScreenTemplate(std::string_view folder, std::string_view name) {
  return Template(fmt::format("{}/{}", folder, name));
}

Ref<Object> Create(const Template& screen, Ref<Object> parent) {
  // Keeps what follows the last slash, so "UIPrefab/MainScreen" becomes "MainScreen", the name the
  // stack and ScreenRules go by. With no slash, npos + 1 wraps to 0 and the whole name is used.
  return screen.InstantiateAs(screen.Name().substr(screen.Name().rfind('/') + 1), parent);
}

}  // namespace

bool StackManager::HasScreen(std::string_view ConcatPath, std::string_view ObjectName) {
  return static_cast<bool>(ScreenTemplate(ConcatPath, ObjectName));
}

Ref<Object> StackManager::SpawnScreen(const Template& screen, Object& canvas) {
  const Ref<Object> object = Create(screen, canvas);
  if (!object) return nullptr;
  object->scale = {1, 1};
  object->anchoredPosition = {};
  // "Leaves" keeps the size its template gives it.
  if (object->name != "Leaves") object->sizeDelta = {};
  return object;
}

Ref<Object> StackManager::SpawnObjectFromResource(std::string_view ConcatPath, std::string_view ObjectName,
                                                  bool isIncanvas) {
  Log("SpawnObjectFromResource:{}", ObjectName);
  const Template screen = ScreenTemplate(ConcatPath, ObjectName);
  // Off the canvas the object gets no parent, and its layout stays as the template has it.
  return isIncanvas ? SpawnScreen(screen, CanvasUIInstance()) : Create(screen, nullptr);
}

Ref<Object> StackManager::SpawnUIObjectFromResource(std::string_view ConcatPath, std::string_view ObjectName,
                                                    bool useUICanvas) {
  Log("My First log of onboarding :{}{}", ConcatPath, ObjectName);
  Log("SpawnUIScreen: {} , {}", ConcatPath, ObjectName);
  if (ObjectName == "OnBoardingHelpPopup" && Instance()->onBoardingScreen) return ShowKeptOnboarding();
  return SpawnScreen(ScreenTemplate(ConcatPath, ObjectName),
                     useUICanvas ? staticUICanvas() : CanvasUIInstance());
}

Ref<Object> StackManager::ShowKeptOnboarding() {
  Object& popup = *Instance()->onBoardingScreen;
  popup.SetActive(true);
  popup.MoveToFront();
  for (size_t i = 0; i < popup.Components().size(); ++i) popup.Components()[i]->SetEnabled(true);
  // It may still be on the stack from an earlier showing, and a second entry would have to be
  // closed twice.
  if (!Holds(popup)) {
    Log("Push Onboarding from SpawnUI");
    Push(popup);
  }
  return popup;
}

void StackManager::ReturnToMainScreen() {
  // Set before the spawn, so that the new screen finds it true however early it looks.
  Session::isBackToMain = true;
  SpawnObjectFromResource("UIPrefab", "MainScreen");
}

void StackManager::CommonPopUp() {
  Log("CommonPopup");
  if (const Ref<Object> popup = SpawnObjectFromResource("UIPrefab", "NoInternetConnectionErrorPopup")) {
    // Renamed so that the stack and ScreenRules do not take it for the template's own popup.
    popup->name = "CommonPopup";
  }
}

}  // namespace tovin
