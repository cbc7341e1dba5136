#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/graphic.h"

namespace tovin {

class Library;
class Puppet;

// Shows a rig and plays its animations, one at a time, blending from each into the next. The feet stand on
// the object's pivot; a friend is about 265 rig units high and 190 wide. See docs/animation.md.
//
//   <Skeleton rig="tovin" animation="Idle" loop="true" unit="4.5"/>
//   lion->completed.Add(this, &Host::OnCompleted);
//   lion->ClearAndPlay("Clapping");
//
// It stands still, and raises nothing by itself, while it is disabled or its object is inactive.
class Skeleton : public Graphic {
 public:
  static constexpr bool kLoop = true;

  Skeleton();
  ~Skeleton() override;
  static void Describe(Schema& schema);

  // Local units to one rig unit: unit="4.5" shows the rig at its own size on an object of scale 0.22.
  float unit = 1;
  // Where the rig's origin lies, in rig units from the pivot.
  Vec2 offset;
  float timeScale = 1;

  // Each gives the animation's name. Listeners may play, clear, subscribe and unsubscribe.
  // Raised inside Play, and when a queued animation's turn comes.
  Event<const std::string&> started;
  // Raised inside Play for the animation that it replaces, finished or not; never by Clear or the queue.
  Event<const std::string&> interrupted;
  // Raised once for a one-shot and at the end of every pass of a loop; never for one replaced or cleared.
  Event<const std::string&> completed;
  // An "event" line of the animation: its name, then the animation's.
  Event<const std::string&, const std::string&> cued;

  // Stops what is playing. The rig's files come from the built-in resources or from `library`.
  void SetRig(std::string_view name);
  void SetRig(std::string_view name, const Library& library);
  const std::string& StartingAnimation() const { return startingAnimation_; }

  // Replaces the current animation and empties the queue. An unknown name is a fault, but still completes;
  // an empty one does nothing. A finished one-shot stays current and holds its last pose.
  void Play(std::string_view name, bool loop = false);
  // As Play, without an interruption.
  void ClearAndPlay(std::string_view name, bool loop = false);
  // Plays once all before it have completed (a loop gives way at the end of a pass), or now if they have.
  void Queue(std::string_view name, bool loop = false);
  // Drops the current animation and the queue without a word. The pose is held.
  void Clear();
  // With nothing playing, goes back to the pose at rest. Animations always start from it anyway.
  void SetToSetupPose();

  // Empty when there is none.
  const std::string& Current() const { return entry_.name; }
  // Seconds at a time scale of 1, of the current animation or of any; 0 for none.
  float Duration() const { return entry_.seconds; }
  float Duration(std::string_view name) const;
  // Seconds into the current pass.
  float Time() const { return entry_.time; }
  bool IsLooping() const { return entry_.loop; }
  bool IsFinished() const { return entry_.finished; }
  bool HasAnimation(std::string_view name) const;

  // A "bone" here is also any prop of the current animation, by its name. See BoneFollower too.
  // From the bone's space, in local units, to the world; nothing if there is no such bone just now.
  std::optional<Matrix> BoneToWorld(std::string_view bone);
  // These hold whatever plays, and carry all that hangs from the bone. Scale 0 hides it; 1 is as drawn.
  void ScaleBone(std::string_view bone, float scale);
  void PinBone(std::string_view bone, Vec2 worldPosition);
  void UnpinBone(std::string_view bone);

  // Has the parts that the animation shows made ahead, at the size the skeleton now has, so that its first
  // frames on show rasterise nothing. Nothing that is shown changes.
  void Prepare(std::string_view animation) const;

  void Draw(Painter& painter) override;
  Depiction Depict() const override { return {"animation", entry_.name}; }

 private:
  struct Entry {
    std::string name;
    bool loop = false;
    float seconds = 0;
    double time = 0;
    size_t nextCue = 0;
    bool finished = false;
  };

  void OnCreate() override;
  void OnActivate() override;
  void OnAnimate() override;

  Puppet& GetPuppet() const;
  Matrix RigToLocal() const { return Matrix::Of(offset * unit, 0, Vec2::All(unit)); }
  void Begin(Entry entry, const std::string& replaced = {});
  bool RaiseCues();
  void Complete();

  std::string rigName_;
  std::string startingAnimation_;
  bool startingLoop_ = false;
  mutable std::unique_ptr<Puppet> puppet_;
  Entry entry_;
  std::vector<Entry> queue_;
  // Counts the changes of entry, so that the caller of a listener can tell that it made one.
  int changes_ = 0;
};

}  // namespace tovin
