/*
 * Runs the start-up scene: a caption left by the last run, the friends' show and a percentage bar
 * beside it. Begin either goes straight to the main scene or starts the show and fills the bar at
 * the same time. The bar follows a clock and random steps, not the loading itself. The main scene
 * is loaded by OnAnimationCompletes, which the end of the show or of a logo animation calls, and
 * which does not wait for the bar.
 */
#include "app/launch/loading_screen.h"

#include "app/display/resolution_detector.h"
#include "app/launch/first_launch.h"
#include "app/launch/intro_show.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "localisation/language_data.h"
#include "localisation/stored_values.h"
#include "localisation/text/locale_text.h"

namespace tovin {
namespace {

constexpr float kShowDelay = 0.2f;
constexpr float kBarDelay = 1.5f;
constexpr float kFirstStepDelay = 0.05f;
constexpr float kBarSeconds = 6.7f;
constexpr int kFewestSteps = 9;
constexpr int kMostSteps = 14;
constexpr int kFull = 100;

// Puts bars round the start-up scene where the screen is too square or too long.
class StartupLetterbox : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("targetAspectRatioHeight", &StartupLetterbox::targetAspectRatioHeight)
        .Field("targetAspectRatioWidth", &StartupLetterbox::targetAspectRatioWidth);
  }

 private:
  void OnFrame() override { Letterbox(targetAspectRatioHeight, targetAspectRatioWidth); }

  float targetAspectRatioHeight = 1.4f;
  float targetAspectRatioWidth = 2.6f;
};
// The letterbox serves only the start-up scene, so it lives beside its screen.
TOVIN_COMPONENT(StartupLetterbox);

// Handlers for the events of a logo animation that stands in for the show.
class LogoAnimationEvents : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("logo", &LogoAnimationEvents::logo)
        .Field("AnimationController", &LogoAnimationEvents::AnimationController)
        .Handler("EnableLogoImage", &LogoAnimationEvents::EnableLogoImage)
        .Handler("AnimationFinish", &LogoAnimationEvents::AnimationFinish);
  }

 private:
  void EnableLogoImage() { logo->SetActive(true); }
  void AnimationFinish() { AnimationController->OnAnimationCompletes(); }

  Ref<Object> logo;
  Ref<LoadingScreen> AnimationController;
};
// The logo's events drive only the start-up scene, so they live beside its screen.
TOVIN_COMPONENT(LogoAnimationEvents);

}  // namespace

TOVIN_COMPONENT(LoadingScreen);

void LoadingScreen::Describe(Schema& schema) {
  schema.Field("txtLoadingScreen", &LoadingScreen::txtLoadingScreen)
      .Field("txtPercentage", &LoadingScreen::txtPercentage)
      .Field("PercentageFill", &LoadingScreen::PercentageFill)
      .Field("yt_btn", &LoadingScreen::yt_btn)
      .Field("objIntro_Video_Friends", &LoadingScreen::objIntro_Video_Friends)
      .Handler("OnAnimationCompletes", &LoadingScreen::OnAnimationCompletes);
}

// No language is loaded yet, so the last run left the word behind.
void LoadingScreen::OnActivate() {
  txtLoadingScreen->text = kLoadingCaption.Get();
  const std::string code = kLoadingCaptionLanguage.Get();
  // Arabic writing is stored as it is drawn.
  LocaleText::Of(*txtLoadingScreen).englishText = code == "AR" || code == "FA" || code == "UR";
  for (const Locale& locale : ReadLocales()) {
    // The stored code is compared as it is, so it has to be in capitals. A language without a font
    // of its own leaves the caption's font unchanged.
    if (locale.LanguageFont && ToUpper(locale.languageLocale) == code)
      txtLoadingScreen->font = locale.LanguageFont;
  }
}

void LoadingScreen::OnAnimationCompletes() { Scene::LoadAsync("Scenes/Main"); }

Routine LoadingScreen::Begin() {
  // Any value but 1 skips the show and the bar alike.
  if (kFriendsShowOnLaunch.Get() != 1) {
    OnAnimationCompletes();
    co_return;
  }
  // The upper bound is left out, so this gives 1 or 2. It must be set before the show starts,
  // which reads it for its sound, pictures and animations.
  objIntro_Video_Friends->videoId = Random::Range(1, 3);
  co_await Seconds(kShowDelay);
  Start(objIntro_Video_Friends->StartVideoAnimations());
  // The main scene has not counted this run yet, so a stored count of 0 hides the button on the
  // first launch, 1 shows it on the second and 2 hides it on the third.
  yt_btn->SetActive(FirstLaunch::EarlierLaunches() % 2 == 1);
  co_await BarFill();
}

// Draws one number from each of 9 to 14 equal slices, so the steps always rise and stay below 100.
// With 9 steps the width is 100 / 9 = 11, and the slices are 0 to 10, 11 to 21 and so on up to 88
// to 98.
std::vector<int> LoadingScreen::DrawSteps() {
  const int count = Random::Range(kFewestSteps, kMostSteps + 1);
  const int width = kFull / count;
  std::vector<int> steps;
  for (int step = 0; step < count; ++step) steps.push_back(Random::Range(step * width, (step + 1) * width));
  return steps;
}

Routine LoadingScreen::BarFill() {
  const std::vector<int> steps = DrawSteps();
  co_await Seconds(kBarDelay);
  PercentageFill->Self().Parent()->SetActive(true);
  ShowPercentage(0);
  co_await Seconds(kFirstStepDelay);
  for (size_t i = 0; i < steps.size(); ++i) {
    // Not awaited: the count climbs towards the next step while this loop waits. The last step has
    // no successor and climbs towards 100.
    Start(&LoadingScreen::CountUp, steps[i], i + 1 < steps.size() ? steps[i + 1] : kFull);
    txtPercentage->text = fmt::format("{} %", steps[i]);
    // Shares out the same 6.7 s whatever the number of steps: about 0.74 s each for 9, and 0.48 s
    // for 14.
    co_await Seconds(kBarSeconds / steps.size());
  }
  ShowPercentage(kFull);
}

Routine LoadingScreen::CountUp(int startValue, int stopValue) {
  // Moves one percent a frame and stops short of stopValue, which the next step's count, or the
  // final call in BarFill, shows.
  for (int percent = startValue; percent < stopValue; ++percent) {
    ShowPercentage(percent);
    co_await NextFrame();
  }
}

void LoadingScreen::ShowPercentage(int percent) {
  txtPercentage->text = fmt::format("{}%", percent);
  // Without the cast the division would be between integers and give 0 for everything below 100;
  // 45 gives 0.45.
  PercentageFill->fillAmount = static_cast<float>(percent) / kFull;
}

}  // namespace tovin
