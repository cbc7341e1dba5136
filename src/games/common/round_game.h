#pragma once

#include "engine/audio/audio_clip.h"
#include "games/common/round_frames.h"

namespace tovin {

// The frame round a classic game's task: entering, the lion, the close handle, Next, the way through the
// gameplay background into the next round, and leaving. It goes on the screen's root, which has a child
// "panel_Next". A game fills in the hooks; one that overrides a Component callback calls this one's.
class RoundGame : public Component {
 public:
  // Field: clip_TaskComplete. Handlers: OnNextButtonPressed, OnCloseButtonPressed.
  static void Describe(Schema& schema);
  // The game's one line of wiring.
  static void Register(const RoundFrame& frame);

  void OnNextButtonPressed();
  // For a template with a close button of its own.
  void OnCloseButtonPressed();
  void CloseScreen();

 protected:
  explicit RoundGame(const RoundFrame& frame) : frame_(frame) {}

  // --- The hooks, in the order of a visit ---

  // The screen is on the stack and has its (hidden) lion.
  virtual void StartFirstRound() = 0;
  // Next has been accepted: stop what celebrates the finished round.
  virtual void OnNext() {}
  // The gameplay background has just been created, and hides the screen in the next frame.
  virtual void OnHandedOver(Object& /*background*/) {}
  // The screen has begun to slide back in (see RoundFrame::slideInHookDelay and preparesBehindReward).
  virtual void SetCollectPopup() {}
  // The screen is back in place, with a hidden lion.
  virtual void StartNextRound() = 0;
  virtual void OnClosing() {}
  // The display changed. The lion has been seen to.
  virtual void ApplyLayout() {}

  // --- For the game to call ---

  // Shows the lion in place of the background's.
  void ShowLion();
  // Spawns the close handle, unless it is there.
  void ShowCloseHandle();
  void RaiseNextPanel() { Next().Raise(frame_.next); }
  // Plays clip_TaskComplete now and every 8 s until Next.
  void RepeatTaskComplete();
  bool IsClosing() const { return IsLeaving(Self()); }
  NextPanel& Next() const { return *Self().GetInChildren<NextPanel>(); }
  // Where the lion is created.
  virtual Object& LionParent() { return Self(); }

  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

  Ref<Object> Lion;
  Ref<Object> closeBtn;
  AudioClip clip_Title;  // The spoken instruction.
  AudioClip clip_TaskComplete;

 private:
  void EnsureLion();
  void OnDisplayChanged();
  void PlayTaskComplete();
  void ForLionReverseAnimation();
  void OnBGAnimComplete();

  const RoundFrame& frame_;
  bool betweenRounds_ = false;
};

}  // namespace tovin
