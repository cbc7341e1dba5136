/*
 * Turns a pose into the layers to draw, sorted from back to front. Place works out the bones
 * first, then the props that hang from them, and last gathers the visible pieces and props. Bones
 * and props both rely on what they hang from having been placed earlier in the same call. The
 * joints live on between calls because their springs remember the last target, while props_ and
 * layers_ are made anew.
 */
#include "engine/animation/skeleton/figure.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tovin::rig {
namespace {

constexpr float kStiffness = 190;
// For a unit mass, critical damping would be twice the root of 190, about 27.6. At a third of
// that, a spring swings past its target a few times before it rests.
constexpr float kDamping = 9;
constexpr float kSpringStepSeconds = 1 / 60.f;
constexpr float kLongestGapSeconds = 0.1f;
// A move this long in one frame is a cut, not a movement.
constexpr float kLeap = 90;
// The share of a spring's offset that shows, and the most that it can.
constexpr float kSwingShare = 0.6f;
constexpr float kMostSwingDegrees = 30;
constexpr float kMostStretch = 0.14f;

// A head nods less than it turns.
constexpr float kPitchShare = 0.6f;
// What slides this far round a turning head has narrowed to nothing.
constexpr float kVanishingDepth = 130;
// The yaw by which a foot or tail has turned right round.
constexpr float kTurnedRound = 0.7f;

// Nearly leaves small values alone and bends large ones towards the limit: with 30 as the most, 10
// becomes 9.6 and 90 becomes 29.9. The limit must not be 0.
float Limit(float value, float most) { return most * std::tanh(value / most); }

// Depth slides a bone with the facing and narrows it: at a facing of 0.5, a depth of 26 slides it
// by 13 and leaves 0.9 of its width. A negative depth slides it the other way without narrowing.
Matrix LocalPlace(const Bone& bone, const Offsets& offsets, Vec2 facing) {
  const float side = bone.flipped ? -1 : 1;
  const Vec2 slide = Vec2(facing.x, facing.y * kPitchShare) * bone.depth;
  const Vec2 position = bone.position + slide + Vec2(offsets[kX] * side, offsets[kY]);
  float width = 1 - std::abs(facing.x) * std::max(bone.depth, 0.f) / kVanishingDepth;
  // For a bone that faces right, a facing of -0.35 gives a width of 0 and -0.7 gives -1, its
  // mirror image; turning to the right changes nothing.
  if (bone.faces != 0) width *= std::cos(kPi * Clamp01(-facing.x * bone.faces / kTurnedRound));
  return Matrix::Of(position, side * (bone.degrees + offsets[kTurn]),
                    {side * width * offsets[kScaleX], offsets[kScaleY]});
}

// Bends and stretches a bone so that its tip gives way by some of `offset`.
Matrix Swing(Vec2 tip, Vec2 offset) {
  // The tip must not be zero. For a tip 50 long, an offset of 10 across it makes 0.12 radians,
  // limited to about 6.8 degrees; the same offset along it makes 0.12, limited to about 0.1.
  const float share = kSwingShare / Dot(tip, tip);
  const float stretch = Limit(Dot(tip, offset) * share, kMostStretch);
  // Turns the tip onto the x axis, scales there and turns back, so that the stretch runs along the
  // bone and it thins across.
  const Matrix along =
      Matrix::Of({}, tip.Angle() + Limit(Degrees(Cross(tip, offset) * share), kMostSwingDegrees),
                 {1 + stretch, 1 - stretch / 2});
  return along * Matrix::Of({}, -tip.Angle());
}

// Stable, and without the buffer that a merge sort takes each frame: the pieces come in drawing order and
// only the few that an animation moves in depth are out of place.
void SortBackToFront(std::vector<Layer>& layers) {
  // A piece's order is its index and a prop's is usually kForEver, so at equal z the prop lies on
  // top.
  const auto before = [](const Layer& a, const Layer& b) {
    return std::pair(a.z, a.order) < std::pair(b.z, b.order);
  };
  for (auto next = layers.begin(); next != layers.end(); ++next) {
    std::rotate(std::upper_bound(layers.begin(), next, *next, before), next, next + 1);
  }
}

}  // namespace

Matrix Layer::PlaceOf(Vec2 pictureSize) const {
  if (!prop) return place;
  if (prop->stretchTo) return place * Matrix::Of({}, 0, Vec2(prop->size, 1) / pictureSize);
  // A picture of 200 by 100 with size 60 is scaled by 0.3 to 60 by 30. The pivot is not scaled, so
  // it counts in the prop's units and not the picture's.
  return place * Matrix::Of(-prop->pivot, 0, Vec2::All(prop->size / std::max(pictureSize.x, pictureSize.y)));
}

void Figure::Spring::Follow(Vec2 newTarget, float seconds) {
  const Vec2 moved = newTarget - target;
  target = newTarget;
  if (seconds > kLongestGapSeconds || moved.Length() > kLeap) {
    offset = velocity = {};
    return;
  }
  if (seconds <= 0) return;
  // The offset is measured from the target, so taking off the target's move leaves the tip where
  // it was.
  offset -= moved;
  const int steps = std::max<int>(std::round(seconds / kSpringStepSeconds), 1);
  for (int i = 0; i < steps; ++i) {
    // The velocity is updated before the offset uses it, which keeps the swing from gaining energy
    // at these step lengths.
    velocity -= (offset * kStiffness + velocity * kDamping) * (seconds / steps);
    offset += velocity * (seconds / steps);
  }
}

void Figure::Place(const Pose& pose, float seconds) {
  for (int bone = 0; bone < std::ssize(joints_); ++bone) PlaceBone(bone, pose, seconds);
  props_.clear();
  for (const PropPose& prop : pose.props) PlaceProp(prop);

  layers_.clear();
  // A bare point has no picture to draw, but it stays in props_ so that others can still hang from
  // it.
  const auto shows = [](const Layer& layer) { return layer.picture != kNone && layer.alpha > 0; };
  for (int i = 0; i < std::ssize(rig_.pieces); ++i) {
    const Piece& piece = rig_.pieces[i];
    const Joint& joint = joints_[piece.bone];
    if (piece.variant != kNone && piece.variant != pose.bones[piece.bone].variant) continue;
    const Layer layer{piece.picture, joint.place, joint.alpha, nullptr, joint.z, static_cast<float>(i)};
    if (shows(layer)) layers_.push_back(layer);
  }
  std::ranges::copy_if(props_, std::back_inserter(layers_), shows);
  SortBackToFront(layers_);
}

void Figure::PlaceBone(int index, const Pose& pose, float seconds) {
  static const Joint kStage;
  const Bone& bone = rig_.bones[index];
  const Offsets& offsets = pose.bones[index];
  const Joint& parent = bone.parent == kNone ? kStage : joints_[bone.parent];
  // A bone within a variant has a parent, since bones at the top are read with kNone for both.
  const bool shown = bone.withinVariant == kNone || bone.withinVariant == pose.bones[bone.parent].variant;

  Joint& joint = joints_[index];
  joint.facing = parent.facing + Vec2(offsets[kYaw], offsets[kPitch]);
  joint.z = parent.z + bone.z + offsets[kZ];
  // A hidden bone is still placed, and its 0 carries down to the bones below it.
  joint.alpha = shown ? parent.alpha * Clamp01(offsets[kAlpha]) : 0;
  joint.place = parent.place * LocalPlace(bone, offsets, joint.facing);
  if (bone.trail != Vec2()) {
    joint.spring.Follow(joint.place.Point(bone.trail), seconds);
    // The spring runs in the figure's space, so its offset is brought back into the bone's own
    // axes before it bends the bone.
    joint.place = joint.place * Swing(bone.trail, joint.place.Inverse().Vector(joint.spring.offset));
  } else if (bone.lag > 0) {
    joint.spring.Follow(joint.place.origin, seconds);
    const Vec2 offset = joint.spring.offset;
    joint.place.origin += offset.Normalised() * Limit(offset.Length() * kSwingShare, bone.lag);
  }
  // Comes after the spring, which thus follows the animated place, and before the children are
  // placed, so that they move along.
  ApplyOverride(bone.name, joint.place);
}

void Figure::PlaceProp(const PropPose& posed) {
  const Prop& prop = *posed.prop;
  const Offsets& offsets = posed.offsets;
  const Layer mount = MountOf(prop.on, posed.mirrored);
  // A paired bone or another prop has been mirrored already.
  const bool paired = prop.on.bone != kNone && rig_.bones[prop.on.bone].opposite != prop.on.bone;
  // On a single bone or the stage, nothing else has mirrored the prop yet. An upright one takes
  // just the mount's origin, so its offset and turn are mirrored here but never its picture.
  const float side = posed.mirrored && (prop.upright || (!paired && prop.on.prop.empty())) ? -1 : 1;
  const Matrix local = Matrix::Of({offsets[kX] * side, offsets[kY]}, offsets[kTurn] * side,
                                  {offsets[kScaleX] * (prop.upright ? 1 : side), offsets[kScaleY]});

  Layer layer{prop.picture,
              (prop.upright ? Matrix::Of(mount.place.origin) : mount.place) * local,
              mount.alpha * Clamp01(offsets[kAlpha]),
              &prop,
              prop.z + offsets[kZ],
              kForEver};
  ApplyOverride(prop.name, layer.place);
  if (prop.stretchTo) {
    const Layer end = MountOf(prop.stretchTo, posed.mirrored);
    // From a mount at (0, 100) to an end at (0, 20) this is (0, 80): the layer's centre is at (0,
    // 60) and its y axis spans the whole gap.
    const Vec2 up = layer.place.origin - end.place.origin;
    layer.place = {-up.Normalised().Perpendicular() * offsets[kScaleX], up, end.place.origin + up / 2};
    layer.alpha *= end.alpha;
  }
  if (prop.under != kNone) {
    const int bone = posed.mirrored ? rig_.bones[prop.under].opposite : prop.under;
    // Bones and pieces are both in drawing order, so this is the first piece of the bone or of one below it.
    const auto first =
        std::ranges::find_if(rig_.pieces, [&](const Piece& piece) { return piece.bone >= bone; });
    layer.z = joints_[bone].z + offsets[kZ];
    // Half a step below that piece: if it is number 7, the prop gets 6.5 and lies over piece 6.
    layer.order = first - rig_.pieces.begin() - 0.5f;
  }
  props_.push_back(layer);
}

Layer Figure::MountOf(const Mount& mount, bool mirrored) const {
  if (mount.bone != kNone) {
    const Joint& joint = joints_[mirrored ? rig_.bones[mount.bone].opposite : mount.bone];
    return {.place = joint.place, .alpha = joint.alpha};
  }
  if (mount.prop.empty()) return {};
  // Searches from the back, so that among props of the same name the one placed last is the mount.
  // If there is none yet, an alpha of 0 hides what hangs from it.
  const auto found = std::find_if(props_.rbegin(), props_.rend(),
                                  [&](const Layer& layer) { return layer.prop->name == mount.prop; });
  return found == props_.rend() ? Layer{.alpha = 0} : *found;
}

void Figure::ApplyOverride(const std::string& name, Matrix& place) const {
  const auto found = overrides.find(name);
  if (found == overrides.end()) return;
  const auto& [position, scale] = found->second;
  // The scale multiplies the axes that the animation gave, while a position replaces the origin
  // and, if absent, leaves it.
  place = {place.xAxis * scale, place.yAxis * scale, position.value_or(place.origin)};
}

// Answers from the last Place. A prop is found only while the pose holds it, even if it is not
// drawn.
std::optional<Matrix> Figure::Find(std::string_view name) const {
  if (const int bone = rig_.FindBone(name); bone != kNone) return joints_[bone].place;
  for (const Layer& layer : props_) {
    if (layer.prop->name == name) return layer.place;
  }
  return std::nullopt;
}

}  // namespace tovin::rig
