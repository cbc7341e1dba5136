#pragma once

#include "app/popups/small_popup.h"
#include "engine/audio/audio_clip.h"

namespace tovin {

class Text;

// Congratulates the child on a new certificate. Closing it runs the `nextRound` rule of the game beneath.
class CertificateUnlockPopup : public SmallPopup {
 public:
  static void Describe(Schema& schema);
  // For the top of a game's Next handler, which stops there if this is true.
  static bool ShowIfDue();

 private:
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void onCollectButtoClick();
  Routine CloseInvoke(float seconds);

  Ref<Text> certificateNameTxt;
  AudioClip soundclip;
  Ref<Object> englishText;
  Ref<Object> picture_;
};

}  // namespace tovin
