/*
 * Leads the lion beside the boards from one animation to the next. StickerScreen and StickeCollect
 * set the state and start the first animation; from then on OnAnimationEnd picks the successor
 * from the state and the animation that finished. A clap leads into dancing, the letters into
 * idling.
 */
#include "characters/lion/sticker_lion.h"

#include "app/display/lion_placement.h"
#include "app/display/resolution_detector.h"
#include "characters/lion/lion_moves.h"
#include "engine/scene/schema.h"

namespace tovin {

using namespace lion;

TOVIN_COMPONENT(StickerLion);

void StickerLion::Describe(Schema& schema) {
  Character::Describe(schema);
  schema
      .Choice("StickerAnimStateGamePlay", &StickerLion::StickerAnimStateGamePlay,
              {"sticker", "Normal", "complete"})
      .Field("Clip_clap", &StickerLion::Clip_clap);
}

void StickerLion::OnCreate() {
  Character::OnCreate();
  RegisterAs(instance);
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &StickerLion::ResolutionUpdate);
}

void StickerLion::ResolutionUpdate() {
  if (!IsActive()) return;
  Self().scale = Vec2::All(LionPlacement::Scale());
  Self().anchoredPosition = LionPlacement::Position();
}

Routine StickerLion::StickerScreen() {
  co_await Seconds(0.3f);
  idlecount = 0;
  StickerAnimStateGamePlay = State::Normal;
  PlayOnce(kShowLetters);
}

Routine StickerLion::StickeCollect() {
  co_await NextFrame();
  idlecount = 0;
  StickerAnimStateGamePlay = State::Sticker;
  PlayOnce(kClap);
  Sound(Clip_clap, 0.1f);
}

void StickerLion::OnAnimationEnd(const std::string& finished) {
  if (StickerAnimStateGamePlay == State::Complete) {
    KeepDancing(finished);
  } else if (StickerAnimStateGamePlay == State::Normal) {
    FollowIdle(finished);
  } else if (finished == kClap) {
    // Set before the pose starts, so that the end of the pose goes to KeepDancing.
    StickerAnimStateGamePlay = State::Complete;
    PlayOnce(kDancePose);
  } else if (finished == kShowLetters) {
    PlayOnce(kIdle);
  } else if (finished == kIdle) {
    idlecount = 0;
    StickerAnimStateGamePlay = State::Normal;
    PlayOnce(kIdle);
  }
}

void StickerLion::FollowIdle(const std::string& finished) {
  // Tested before the count rises. If kPlainIdles were 2, the ends of the letters and of the first
  // idle would each bring a plain idle, and the end of the second idle would bring the blink.
  const bool restless = idlecount >= kPlainIdles;
  if (!restless) ++idlecount;

  if (finished == kShowLetters || (finished == kIdleWave && !restless)) {
    PlayOnce(kIdle);
  } else if (finished == kIdle) {
    PlayOnce(restless ? kIdleBlink : kIdle);
  } else if (finished == kIdleBlink && restless) {
    // Without this reset he would still be restless when the wave ends, and no branch would follow
    // it.
    idlecount = 0;
    PlayOnce(userInteractsWithSticker ? kIdle : kIdleWave);
  }
}

}  // namespace tovin
