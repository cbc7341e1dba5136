/*
 * Turns a clip and a time into placed layers, and draws them. Show, Relax, Seek, Age and the like
 * only change the state and set stale_; Placed then samples the clip or the held pose, blends,
 * blinks and hands the result to the figure, once for however many changes came before. Draw
 * compares those layers with the ones it drew last and may repeat the old ones. Prepare works on a
 * pose and figure of its own.
 */
#include "engine/animation/skeleton/puppet.h"

#include <cmath>
#include <numeric>

#include "engine/render/painter.h"

namespace tovin {
namespace {

constexpr float kRelaxSeconds = 0.18f;
// Uneven gaps, and one double blink, over and over.
constexpr float kBlinkTimes[] = {2.3f, 5.9f, 6.25f, 10.4f, 13.1f};
constexpr float kBlinkRoundSeconds = 14.7f;
constexpr float kBlinkSeconds = 0.16f;
// Moments of a clip whose parts are made ahead: props come and go within it.
constexpr float kPreparedShares[] = {0, 0.25f, 0.5f, 0.75f};

}  // namespace

// rig_ must stay declared before figure_, which keeps a reference to the rig that rig_ owns.
Puppet::Puppet(std::shared_ptr<LoadedRig> rig) : rig_(std::move(rig)), figure_(GetRig()) {
  held_.Rest(GetRig().bones.size());
  // Friends who stand side by side must not blink together.
  blinkClock_ = std::accumulate(GetRig().name.begin(), GetRig().name.end(), 0.0);
}

void Puppet::Show(const rig::Clip* clip) {
  BeginBlend(clip ? clip->blendSeconds : 0);
  // BeginBlend has just stored the present pose there, so without a clip it freezes as it is, even
  // halfway through a blend.
  held_ = blendFrom_;
  clip_ = clip;
  clipTime_ = 0;
}

void Puppet::Relax() {
  // Must come before clip_ is cleared, because it still evaluates the outgoing clip.
  BeginBlend(kRelaxSeconds);
  held_.Rest(GetRig().bones.size());
  clip_ = nullptr;
}

void Puppet::Appear() {
  seen_ = false;
  blendLeft_ = 0;
  // An endless gap makes the figure drop its swing instead of trailing in from the old place.
  sincePlaced_ = rig::kForEver;
  stale_ = true;
}

void Puppet::Age(float seconds, bool blinks) {
  blendLeft_ -= seconds;
  sincePlaced_ += seconds;
  if (blinks) blinkClock_ += seconds;
  seen_ = stale_ = true;
}

void Puppet::Seek(float clipTime) {
  clipTime_ = clipTime;
  stale_ = true;
}

rig::Override& Puppet::OverrideOf(std::string_view bone) {
  // Set before the caller writes through the reference, so ask again for each change: a later
  // write through an old reference does not mark the pose stale.
  stale_ = true;
  return figure_.overrides[std::string(bone)];
}

void Puppet::BeginBlend(float seconds) {
  // Brings pose_ up to date while the old blend is still in force, so a blend that interrupts
  // another starts from what shows now. It also rebuilds the pose without a blink, which would
  // otherwise be blended in.
  Evaluate();
  blendFrom_ = pose_;
  blendLeft_ = blendSeconds_ = seen_ ? seconds : 0;
  stale_ = true;
}

void Puppet::Evaluate() {
  if (clip_) {
    pose_.Rest(GetRig().bones.size());
    Apply(GetRig(), *clip_, clipTime_, pose_);
  } else {
    pose_ = held_;
  }
  if (blendLeft_ <= 0) return;
  // Quick at first, so that a reaction to a touch shows at once.
  const float left = blendLeft_ / blendSeconds_;
  // Halfway through the time, left is 0.5 and progress already 0.75.
  BlendFrom(blendFrom_, 1 - left * left, pose_);
}

void Puppet::Blink() {
  const float now = std::fmod(blinkClock_, kBlinkRoundSeconds);
  for (const float start : kBlinkTimes) {
    // Rises from 0 at the start to 1 after 0.08 seconds and falls back to 0 at 0.16; outside the
    // blink it is negative and the loop below does nothing.
    const float closed = 1 - std::abs(2 * (now - start) / kBlinkSeconds - 1);
    for (size_t i = 0; closed > 0 && i < pose_.bones.size(); ++i) {
      const int blinkVariant = GetRig().bones[i].blinkVariant;
      rig::Offsets& eyes = pose_.bones[i];
      // Eyes that the clip has already changed to another drawing are left alone.
      if (blinkVariant == rig::kNone || eyes.variant != 0) continue;
      if (closed > 0.45f) {
        eyes.variant = blinkVariant;
      } else {
        eyes[rig::kScaleY] *= 1 - closed;
      }
    }
  }
}

const rig::Figure& Puppet::Placed() {
  if (stale_) {
    Evaluate();
    Blink();
    figure_.Place(pose_, sincePlaced_);
    // Reset only here, so the time of several calls to Age adds up for the springs.
    sincePlaced_ = 0;
    stale_ = false;
  }
  return figure_;
}

bool Puppet::LooksTheSame(const std::vector<rig::Layer>& layers, float pixelsPerUnit) const {
  if (layers.size() != drawn_.size()) return false;
  for (size_t i = 0; i < layers.size(); ++i) {
    const rig::Layer& now = layers[i];
    const rig::Layer& before = drawn_[i];
    if (now.picture != before.picture || now.prop != before.prop || now.order != before.order ||
        std::abs(now.alpha - before.alpha) * 255 >= 1)
      return false;
    const Vec2 size = rig_->Picture(now.picture).Size();
    const Matrix a = now.PlaceOf(size);
    const Matrix b = before.PlaceOf(size);
    // The distance between two affine placings is greatest at a corner, so the inside need not be
    // checked. At 2 pixels per unit, a shift of 0.4 units is held and one of 0.5 is drawn.
    for (const Vec2 corner : {Vec2(), Vec2(size.x, 0), Vec2(0, size.y), size}) {
      if ((a.Point(corner) - b.Point(corner)).Length() * pixelsPerUnit >= 1) return false;
    }
  }
  return true;
}

void Puppet::Draw(Painter& painter, const Matrix& rigToLocal, Colour colour, float holdBelow) {
  const std::vector<rig::Layer>& placed = Placed().Layers();
  // The comparison is with the last pose drawn, not the last one placed, so a slow drift adds up
  // until it is a pixel.
  if (holdBelow <= 0 || rigToLocal != drawnRigToLocal_ || !LooksTheSame(placed, holdBelow)) {
    drawn_ = placed;
    drawnRigToLocal_ = rigToLocal;
  }
  for (const rig::Layer& layer : drawn_) {
    const Sprite& sprite = rig_->Picture(layer.picture);
    // A part scaled to nothing, such as a prop at the start of its blend, covers no area.
    if (!sprite || layer.place.Determinant() == 0) continue;
    painter.Draw(sprite, rigToLocal * layer.PlaceOf(sprite.Size()), colour.WithAlpha(colour.a * layer.alpha));
  }
}

void Puppet::Prepare(const rig::Clip& clip, const Matrix& rigToCanvas, const Life& asker) const {
  rig::Figure figure(GetRig());
  rig::Pose pose;
  const auto prepareShown = [&] {
    figure.Place(pose, rig::kForEver);
    for (const rig::Layer& layer : figure.Layers()) {
      const Sprite& sprite = rig_->Picture(layer.picture);
      if (!sprite || layer.place.Determinant() == 0) continue;
      const Matrix place = rigToCanvas * layer.PlaceOf(sprite.Size());
      sprite.Prepare(Vec2(place.xAxis.Length(), place.yAxis.Length()) * sprite.Bounds().size, false, asker);
    }
  };
  for (const float share : kPreparedShares) {
    pose.Rest(GetRig().bones.size());
    Apply(GetRig(), clip, share * clip.seconds, pose);
    prepareShown();
    // The closed eyes are needed only once, so the first moment alone gets a second pass.
    if (share > 0) continue;
    // The eyes that a blink closes, whatever the clip.
    for (size_t i = 0; i < pose.bones.size(); ++i) {
      const int blinkVariant = GetRig().bones[i].blinkVariant;
      if (blinkVariant != rig::kNone && pose.bones[i].variant == 0) pose.bones[i].variant = blinkVariant;
    }
    prepareShown();
  }
}

}  // namespace tovin
