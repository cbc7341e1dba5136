// A quieter way of showing the lion, which a home screen's template may use in place of the usual one.
#include "characters/character.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/scene/schema.h"
#include "home/greetings/intro_queue.h"
#include "home/screen/home_screen.h"

namespace tovin {
namespace {

constexpr const char* kHello = "Saying_Hi_From_Left_To_Front";
constexpr const char* kPose = "Standing_Left_Pose_Idle";
constexpr const char* kBlinkingPose = "Standing_Left_Pose_Idle_EB";
constexpr int kPosesInLoop = 6;
constexpr float kHelloDelay = 0.3f;

// Says hello from the left, then stands and blinks.
class BlinkingHomeLion : public Character {
 public:
  static void Describe(Schema& schema) {
    schema.Field("Tovin_Hi", &BlinkingHomeLion::Tovin_Hi)
        .Field("Tovin_Laugh", &BlinkingHomeLion::Tovin_Laugh)
        .Handler("MainScreenLion", &BlinkingHomeLion::MainScreenLion);
  }

 private:
  void OnCreate() override {
    Character::OnCreate();
    if (const Ref<Object> smoke = Self().Find("../whistle_smoke")) smoke->SetActive(false);
  }

  // The count restarts just before the hello, so the pattern of poses after it is the same each
  // time.
  Routine MainScreenLion() {
    co_await Seconds(kHelloDelay);
    animationCount = 0;
    PlayOnce(kHello);
  }

  void OnAnimationEnd(const std::string& animation) override {
    // The count runs from 0 to 6 and wraps. The plain and blinking poses alternate, except that a
    // plain pose ending at count 0 is followed by another plain one. With the hello as ending 1,
    // plain poses end at 2, 4, 6 and so on, so this first happens at ending 14, as 14 % 7 = 0.
    animationCount = (animationCount + 1) % (kPosesInLoop + 1);
    // The end of the hello lets the queue time its next turn, so an IntroQueue must exist by then.
    if (animation == kHello) IntroQueue::Instance->AgainCounterForAnimation();
    if (animation != kHello && animation != kPose && animation != kBlinkingPose) return;
    skeleton->Play(animation == kPose && animationCount != 0 ? kBlinkingPose : kPose);
  }

  void OnAnimationEvent(const std::string& event) override {
    // The animation goes on under a covering page, but its sounds must not be heard there.
    if (!HomeScreen::IsOnTop()) return;
    if (event == "Lion_Lipsing") Sound(Tovin_Hi);
    if (event == "Lion_Smiling") Sound(Tovin_Laugh);
  }

  AudioClip Tovin_Hi, Tovin_Laugh;
  int animationCount = 0;
};
TOVIN_COMPONENT(BlinkingHomeLion);

}  // namespace
}  // namespace tovin
