#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tovin {

class BackKeyWarning;
class Template;

// The one stack of screens, known by their objects' names. A screen pushes itself on its first frame; the
// top one has the player's attention, and `close` and the back key act on it as its ScreenRules say.
class StackManager : public Component {
 public:
  // Bottom first. An entry may have been destroyed since. Editing it directly raises no event.
  static inline std::vector<Ref<Object>>& popupStack = PerRun<std::vector<Ref<Object>>>();
  // Raised with true and the new top's name.
  static inline auto& OnScreenStatusUpdatedEvent = PerRun<Event<bool, const std::string&>>();
  // Raised before a second back press runs a game's exitGame.
  static inline Event<>& OnGameExiting = PerRun<Event<>>();
  static inline bool& isBackFromGamePlay = PerRun(false);

  Ref<Object> CanvasUI;  // "Maincanvas", where most screens live.
  Ref<Object> UICanvas;  // For full-screen games.
  Ref<Object> MainBackground;
  Ref<Object> GameplayBackground;
  Ref<Object> onBoardingScreen;

  static void Describe(Schema& schema);
  // None outside the main scene.
  static Ref<StackManager> Instance();
  static Object& CanvasUIInstance() { return *Instance()->CanvasUI; }
  static Object& staticUICanvas() { return *Instance()->UICanvas; }

  static void Push(Ref<Object> screen);
  // Drops one destroyed entry from the top, if there is one.
  static Ref<Object> Peek();
  static Ref<Object> Pop();
  static void PopAndDestroy() { Destroy(Pop()); }
  // Empty when the stack is, or when its top was destroyed.
  static std::string GetPeekScreenName();
  static bool Holds(const Object& screen);
  static void EventFireForScreenChange();
  static void Reset() { popupStack.clear(); }
  static void close();
  // Closes what lies above the topmost screen of that name, if the stack holds one, so that the next close or
  // screen that takes its place acts on it and not on a popup that opened over it meanwhile.
  static void CloseAbove(std::string_view screenName);
  // As if the back key had been pressed.
  static void back();
  static void DisableBackButtonDelay(float seconds);
  static void EnableBack(float seconds);
  static bool BackKeyAllowed() { return backKeyAllowed; }
  // A reward holds the back key while it plays, and lets it go as it closes.
  static void AllowBackKey(bool allowed) { backKeyAllowed = allowed; }

  // These create a screen named like its template, filling a canvas. They do not push it. A missing template
  // is a fault and gives none; ask HasScreen first about a screen that a build may lack.
  static bool HasScreen(std::string_view ConcatPath, std::string_view ObjectName);
  static Ref<Object> SpawnObjectFromResource(std::string_view ConcatPath, std::string_view ObjectName,
                                             bool isIncanvas = true);
  static Ref<Object> SpawnUIObjectFromResource(std::string_view ConcatPath, std::string_view ObjectName,
                                               bool useUICanvas = false);
  // Also serves a pack's templates.
  static Ref<Object> SpawnScreen(const Template& screen, Object& canvas);
  // A fresh home screen that knows the player is coming back to it.
  static void ReturnToMainScreen();
  static void CommonPopUp();

  static void ShowGameBG(bool show);
  static void HideAllBG(bool show);
  static bool IsLeafAnimation();  // Whether the loading curtain is showing.
  static void StartLoadingIndicator();
  static void StartLoadingIndicator(float seconds);
  static void StopLoadingIndicator();

 private:
  static inline bool& backKeyAllowed = PerRun(true);

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  static void AskToQuit();
  static void BackOutOf(Object& screen);
  void ExitGameOnSecondPress(Object& game);
  static Ref<Object> ShowKeptOnboarding();

  static inline Ref<StackManager> _instance;
  Ref<Object> LoadingBar;
  Ref<BackKeyWarning> GamePlayAccidentalBack;
};

}  // namespace tovin
