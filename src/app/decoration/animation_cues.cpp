// Components that answer the events of an animation, or set one going.
#include "app/audio/bg_music_controller.h"
#include "app/settings/constants.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Makes a button pulse under the hint hand.
class HandHelp : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("ButtonClick", &HandHelp::ButtonClick)
        .Handler("onEventTriggerCalled", &HandHelp::onEventTriggerCalled);
  }

 private:
  void onEventTriggerCalled() {
    if (!ButtonClick) return;
    // Rebound waits for the shrink to end, since both drive the scale of the same object.
    tween::Scale(ButtonClick, 0.95f, 0.15f).Then(this, &HandHelp::Rebound);
  }
  void Rebound() {
    // Two sequences run side by side, one for each axis. Height peaks at 1.07 after 0.15 s and
    // settles at 0.42 s; width peaks at 1.04 after 0.225 s and settles at 0.375 s.
    tween::Sequence(ButtonClick)
        .Append(tween::ScaleY(ButtonClick, 1.07f, 0.15f))
        .Append(tween::ScaleY(ButtonClick, 1, 0.27f));
    tween::Sequence(ButtonClick)
        .Append(tween::ScaleX(ButtonClick, 1.04f, 0.225f))
        .Append(tween::ScaleX(ButtonClick, 1, 0.15f));
  }
  // Hiding the hand may cut a pulse short, so the tweens are killed first and the scale is then
  // put back; otherwise the button could stay at an in-between size. Its resting scale is taken to
  // be 1 on both axes.
  void OnDeactivate() override {
    if (!ButtonClick) return;
    tween::Kill(ButtonClick);
    ButtonClick->scale = {1, 1};
  }

  Ref<Object> ButtonClick;
};
TOVIN_COMPONENT(HandHelp);

// Lets a hand vanish on cue.
class HandAnimation : public Component {
 public:
  static void Describe(Schema& schema) { schema.Handler("TurnRed", &HandAnimation::TurnRed); }

 private:
  // The last component, alpha, is 0, and that is what hides the graphic; the other three do not
  // show.
  void TurnRed() { Self().Get<Graphic>()->colour = {0, 0.5f, 0.2f, 0}; }
};
TOVIN_COMPONENT(HandAnimation);

// Steps through pictures, and through sounds.
class ChangeSpriteOnEvent : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("Object", &ChangeSpriteOnEvent::image)
        .Field("lstofImages", &ChangeSpriteOnEvent::lstofImages)
        .Field("CurrentIndex", &ChangeSpriteOnEvent::CurrentIndex)
        .Field("audioSource", &ChangeSpriteOnEvent::audioSource)
        .Field("Clip", &ChangeSpriteOnEvent::Clip)
        .Handler("OnImageChangebuttonClick", &ChangeSpriteOnEvent::OnImageChangebuttonClick)
        .Handler("PlayClip", &ChangeSpriteOnEvent::PlayClip);
  }

 private:
  void OnImageChangebuttonClick() {
    if (lstofImages.empty()) return;
    // The index moves on before the picture is set, so CurrentIndex names the picture on show.
    // With three pictures and a start at 0, the clicks show 1, 2 and then 0 again.
    CurrentIndex = (CurrentIndex + 1) % std::ssize(lstofImages);
    image->sprite = lstofImages[CurrentIndex];
    // Pictures may differ in size; without this the new one would be drawn in the previous one's
    // rectangle.
    image->SetNativeSize();
  }
  void PlayClip() {
    if (!audioSource || Clip.empty()) return;
    // Here the count moves on after the clip is chosen, so the first call plays Clip[0]. With two
    // clips the order is 0, 1, 0. The count itself is not wrapped, only the index made from it.
    audioSource->PlayOneShot(Clip[clipsPlayed_++ % Clip.size()]);
  }

  Ref<Image> image;
  std::vector<Sprite> lstofImages;
  int CurrentIndex = 0;
  Ref<AudioSource> audioSource;
  std::vector<AudioClip> Clip;
  size_t clipsPlayed_ = 0;
};
TOVIN_COMPONENT(ChangeSpriteOnEvent);

// Plays a toy dinosaur's left and right steps in turn.
class DinoToySoundControl : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("DinoSound1", &DinoToySoundControl::DinoSound1)
        .Field("DinoSound2", &DinoToySoundControl::DinoSound2)
        .Field("_DinoAudioSource", &DinoToySoundControl::_DinoAudioSource)
        .Handler("PlayDinoStepSound", &DinoToySoundControl::PlayDinoStepSound);
  }

 private:
  void PlayDinoStepSound() {
    const AudioClip& step = alternatevalue ? DinoSound1 : DinoSound2;
    if (step && Constants::SoundIsOn()) _DinoAudioSource->PlayOneShot(step);
    // The turn passes even when sound is off or the clip is missing, so the left and right sounds
    // keep matching the steps.
    alternatevalue = !alternatevalue;
  }

  AudioClip DinoSound1, DinoSound2;
  Ref<AudioSource> _DinoAudioSource;
  bool alternatevalue = true;
};
TOVIN_COMPONENT(DinoToySoundControl);

// The rustle of leaves as they close and open.
class LeafAnim : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("clip_close", &LeafAnim::clip_close)
        .Field("clip_open", &LeafAnim::clip_open)
        .Handler("StartLeaf", &LeafAnim::StartLeaf)
        .Handler("CloseLeaf", &LeafAnim::CloseLeaf);
  }

 private:
  void OnFirstFrame() override {
    // The closing rustle comes by itself, 0.3 seconds after the first frame, while the opening one
    // waits for StartLeaf. CloseLeaf plays nothing and removes the object.
    CallAfter(0.3f, [this] { BgMusicController::playAudio(clip_close, SoundType::_SFX); });
  }
  void StartLeaf() { BgMusicController::playAudio(clip_open, SoundType::_SFX); }
  void CloseLeaf() { Self().Destroy(); }

  AudioClip clip_close, clip_open;
};
TOVIN_COMPONENT(LeafAnim);

// Sets one of its animator's triggers, by chance, each time it is shown.
class TriggerRandomAnimation : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("lstTriggerNames", &TriggerRandomAnimation::lstTriggerNames);
  }

 private:
  void OnActivate() override {
    const Ref<Animator> animator = Self().Get<Animator>();
    // An empty list is ruled out first, as there would be no name to pick. An object without an
    // animator is left as it is.
    if (animator && !lstTriggerNames.empty()) animator->SetTrigger(Random::Pick(lstTriggerNames));
  }

  std::vector<std::string> lstTriggerNames;
};
TOVIN_COMPONENT(TriggerRandomAnimation);

// Has the buttons that are shown take turns at their idle animation.
class ButtonAnimation_Controller : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("lstAnimationGameObject", &ButtonAnimation_Controller::lstAnimationGameObject);
  }

 private:
  static constexpr float kPauseSeconds = 1.5f;

  // Each showing begins again with the first button. OnDeactivate ends the loop, so hiding and
  // showing the object does not leave two of them running.
  void OnActivate() override { Start(&ButtonAnimation_Controller::setDisplayAnimation); }
  void OnDeactivate() override { StopRoutines(); }
  Routine setDisplayAnimation() {
    for (;;) {
      // Taken on every round, even if no button is shown. Without it, a round that skips every
      // button would never yield, and the endless loop would hang the game.
      co_await Seconds(kPauseSeconds);
      for (const Ref<Animator>& button : lstAnimationGameObject) {
        // Skipped buttons cost no time. With two shown, the triggers come 3 and 4.5 seconds after
        // the start, then at 7.5 and 9, as each round adds its own pause.
        if (!button || !button->Self().IsActive()) continue;
        co_await Seconds(kPauseSeconds);
        // Tested again because the button may have been destroyed during the pause.
        if (button) button->SetTrigger("Idol");
      }
    }
  }

  std::vector<Ref<Animator>> lstAnimationGameObject;
};
TOVIN_COMPONENT(ButtonAnimation_Controller);

}  // namespace
}  // namespace tovin
