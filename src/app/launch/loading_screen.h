#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

inline constexpr DeviceValue<int> kFriendsShowOnLaunch{
    "IsShowCharIntroOnLaunch", 1,
    "1 while the friends' show plays at start-up; the grown-ups' settings switch it."};

class Image;
class IntroShow;
class Text;

// The start-up scene: a caption, the friends' show over a make-believe progress bar, then the main scene.
class LoadingScreen : public Component {
 public:
  static void Describe(Schema& schema);
  // The rising percentages at which the bar's steps begin.
  static std::vector<int> DrawSteps();

  void OnAnimationCompletes();

 private:
  void OnActivate() override;
  void OnFirstFrame() override { Start(&LoadingScreen::Begin); }
  Routine Begin();
  Routine BarFill();
  Routine CountUp(int startValue, int stopValue);
  void ShowPercentage(int percent);

  Ref<Text> txtLoadingScreen;
  Ref<Text> txtPercentage;
  Ref<Image> PercentageFill;
  Ref<Object> yt_btn;  // Skips the show.
  Ref<IntroShow> objIntro_Video_Friends;
};

}  // namespace tovin
