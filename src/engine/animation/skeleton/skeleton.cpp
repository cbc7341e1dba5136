/*
 * Each step in OnAnimate moves the entry's time on, poses the puppet, raises the cues it has
 * passed and then completes the entry, which may begin the next in the queue. The entry is
 * replaced only in Begin and Clear, and both bump changes_. Listeners may call back into Play,
 * Clear or Queue, so code that raises an event compares changes_ before it goes on with the entry.
 */
#include "engine/animation/skeleton/skeleton.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/animation/skeleton/puppet.h"
#include "engine/animation/slow_motion.h"
#include "engine/assets/library.h"
#include "engine/core/clock.h"
#include "engine/core/stir.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// How long an unknown animation, or a bare pose, takes to complete.
constexpr float kStandInSeconds = 0.5f;
// So that a wait of exactly an animation's length never ends before the animation does.
constexpr float kSlackSeconds = 1e-3f;

}  // namespace

TOVIN_COMPONENT(Skeleton);

Skeleton::Skeleton() = default;
Skeleton::~Skeleton() = default;

void Skeleton::Describe(Schema& schema) {
  Graphic::Describe(schema);
  schema.Field("rig", &Skeleton::rigName_)
      .Field("animation", &Skeleton::startingAnimation_)
      .Field("loop", &Skeleton::startingLoop_)
      .Field("unit", &Skeleton::unit)
      .Field("offset", &Skeleton::offset)
      .Field("timeScale", &Skeleton::timeScale);
}

void Skeleton::OnCreate() {
  // An owner may have chosen something else before the object was first active.
  if (changes_ == 0) Play(startingAnimation_, startingLoop_);
}

void Skeleton::OnActivate() {
  if (puppet_) puppet_->Appear();
}

void Skeleton::SetRig(std::string_view name) { SetRig(name, Resources()); }

// Clear bumps changes_, so a rig set before OnCreate also keeps the starting animation from
// playing.
void Skeleton::SetRig(std::string_view name, const Library& library) {
  Clear();
  rigName_ = name;
  puppet_ = std::make_unique<Puppet>(LoadRig(name, library));
}

Puppet& Skeleton::GetPuppet() const {
  if (!puppet_) puppet_ = std::make_unique<Puppet>(LoadRig(rigName_, Resources()));
  return *puppet_;
}

void Skeleton::Play(std::string_view name, bool loop) {
  if (name.empty()) return;
  queue_.clear();
  // The old name is copied, since Begin overwrites entry_ before it raises interrupted.
  Begin({std::string(name), loop}, std::string(entry_.name));
}

void Skeleton::ClearAndPlay(std::string_view name, bool loop) {
  const std::string kept(name);  // It may be a view of Current().
  Clear();
  Play(kept, loop);
}

void Skeleton::Queue(std::string_view name, bool loop) {
  if (name.empty()) return;
  // No replaced name is passed, so interrupted stays silent. Inside a completed listener the entry
  // can be finished while others still wait; the newcomer then goes behind them.
  if (queue_.empty() && (entry_.name.empty() || entry_.finished)) return Begin({std::string(name), loop});
  queue_.push_back({std::string(name), loop});
}

void Skeleton::Clear() {
  ++changes_;
  entry_ = {};
  queue_.clear();
  if (puppet_) puppet_->Show(nullptr);
}

// A finished one-shot still counts as playing here, because its name stays until Clear.
void Skeleton::SetToSetupPose() {
  if (entry_.name.empty()) GetPuppet().Relax();
}

void Skeleton::Begin(Entry entry, const std::string& replaced) {
  Stir();
  const rig::Clip* clip = GetPuppet().GetRig().FindClip(entry.name);
  if (!clip)
    ReportFault(fmt::format("{}: rig \"{}\" has no animation \"{}\"", Place(), rigName_, entry.name));
  entry.seconds = clip && clip->seconds > 0 ? clip->seconds : kStandInSeconds;
  entry_ = entry;
  puppet_->Show(clip);

  const int change = ++changes_;
  if (!replaced.empty()) interrupted(replaced);
  // A listener of interrupted may have played or cleared, and then this start is no longer news.
  // The name comes from the parameter, as entry_ may change under the listeners.
  if (change == changes_) started(entry.name);
}

void Skeleton::OnAnimate() {
  if (!puppet_) return;
  puppet_->Age(Clock::kStep, timeScale > 0);
  if (entry_.name.empty() || entry_.finished || timeScale <= 0) return;
  entry_.time += Clock::kStep * timeScale;
  puppet_->Seek(std::min<float>(entry_.time, entry_.seconds));
  // After a cue's listener has changed the entry, Complete would end the wrong one.
  if (RaiseCues() && entry_.time >= entry_.seconds - kSlackSeconds) Complete();
}

// False if a listener has stopped the animation.
bool Skeleton::RaiseCues() {
  const rig::Clip* clip = puppet_->Showing();
  const int change = changes_;
  while (clip && entry_.nextCue < clip->cues.size() &&
         clip->cues[entry_.nextCue].time <= entry_.time + kSlackSeconds) {
    // The index moves on before the call, so a cue whose listener deactivates the object is not
    // raised again later. Cues must be sorted by time, as the loop stops at the first that is not
    // yet due.
    cued(clip->cues[entry_.nextCue++].name, clip->name);
    // This also guards clip: SetRig in a listener replaces the puppet, but its Clear has bumped
    // changes_.
    if (change != changes_ || !IsActive()) return false;
  }
  return true;
}

void Skeleton::Complete() {
  // Set before completed is raised, so that Queue in a listener begins at once after a one-shot.
  entry_.finished = !entry_.loop;
  // A loop carries its overshoot into the next pass: 1.01 s into a 1 s clip becomes 0.01 s. The
  // slack can complete it slightly early, hence the floor of 0.
  entry_.time = entry_.loop ? std::max(entry_.time - entry_.seconds, 0.0) : entry_.seconds;
  entry_.nextCue = 0;
  const int change = changes_;
  completed(std::string(entry_.name));
  if (change != changes_ || queue_.empty() || IsDestroyed()) return;
  const Entry next = queue_.front();
  queue_.erase(queue_.begin());
  Begin(next);
}

float Skeleton::Duration(std::string_view name) const {
  const rig::Clip* clip = GetPuppet().GetRig().FindClip(name);
  return clip ? clip->seconds : 0;
}

bool Skeleton::HasAnimation(std::string_view name) const { return GetPuppet().GetRig().FindClip(name); }

std::optional<Matrix> Skeleton::BoneToWorld(std::string_view bone) {
  const std::optional<Matrix> place = GetPuppet().Placed().Find(bone);
  if (!place) return std::nullopt;
  // The last factor turns local units into rig units before the bone's matrix applies. With a unit
  // of 4.5, 9 local units along an unscaled bone are 2 rig units, which RigToLocal makes 9 again.
  return Self().WorldMatrix() * RigToLocal() * *place * Matrix::Of({}, 0, Vec2::All(1 / unit));
}

void Skeleton::ScaleBone(std::string_view bone, float scale) { GetPuppet().OverrideOf(bone).scale = scale; }

void Skeleton::PinBone(std::string_view bone, Vec2 worldPosition) {
  // Converted once, into rig units, so if the object moves later the pin moves with it until
  // PinBone is called again.
  GetPuppet().OverrideOf(bone).position = RigToLocal().Inverse().Point(Self().ToLocal(worldPosition));
}

void Skeleton::UnpinBone(std::string_view bone) { GetPuppet().OverrideOf(bone).position.reset(); }

void Skeleton::Prepare(std::string_view animation) const {
  if (rigName_.empty()) return;
  const rig::Clip* clip = GetPuppet().GetRig().FindClip(animation);
  if (!clip) return;
  const Camera& camera = MainCamera();
  const float pixelsPerCanvasUnit = camera.PixelRect().size.y / kReferenceSize.y;
  const Matrix toCanvas =
      Matrix::Of({}, 0, Vec2::All(1 / pixelsPerCanvasUnit)) * camera.WorldToScreenMatrix();
  GetPuppet().Prepare(*clip, toCanvas * Self().WorldMatrix() * RigToLocal(), Self().GetLife());
}

void Skeleton::Draw(Painter& painter) {
  if (rigName_.empty()) return;
  float holdBelow = 0;
  if (HoldingSlowMotions()) {
    const Matrix rigToPixels = MainCamera().WorldToScreenMatrix() * Self().WorldMatrix() * RigToLocal();
    // Pixels to one rig unit: one that covers 2 by 2 pixels has a determinant of 4, which gives 2.
    // A mirrored object has a negative determinant, hence the abs.
    holdBelow = std::sqrt(std::abs(rigToPixels.Determinant()));
  }
  GetPuppet().Draw(painter, RigToLocal(), colour, holdBelow);
}

}  // namespace tovin
