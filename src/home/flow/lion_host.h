#pragma once

#include "app/navigation/curtain.h"
#include "characters/lion/lion_state.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"

namespace tovin {

class Skeleton;

// What a character screen asks of the host.
enum class CharacterModuleStatus {
  None,
  EnableNext,
  DisableNext,
  CCLion_Out,
  CCLion_In,
  IdleTimer_Start,
  IdleTimer_Stop,
  IdleTimer_Reset
};

// The lion host: owns the loading curtain, and the one lion and the rabbit that screens borrow.
class LionHost : public Component, private Curtain::Provider {
 public:
  static constexpr float LoadingScreenTime = Curtain::kSeconds;
  static inline Ref<LionHost> Instance;
  // Raised with true before the curtain shows and with false as it hides: the home lion hides meanwhile.
  static Event<bool>& CurtainChanged();

  Ref<Object> LoadingScreen;
  Ref<Skeleton> _PellaCC;
  // While set, nobody takes the lion back at the end of a show. Whoever sets it must clear it again.
  bool isFromDemoScreen = false;
  bool isAnimationPlaying = false;
  bool tovinIsOutside = false;

  static void Describe(Schema& schema);

  // The lion, created now if he does not exist yet. He is 265 units high at scale 1, feet on his pivot.
  Skeleton& _TovinMain();
  void SpawnTovinCC();
  // His first child, which holds what follows his bones.
  Object& BoneRoot();

  // The caller locks input for LoadingScreenTime, waits that long and then closes the curtain.
  void OnLoadingScreen();
  void CloseActiveScreen();

  // Lends the lion for TovinTouch, BalloonPop or FindTovinInGift. Give him back before `parent` is destroyed.
  void OnInitCharacterInSpecificScreen_Tovin(SharedLionUse state, Ref<Object> parent);
  void DisableTovin();
  // For a borrower's OnDeactivate: takes the lion back only if he is still inside that object.
  static void TakeLionBackFrom(const Object& borrower);
  void OnInitCharacterInSpecificScreen_Pella(SharedLionUse state, Ref<Object> parent = nullptr);
  void DisablePella();
  static void TakeRabbitBackFrom(const Object& borrower);

  // Ends a character reward screen: takes the lion back and, a second later, hands back to the game.
  Routine moveLionInside();
  void UpdateStatusForGameplay(CharacterModuleStatus status, bool autoNext);
  void OnTovinRoomButtonClick() { isFromDemoScreen = true; }

 private:
  static constexpr int kNoLayer = -1;

  void OnCreate() override;
  void OnActivate() override;
  void ShowCurtain() override { OnLoadingScreen(); }
  void HideCurtain() override { CloseActiveScreen(); }
  bool IsCurtainShowing() const override { return LoadingScreen->IsActiveSelf(); }

  Object& PlaceLion(SharedLionUse state, Ref<Object> parent, Vec2 position, float scale, bool shown);
  void LendForTouch(Ref<Object> parent);
  void LendForBalloonPop(Ref<Object> parent);
  void LendForGiftGame(Ref<Object> parent);

  Template TovinCC;
  Ref<Object> PellaCCparent;
  Ref<Skeleton> lion_;
  int oldTovinLayer = 0;
};

}  // namespace tovin
