// Components that give their object a scale or a place for each screen class.
#include "app/display/follows_resolution.h"
#include "app/display/resolution_detector.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

using enum ScreenType;

// Holds one value for each screen class.
class ByScreenClass : public FollowsResolution {
 protected:
  // Null before the screen has been classified.
  const Vec2* EntryFor(ScreenType type) const {
    // Indexed by the number of the ScreenType, so the order here must follow the enum and not the
    // order of the fields: Wide and ExtraWide come before Normal. A new screen class needs its
    // entry at its own number, or the lookup reads the wrong value or runs past the end.
    const Vec2* entries[] = {nullptr, &nearSquare, &extraTall, &tall,
                             &wide,   &extraWide,  &normal,    &normalTall};
    return entries[static_cast<int>(type)];
  }

  Vec2 nearSquare, extraTall, tall, normalTall, normal, wide, extraWide;
};

// Sets its object's scale outright from the table, so the scale laid out in the scene does not
// survive where an entry is found.
class ScaleByScreenClass : public ByScreenClass {
 public:
  // The fields belong to the base, so their starting values for a scale are given here.
  ScaleByScreenClass() {
    nearSquare = Vec2::All(0.6f);
    extraTall = Vec2::All(0.7f);
    tall = Vec2::All(0.8f);
    normalTall = Vec2::All(0.85f);
    normal = wide = extraWide = Vec2::All(1);
  }

  static void Describe(Schema& schema) {
    schema.Field("NearSquareScreenScale", &ScaleByScreenClass::nearSquare)
        .Field("ExtraTallScreenScale", &ScaleByScreenClass::extraTall)
        .Field("TallScreenScale", &ScaleByScreenClass::tall)
        .Field("NormalTallScreenScale", &ScaleByScreenClass::normalTall)
        .Field("NormalScreenScale", &ScaleByScreenClass::normal)
        .Field("WideScreenScale", &ScaleByScreenClass::wide)
        .Field("ExtraWideScreenScale", &ScaleByScreenClass::extraWide)
        .Field("scaleOnboarding", &ScaleByScreenClass::scaleOnboarding);
  }

 private:
  static constexpr float kOnboardingGrowth = 1.2f;

  void UpdateResolution() override {
    // Must come before the class is read. A near square screen with bars then takes the scale 0.7
    // instead of 0.6. The change is to the detector's shared class, so others who ask later see it
    // too.
    ResolutionDetector::CountBarredSquareAsExtraTall();
    const ScreenType screenType = ResolutionDetector::ScreenClass();
    if (const Vec2* scale = EntryFor(screenType)) Self().scale = *scale;
    // Grows the entry assigned just above, so repeated updates do not add up: a Wide entry of 1
    // gives 1.2 each time.
    if (scaleOnboarding && (screenType == Wide || screenType == ExtraWide)) Self().scale *= kOnboardingGrowth;
  }

  bool scaleOnboarding = false;
};
// The scale and the place below are two uses of the one table of screen classes above.
TOVIN_COMPONENT(ScaleByScreenClass);

// Moves its object to the table's entry. Unlike the scales, the places have no useful starting
// values and come from the scene.
class PlaceByScreenClass : public ByScreenClass {
 public:
  static void Describe(Schema& schema) {
    schema.Field("NearSquare", &PlaceByScreenClass::nearSquare)
        .Field("ExtraTall", &PlaceByScreenClass::extraTall)
        .Field("Tall", &PlaceByScreenClass::tall)
        .Field("NormalTall", &PlaceByScreenClass::normalTall)
        .Field("Normal", &PlaceByScreenClass::normal)
        .Field("Wide", &PlaceByScreenClass::wide)
        .Field("ExtraWide", &PlaceByScreenClass::extraWide)
        .Field("updateOnlyX", &PlaceByScreenClass::updateOnlyX)
        .Field("OverridePositionForNearSquare", &PlaceByScreenClass::OverridePositionForNearSquare)
        .Field("IsHalloweenThemePos", &PlaceByScreenClass::IsHalloweenThemePos);
  }

 private:
  static constexpr float kHalloweenX = -57;

  // Reads the class once more, because CountBarredSquareAsExtraTall can change it without raising
  // the event.
  void OnFirstFrame() override { UpdateResolution(); }
  void UpdateResolution() override {
    const ScreenType screenType = ResolutionDetector::ScreenClass();
    // The NearSquare entry counts only with OverridePositionForNearSquare set; otherwise such a
    // screen shares the ExtraTall place.
    const Vec2* place =
        EntryFor(screenType == NearSquare && !OverridePositionForNearSquare ? ExtraTall : screenType);
    if (!place) return;
    Vec2& position = Self().anchoredPosition;
    position = {place->x, updateOnlyX ? position.y : place->y};
    const float aspect = ResolutionDetector::Aspect();
    // Comes last, as it replaces the x taken from the table. A 4:3 screen, at 1.333, falls inside
    // the range and 1.35 does not; both flags are needed.
    if (updateOnlyX && IsHalloweenThemePos && aspect > 1.3f && aspect < 1.34f) position.x = kHalloweenX;
  }

  bool updateOnlyX = false;
  bool OverridePositionForNearSquare = false;
  bool IsHalloweenThemePos = false;
};
// The place per screen class shares the table of the scale above.
TOVIN_COMPONENT(PlaceByScreenClass);

}  // namespace
}  // namespace tovin
