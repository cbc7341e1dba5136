// The letter card and the picture card of each letter: made from the hidden templates, laid out by the
// rules of card_layout.h, coloured from the current pattern, and slid by the events of their animations.
#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "app/common/helpers.h"
#include "app/display/resolution_detector.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/outline.h"
#include "engine/text/text.h"
#include "games/video/characters/auto_mode_spine_character_controller.h"
#include "games/video/phase_one/auto_mode_main_content.h"
#include "games/video/phase_one/card_layout.h"
#include "games/video/screen/auto_mode.h"
#include "localisation/locale_manager.h"
#include "localisation/text/texts.h"
#include "profiles/stored/stored_value.h"

namespace tovin {
namespace {

constexpr float kDefaultScalePreference = 1.4f;
constexpr float kFromRight = 200;
constexpr float kOffScreen = 1000;
constexpr float kLetterOvershoot = 20;
constexpr float kPictureOvershoot = 20;
constexpr float kPictureUndershoot = 11;
constexpr float kLetterAside = 150;

// The device may carry its own enlargement of the letters; the game itself never writes it.
constexpr DeviceValue<std::string> kScaling{"ResolutionScalingFactor", "",
                                            "How much larger the letters are drawn."};

// An empty or unreadable setting gives 1.4, because from_chars leaves value untouched when it
// fails. It reads as far as the number goes: "1.2x" gives 1.2, while "x1.2" falls back to 1.4.
float ScalePreference() {
  const std::string text = kScaling.Get();
  float value = kDefaultScalePreference;
  if (!text.empty()) std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Takes the value stored in lstAnimationOptions, not its index: a value of 3 names the clip
// ABC_Letter_Op_3_New.
std::string LetterMotion(int motion) { return fmt::format("ABC_Letter_Op_{}_New", motion); }

// Pixels to one of the object's own units, along its longer axis.
float PixelsPerUnit(const Object& object) {
  // The length of a transformed axis is the number of pixels one unit covers along it. The larger
  // is taken, so a stretched object is not measured too small.
  const Matrix toPixels = MainCamera().WorldToScreenMatrix() * object.WorldMatrix();
  return std::max(toPixels.xAxis.Length(), toPixels.yAxis.Length());
}

// The template's own position and scale are wiped, so where the layout gives no x the card stays
// at zero. The card is not shown here; BuildCards does that once it is placed.
Object& MakeCard(const Object& original, Object& area, const char* name) {
  Object& card = original.Copy(&area);
  card.name = name;
  card.anchoredPosition = {};
  card.scale = {1, 1};
  return card;
}

// An immediate jump, then each step in turn, all at an even pace.
class Slide {
 public:
  Slide(Object& card, float from) : card_(card), sequence_(tween::Sequence(card)) {
    card.anchoredPosition.x = from;
  }
  // A step to the x where the card already stands is a wait: To(0, 0.83f) after To(0, 0.17f) holds
  // the card for 0.83 seconds.
  Slide& To(float x, float seconds) {
    sequence_.Append(tween::MoveX(card_, x, seconds).Ease(Ease::Linear));
    return *this;
  }
  Tween Done() const { return sequence_; }

 private:
  Object& card_;
  Tween sequence_;
};

}  // namespace

// Moves on to the next pattern and motion, replaces both cards, places and colours them and starts
// their animators. The slides start later, in MoveLetterCard and MovePictureCard, which read
// posXText, posXImage and animOptionIndex as this method leaves them.
void AutoModeMainContent::BuildCards() {
  if (AutoMode::Instance && AutoMode::Instance->isClosing) return;
  patternIndex = NextPatternIndex(patternIndex, static_cast<int>(lstPatternInfo.size()));
  animOptionIndex = NextMotionIndex(animOptionIndex);
  // The old slides move the old cards by reference, so both must go before objLetter and objImage
  // are overwritten. If a template or the area is missing, the method then ends with no cards.
  DestroyCards();
  const bool english = Session::gameplayLocale == "EN";
  const Ref<Object> letterTemplate = english ? cloneLetterEN : cloneLetter;
  const Ref<Object> pictureTemplate = english ? cloneImageEN : cloneImage;
  if (!letterTemplate || !pictureTemplate || !VideoContent) return;
  objLetter = MakeCard(*letterTemplate, *VideoContent, "CurrentLetter");
  objImage = MakeCard(*pictureTemplate, *VideoContent, "CurrentImage");

  const CardPlacement place =
      PlaceCards({.language = Session::gameplayLocale,
                  .letter = currentSelectedLetter,
                  .scalePreference = ScalePreference(),
                  .aspect = ResolutionDetector::Aspect(),
                  .motion = animOptionIndex,
                  .pictureWidth = firstSprite ? std::optional(firstSprite.Size().x) : std::nullopt});
  // Kept because PrepareNextLetter divides by it to take this card's own scale out of the measured
  // size.
  letterScaleVal = place.letterScale;
  objLetter->scale = {letterScaleVal, letterScaleVal};
  posXText = place.posXText;
  posXImage = place.posXImage;
  // These values are optional: without one the area keeps its last x, and a fresh card keeps the
  // zero from MakeCard.
  if (place.areaX) VideoContent->anchoredPosition.x = *place.areaX;
  if (place.letterX) objLetter->anchoredPosition.x = *place.letterX;
  if (place.pictureX) objImage->anchoredPosition.x = *place.pictureX;
  if (const Ref<Object> picture = objImage->Find("LetterImage/Image"); picture && place.pictureScale)
    picture->scale = {*place.pictureScale, *place.pictureScale};

  text1 = objLetter->Get<Text>("Letter_Ancor/Text (Legacy)");
  text2 = objLetter->Get<Text>("Letter_Ancor/Text (Legacy)/Text (Legacy) (1)");
  imgLetterPattern = objLetter->Get<Image>("Letter_Ancor/Text (Legacy)/Text (Legacy) (1)/Image");
  animLetter = objLetter->Get<Animator>("Letter_Ancor");
  ObjectImage = objImage->Get<Image>("LetterImage/Image");
  animObjectImage = objImage->Get<Animator>("LetterImage");
  objLetter->SetActive(true);
  objImage->SetActive(true);

  // With no patterns the cards still appear and play, in the colours of their templates.
  const BGPatternInfo* pattern = lstPatternInfo.empty() ? nullptr : &lstPatternInfo[patternIndex];
  for (const Ref<Text>& text : {text1, text2}) {
    if (!text) continue;
    if (!LanguageTraits::IsLatin(Session::gameplayLocale))
      LocaleManager::ChangeFontForText(*text, false, true);
    ShowWords(*text, currentSelectedLetter);
    if (pattern) text->colour = pattern->colorCodeLetter;
  }
  // The clips are named by the value stored at animOptionIndex, whereas the slides switch on the
  // index itself. Reordering lstAnimationOptions would pair clips with other slides.
  const int motion = lstAnimationOptions[animOptionIndex];
  if (animLetter) animLetter->Play(LetterMotion(motion));
  if (animObjectImage) animObjectImage->Play(fmt::format("ABC_image_Op_{}_New", motion));
  // Runs after text1, animLetter and letterScaleVal are set, since it reads them, and before the
  // early return for a missing pattern.
  PrepareNextLetter();

  if (AutoMode::Instance && AutoMode::Instance->imgBGPattern)
    AutoMode::Instance->imgBGPattern->Self().anchoredPosition = {};
  if (!pattern) return;
  ApplyPattern(*pattern);
  if (imgLetterPattern) imgLetterPattern->sprite = pattern->letterPattern;
  if (const Ref<Outline> outline = text1 ? text1->Self().Get<Outline>() : nullptr)
    outline->colour = pattern->colorLetterOutline;
}

// The next letter swells in or shrinks to its place, its outlined letter rasterised afresh at each size it
// passes: those are made while this one is shown, in frames that make nothing else.
void AutoModeMainContent::PrepareNextLetter() const {
  if (!text1 || !animLetter || !objLetter || totalLetterList.empty()) return;
  // The list wraps: with 26 letters, index 25 gives 26 % 26 = 0, the first letter again.
  const std::string& next = totalLetterList[(currentIndex + 1) % totalLetterList.size()];
  // The same step BuildCards takes for the next card, so the scale and clip measured here are the
  // ones that card will use.
  const int motion = NextMotionIndex(animOptionIndex);
  const float nextScale = PlaceCards({.language = Session::gameplayLocale,
                                      .letter = next,
                                      .scalePreference = ScalePreference(),
                                      .aspect = ResolutionDetector::Aspect(),
                                      .motion = motion})
                              .letterScale;
  // The letter lies unscaled in its card, whose motion scales it from its rest.
  const float atRest = PixelsPerUnit(*objLetter) * nextScale / letterScaleVal;
  // If this card measures 2.8 pixels per unit at scale 1.4 and the next scale is 1.2, atRest is
  // 2.8 * 1.2 / 1.4 = 2.4. A clip that scales from 0.5 to 1.1 then needs sizes from 1.2 to 2.64.
  const auto [least, most] = animLetter->ScaleReach(LetterMotion(lstAnimationOptions[motion]));
  text1->Prepare(next, atRest * least, atRest * most);
  const Ref<Image> backdrop = AutoMode::Instance ? AutoMode::Instance->imgBGPattern : nullptr;
  if (backdrop && !lstPatternInfo.empty())
    backdrop->Prepare(
        lstPatternInfo[NextPatternIndex(patternIndex, static_cast<int>(lstPatternInfo.size()))].BGPattern);
  // And the friend who walks across after it, if one does.
  if (std::ranges::count(lstLettersForMotivation, currentSelectedLetter) == 0 || lstSpineChar.empty()) return;
  const Ref<Object>& walker =
      lstSpineChar[spineCharIndex < static_cast<int>(lstSpineChar.size()) ? spineCharIndex : 0];
  if (const auto controller = walker ? walker->Get<AutoModeSpineCharacterController>() : nullptr)
    controller->PrepareForDance();
}

// The slides are killed before the cards they move. Clearing the references makes the two Move
// methods return early when there is no card.
void AutoModeMainContent::DestroyCards() {
  tweenerMoveText.Kill();
  tweenerMoveImage.Kill();
  if (objLetter) objLetter->Destroy();
  if (objImage) objImage->Destroy();
  objLetter = nullptr;
  objImage = nullptr;
}

void AutoModeMainContent::ApplyPattern(const BGPatternInfo& pattern) { ApplyBackground(pattern); }

// Each friend dances on a background of its own groups.
void AutoModeMainContent::ApplyInterludeBackground(int friendIndex) {
  // The friend's index picks the row: friend 3 gets groups 1 and 4. An index outside the rows
  // leaves the background as it is.
  static const std::initializer_list<int> kGroups[] = {{2, 5}, {2, 3}, {3}, {1, 4}};
  if (friendIndex < 0 || friendIndex >= static_cast<int>(std::size(kGroups))) return;
  std::vector<BGPatternInfo> chosen = PatternsOfGroups(lstPatternInfo, kGroups[friendIndex]);
  // This shuffles a copy, so lstPatternInfo keeps its order and patternIndex still points at the
  // same pattern.
  Helpers::Shuffle(chosen);
  if (!chosen.empty()) ApplyPattern(chosen.front());
}

void AutoModeMainContent::MoveLetterCard() {
  if (!objLetter) return;
  Object& card = *objLetter;
  switch (animOptionIndex) {
    case 0:
    case 2:
      if (!animLetter) return;
      // From x 200 the card reaches 0 at 0.17 s, waits until 1.0 s, reaches posXText at 1.2 s,
      // passes it by 20 at 1.3 s and is back at 1.5 s.
      tweenerMoveText = Slide(card, kFromRight)
                            .To(0, 0.17f)
                            .To(0, 0.83f)
                            .To(posXText, 0.2f)
                            .To(posXText - kLetterOvershoot, 0.1f)
                            .To(posXText, 0.2f)
                            .Done();
      break;
    case 3:
      tweenerMoveText = Slide(card, posXText).To(0, 0.166f).To(0, 1.033f).To(kLetterAside, 0.133f).Done();
      break;
    default: break;
  }
}

void AutoModeMainContent::MovePictureCard() {
  if (!objImage) return;
  Object& card = *objImage;
  switch (animOptionIndex) {
    case 0:
      if (!animObjectImage) return;
      // The picture waits in the middle until 1.06 s, while the letter is alone in moving, then
      // reaches posXImage at 1.22 s and settles there at 1.43 s.
      tweenerMoveImage = Slide(card, 0)
                             .To(0, 1.06f)
                             .To(posXImage, 0.16f)
                             .To(posXImage + kPictureOvershoot, 0.03f)
                             .To(posXImage, 0.18f)
                             .Done();
      break;
    case 2:
      if (!animObjectImage) return;
      // The first step is a wait off screen, so the picture comes into view only after 1.133 s.
      tweenerMoveImage = Slide(card, kOffScreen)
                             .To(kOffScreen, 1.133f)
                             .To(posXImage, 0.13f)
                             .To(posXImage - kPictureUndershoot, 0.166f)
                             .To(posXImage, 0.07f)
                             .Done();
      break;
    case 3: tweenerMoveImage = Slide(card, posXImage).To(posXImage, 1.2f).To(0, 0.166f).Done(); break;
    default: break;
  }
}

// The size passed in is ignored; the screen class is read from the detector. The area alone is
// scaled, so cards already placed keep their positions within it.
void AutoModeMainContent::OnResolutionChangedEvent(Vec2) {
  if (!VideoContent) return;
  const float scale = CardAreaScale(ResolutionDetector::ScreenClass(), Session::gameplayLocale);
  VideoContent->scale = {scale, scale};
}

// Animators and slides run on separate clocks, so both are held; stopping one alone would let a
// card drift out of step with its clip.
void AutoModeMainContent::PauseCards(bool paused) {
  for (const Ref<Animator>& animator : {animLetter, animObjectImage}) {
    if (animator) animator->speed = paused ? 0 : 1;
  }
  for (const Tween& slide : {tweenerMoveText, tweenerMoveImage}) {
    if (paused) {
      slide.Pause();
    } else {
      slide.Play();
    }
  }
}

}  // namespace tovin
