#pragma once

#include <array>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace tovin {

class Skeleton;

// The lion's stunt on the loading curtain: each of the four once, in a new order every time round.
class CurtainShow : public Component {
 public:
  static void Describe(Schema& schema);

  void InitLoadingScreen(Skeleton& lionChar);

 private:
  struct Stunt;
  static const Stunt& StuntNumbered(int number);

  void OnCreate() override;
  void OnDeactivate() override;
  int DrawStuntNumber();
  Routine SetLoadingAnimation(int number);
  void OnLionEvent(const std::string& event, const std::string& animation);

  Ref<Object> _TovinContainer;
  Ref<Object> mudImage;
  AudioClip ball_Jump_big_1, ball_Jump_big_2;
  AudioClip ball_Jump_small_1, ball_Jump_small_2;
  AudioClip pogo_Stick_1, pogo_Stick_2;
  AudioClip mud_Jump;
  AudioClip rustle_;

  Ref<Skeleton> _lionSpineChar;
  std::array<int, 4> lstLoadingAnimNumbers{1, 2, 3, 4};
  size_t CurrentAnimIndex = 0;
  int CurrentAnimNumber = 0;
  int count = 0;  // Which of the stunt's two sounds is next.
};

}  // namespace tovin
