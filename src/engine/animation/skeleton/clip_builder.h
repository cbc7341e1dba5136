#pragma once

#include <functional>

#include "engine/animation/skeleton/line.h"
#include "engine/animation/skeleton/rig.h"

namespace tovin::rig {

// Makes one clip from the lines under its heading.
class ClipBuilder {
 public:
  // Gives the finished clip of that name, or fails the line.
  using FindClip = std::function<const Clip&(std::string_view name, const Line& line)>;

  ClipBuilder(Clip clip, Rig& rig, FindClip findClip)
      : clip_(std::move(clip)), rig_(rig), findClip_(std::move(findClip)) {}

  void Add(Line line);
  // A step in the sequence, or a layer over it.
  void AddStep(Line line, bool inSequence);
  Clip Finish();

 private:
  struct Timing {
    float speed = 1;
    float times = 0;
    float seconds = 0;
  };

  void ReadStepOption(const Line& line, std::string_view word, Step& step, Timing& timing) const;
  void AddProp(Line line);
  void ReadPropOption(const Line& line, std::string_view word, Prop& prop) const;
  void AddKeys(std::string_view target, Line line);
  void AddSwaps(std::string_view target, Line line);
  void FitPasses(Step& step) const;
  void CopyCues(const Step& step);

  std::vector<int> BonesCalled(std::string_view name, const Line& line) const;
  Mount MountCalled(std::string_view name, const Line& line) const;
  int PictureCalled(std::string_view name, const Line& line);

  Clip clip_;
  Rig& rig_;
  FindClip findClip_;
  float sequenceEnd_ = 0;
  // The latest time that any line speaks of.
  float lastMoment_ = 0;
};

}  // namespace tovin::rig
