#pragma once

#include "engine/scene/component.h"

namespace tovin {

class AudioClip;
class Template;

// What all reward screens share. It goes on the screen's root: on its first frame it pushes the screen and
// switches the back key off, which comes back when the screen goes. A subclass that overrides OnFirstFrame or
// OnDeactivate calls this one's.
class RewardScreen : public Component {
 public:
  // For whoever brought the screen in, once it is in place. Does nothing for any other screen, or twice.
  static void BeginShow(const Ref<Object>& screen);

  // Plays on the screen's own audio source, if sounds are on.
  void PlayClip(const AudioClip& clip, float delay = 0);
  static Object& ShowEffect(const Template& effect, Object& parent, Vec2 position = {});

 protected:
  void OnFirstFrame() override;
  void OnDeactivate() override;

  // The entry show, which runs on this screen. A screen that runs by itself needs none.
  virtual Routine Show() { co_return; }
  // Raises "panel_Next/btnNext" (is="Rewards/NextPanel") and keeps it pulsing.
  void ShowNextButton();
  void HideNextButton();
  // Closes this screen and brings the game back. Only the first call counts.
  void HandBack();
  // Opened from the lion's room, where there is no transition lion to direct.
  static bool IsInLionRoom();
  // For OnDeactivate: nothing closes a screen in the lion's room, so it goes once it has been hidden.
  void LeaveLionRoom();

 private:
  bool begun_ = false;
  bool handedBack_ = false;
};

}  // namespace tovin
