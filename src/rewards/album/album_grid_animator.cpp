/*
 * Brings the items of an album grid in with a staggered pop, and answers a tap on an owned item
 * with a bounce, a sound and a short-lived effect. The entry runs from the first frame through
 * SpawnHandler, which calls PopIn for one item after another. The stamp page calls PopIn itself
 * while its stamps have not been seen, so SpawnHandler stands back then.
 */
#include "rewards/album/album_grid_animator.h"

#include "app/audio/bg_music_controller.h"
#include "app/navigation/input_lock.h"
#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "rewards/album/album.h"

namespace tovin {
namespace {

constexpr float kFirstPopSeconds = 0.3f;
constexpr float kPopGapSeconds = 0.03f;
constexpr float kPopSeconds = 0.4f;
// With gaps of 0.03 s the first fifteen pops start within about 0.42 s; the items after them come
// in silently.
constexpr int kItemsHeard = 15;
constexpr float kBounceScale = 1.2f;
constexpr float kGrowSeconds = 0.375f;
constexpr float kShrinkSeconds = 0.125f;
constexpr float kEffectSeconds = 2;

}  // namespace

TOVIN_COMPONENT(AlbumGridAnimator);

void AlbumGridAnimator::Describe(Schema& schema) {
  schema.Field("stickerEntry", &AlbumGridAnimator::stickerEntry)
      .Field("stickerClick", &AlbumGridAnimator::stickerClick)
      .Field("particleEffect", &AlbumGridAnimator::particleEffect)
      .Handler("OnClick", &AlbumGridAnimator::OnClick);
}

void AlbumGridAnimator::PopIn(Object& item, bool withSound) const {
  tween::Scale(item, 1, kPopSeconds).Ease(Ease::OutBack);
  if (withSound) BgMusicController::playAudio(stickerEntry, SoundType::_SFX);
}

Routine AlbumGridAnimator::SpawnHandler() {
  co_await Seconds(kFirstPopSeconds);
  // New stamps make an entry of their own.
  if (Album::Instance && Album::Instance->IsStampScreen && Album::kStampsSeen.Get() == 0) co_return;
  for (int i = 0; i < Self().ChildCount(); ++i) {
    PopIn(Self().Child(i), i < kItemsHeard);
    co_await Seconds(kPopGapSeconds);
  }
}

void AlbumGridAnimator::OnDeactivate() {
  // The entry is not run again when the page comes back, so items caught part-grown are put at
  // full size here.
  for (const auto& item : Self().ChildList()) item->scale = {1, 1};
}

void AlbumGridAnimator::OnClick(Ref<Object> item) {
  if (!InputLock::canInput()) return;
  // The lock lasts as long as the bounce, 0.375 + 0.125 = 0.5 s, so a second tap can't start a
  // bounce over a running one. It comes before the grey test, so a tap on an item not owned holds
  // input too.
  InputLock::DisableInputForDelay(kGrowSeconds + kShrinkSeconds);
  if (item->Get<Image>()->grey) return;
  if (const Ref<Object> effect = particleEffect.Instantiate(item)) effect->DestroyAfter(kEffectSeconds);
  BgMusicController::playAudio(stickerClick, SoundType::_SFX);
  tween::Sequence(item)
      .Append(tween::Scale(item, kBounceScale, kGrowSeconds).Ease(Ease::OutExpo))
      .Append(tween::Scale(item, 1, kShrinkSeconds).Ease(Ease::OutExpo));
}

}  // namespace tovin
