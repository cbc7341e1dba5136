#pragma once

#include "engine/audio/audio_clip.h"
#include "profiles/first_run_values.h"
#include "profiles/stored/stored_value.h"
#include "rewards/reward_screen.h"

namespace tovin {

class AudioSource;
class StickerLion;
class RewardRabbit;
class StampBoard;
class StickerBoard;
struct PointerEvent;

// The reward "StickerScreen": the sticker board and the stamp board by turns, with the lion and the rabbit
// looking on. It runs by itself from its first frame until its Next button.
class StickerScreen : public RewardScreen {
 public:
  static constexpr ChildValue<int> kVisits{"GiftCount", 0, "How many times she opened the boards."};
  // Until it reaches two, every visit opens the sticker board; the store sets it there for a new device.
  static constexpr const DeviceValue<int>& kStickerVisits = kStickerForcedVisits;

  static void Describe(Schema& schema);

  // The template's controls.
  void DownSticker(const PointerEvent& event);
  void dragSticker(const PointerEvent& event);
  void PutStickerOnBoard(const PointerEvent& event);
  void OnNextButtonClick(Ref<Object> button);
  void OnPreviousButtonClick(Ref<Object> button);
  void stampClickButton(Ref<Object> panel);
  void OnCloseButtonPressed();

  // Ends a drag that was interrupted.
  void FromPause();

  // Flourishes, which animations may call too.
  void StarBack(Ref<Object> sticker);
  void animationDone(Ref<Object> sticker);
  void playShaking();
  void addparticleonsticker();

 private:
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void OnPause(bool) override { FromPause(); }

  void CreateLion();
  void playTitle();
  void RabbitStickerBoard();
  void OnStickerPlaced(Object& sticker);
  void Celebrate();
  void Sound(const AudioClip& clip);

  Ref<StickerBoard> container;
  Ref<StampBoard> StampContainer;
  Ref<RewardRabbit> rabbit;
  Ref<Object> gameplay;  // Optional: shown again when this screen goes.
  Ref<AudioSource> thisSource;
  AudioClip clip_stickerDrop, clip_GiftShaking;

  Ref<StickerLion> lion;
  bool showsStickers_ = true;
  int multiplier = 0;  // How many stickers animationDone has lined up.
};

}  // namespace tovin
