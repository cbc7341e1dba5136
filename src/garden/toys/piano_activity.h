#pragma once

#include <string_view>

#include "engine/animation/tween.h"
#include "garden/toys/toy_activity.h"

namespace tovin {

// The big toy piano. The character lands on one of three keys, hops along the keyboard through two jumps,
// and at every hop a key sounds and lights under its feet while it slides a step sideways; the garden's
// music gives way to one of two piano tunes, taken in turn.
class PianoActivity : public ToyActivity {
 public:
  // At the key hit `JumpCount` of a jump, the key under the character changes by `KeyCountChange` and the
  // character slides by `PositionChange`.
  struct MovementConfig {
    int JumpCount = 0;
    int KeyCountChange = 0;
    float PositionChange = 0;
    constexpr MovementConfig(int jumpCount, int keyCountChange, float positionChange)
        : JumpCount(jumpCount), KeyCountChange(keyCountChange), PositionChange(positionChange) {}
  };

  PianoActivity() { _tovinActivityScale = 0.96f; }
  static void Describe(Schema& schema);

  // The step of that key hit of a jump begun at the marker of that name, or none.
  static const MovementConfig* FindMove(std::string_view position, int jumpCount);

  Ref<Object> PianoMusicParticle;
  // Which tune plays next: false "BgPianoSound2", true "BgPianoSound1"; flips at every visit.
  bool BgPianoSound1 = false;
  Ref<Object> TempObjpos;
  int jumpCount = 0;
  // The key under the character, 1 being the leftmost.
  int KeyCount = 0;
  bool FirstJump = true;
  float oldTime = 0;
  float DiffTime = 0;
  Tween _pianoJumpTween;

  void PianoActivityFun(Ref<Object> toy);
  void CheckforTime();
  void HandlePianoMovement(std::string_view position, int jumpCount);
  void SetPianoEndAnimation();
  void ResetPianoActivity();

 protected:
  Status ToyStatus() const override { return Status::PianoActivity; }
  void Enter(ICharacter& character) override;
  bool OnCompleted(std::string_view finished) override;
  void OnCue(std::string_view event) override;
  void ResetToy() override { ResetPianoActivity(); }
  void OnExit() override { RaiseOtherCharacter(); }

 private:
  void ShowMusicNotes(bool on);
  void RaiseOtherCharacter();
};

}  // namespace tovin
