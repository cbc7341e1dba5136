// The answer bubbles: what each carries, where it floats, and what a touch does.
#include <algorithm>

#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"
#include "games/arcade/submarine/bubble_object_info.h"
#include "games/arcade/submarine/submarine_mode.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/locale_manager.h"

namespace tovin {
namespace {

// Applied to the left or right of a place when SetLetters tosses for it.
constexpr float kSideStep = 1.55f;  // World units that a bubble may float beside its place.
constexpr float kFirstFromSubmarine = 7;
constexpr int kFlightOrder = 3;  // Over the other bubbles as it flies in.
constexpr float kShrinkSeconds = 0.5f;
constexpr Vec2 kPictureAt{300, 0};
constexpr Vec2 kPictureSize{300, 300};
constexpr float kPictureGrowSeconds = 0.5f;
constexpr float kPictureStill = 2.5f;
constexpr float kPictureShrinkSeconds = 0.4f;
constexpr int kPraiseEvery = 4;

// Null entries are skipped, so the result can be shorter than the list and its indexes need not
// match.
std::vector<Vec2> WorldPositions(const std::vector<Ref<Object>>& objects) {
  std::vector<Vec2> positions;
  for (const Ref<Object>& object : objects) {
    if (object) positions.push_back(object->WorldPosition());
  }
  return positions;
}

void StopTouches(Object& bubble) {
  if (const Ref<Collider> collider = bubble.Get<Collider>()) collider->SetEnabled(false);
}

}  // namespace

// lstLetterRef holds words whose picture was found, so the deal is offered no word without a
// sprite.
std::vector<std::string> SubmarineMode::GetNumbers() {
  std::vector<std::string> pictures;
  for (const LetterReferenceData& picture : lstLetterRef) pictures.push_back(picture.imgName);
  return deal_.GetNumbers(CharactersManager::totalLetterLstFunModes, currentSelectedLetter, pictures);
}

// Tries to put a bubble at each free place. The list is taken by value because callers pass
// lstBlankAnswerPlaces, from which InstantiateEmptyObject erases while this loop runs; a reference
// would break the iteration. A place that fails the spacing test stays blank and is tried again
// after the next touch.
void SubmarineMode::SetLetters(std::vector<Ref<Object>> lstAnswerPlaces, bool isDefault) {
  const BubbleSpacing spacing{.fromSubmarine = isDefault ? kFirstFromSubmarine : distFromSub};
  const std::vector<Vec2> poles = WorldPositions(lstPolls);
  for (const Ref<Object>& place : lstAnswerPlaces) {
    // Any child counts as occupied, so a place with a burst effect still under it is passed over
    // too, even when it is listed as blank.
    if (!place || place->ChildCount() > 0) continue;
    Random::Shuffle(lstRandomPosY);
    // The shuffle makes the front a random height. The list must not be empty; OnCreate fills it.
    Vec2 candidate{place->WorldPosition().x, lstRandomPosY.front()};
    // Two tosses: half of the candidates keep the place's x, a quarter go 1.55 to the left and a
    // quarter 1.55 to the right.
    if (Random::CoinToss()) candidate.x += Random::CoinToss() ? -kSideStep : kSideStep;
    const Vec2 submarine = Player ? Player->WorldPosition() : Vec2();
    // The filled places are read afresh for each candidate, so bubbles placed earlier in this loop
    // count as neighbours.
    if (spacing.Accepts(candidate, WorldPositions(lstFilledAnswerPlaces), submarine, poles)) {
      InstantiateEmptyObject(*place, candidate);
    }
  }
}

// Takes the front entry of the dealt list, builds a bubble from it under the place and moves the
// place from the blank to the filled list. The list is dealt again when it runs out, so GetNumbers
// must return at least one entry.
void SubmarineMode::InstantiateEmptyObject(Object& currentObj, Vec2 newPosition) {
  if (lstTempLetters.empty()) lstTempLetters = GetNumbers();
  const std::string entry = lstTempLetters.front();
  Object& bubble = clone_Bubble->Copy(currentObj);
  bubble.name = fmt::format("AnsPlace_{}", generateCounter);
  bubble.scale = {1, 1};
  const Ref<BubbleObjectInfo> info = bubble.Get<BubbleObjectInfo>();
  Object& picture = bubble.At("img");
  Object& letter = bubble.At("Text");
  if (IsPictureEntry(entry)) {
    Log("Image Generate:{}", currentObj.name);
    // Picture entries come from the chosen letter's own words, so they count as right without a
    // comparison.
    info->isCorrect = true;
    info->isText = false;
    info->audioName = PictureOf(entry);
    const auto shown = std::ranges::find(lstLetterRef, info->audioName, &LetterReferenceData::imgName);
    if (shown != lstLetterRef.end()) picture.Get<Image>()->sprite = shown->objImage;
  } else {
    info->isCorrect = entry == currentSelectedLetter;
    info->isText = true;
    letter.Get<Text>()->text = entry;
  }
  picture.SetActive(!info->isText);
  letter.SetActive(info->isText);
  if (const Ref<Collider> collider = bubble.Get<Collider>()) collider->SetEnabled(true);
  info->currentLetter = entry;
  if (!LanguageTraits::IsLatin(Session::gameplayLocale)) {
    LocaleManager::ChangeFontForText(*letter.Get<Text>(), false, true);
  }
  // The bubble sits at its place's centre and the place itself moves to the new position, so the
  // places' positions stand for the bubbles' in the spacing test.
  bubble.anchoredPosition = {};
  bubble.SetActive(true);
  currentObj.SetWorldPosition(newPosition);
  ++generateCounter;
  std::erase(lstBlankAnswerPlaces, Ref<Object>(&currentObj));
  lstFilledAnswerPlaces.push_back(&currentObj);
  lstTempLetters.erase(lstTempLetters.begin());
}

// Routes a touch three ways: a right letter is caught, a right picture is shown, and a wrong
// bubble bursts. Afterwards the blank places are refilled unless the level has ended.
void SubmarineMode::OnTriggerObjectEvent(Object& obj) {
  const Ref<BubbleObjectInfo> info = obj.Get<BubbleObjectInfo>();
  if (!info) return;
  ResetIdleCheck();
  // One touch each: a bubble that bursts or shows its picture must not free its place twice.
  StopTouches(obj);
  if (info->isCorrect && info->isText) {
    CatchLetter(obj);
  } else {
    // The burst goes in before ShowPicture, which moves the bubble to another parent; after that
    // its place could not be reached through Parent().
    if (const Ref<Object> place = obj.Parent()) PutBurst(*place);
    if (info->isCorrect) {
      ShowPicture(obj);
    } else {
      BurstBubble(obj);
    }
  }
  if (!isLevelCompleted) SetLetters(lstBlankAnswerPlaces, false);
}

// Counts a right letter, then lets it fly to the submarine's letter while it shrinks. The count
// rises at once, but the place is freed and the progress bar updated when the flight ends.
void SubmarineMode::CatchLetter(Object& bubble) {
  Canvas& layer = bubble.GetOrAdd<Canvas>();
  const Ref<Canvas> above = bubble.Parent() ? bubble.Parent()->GetInParents<Canvas>() : nullptr;
  // The order is relative to the canvas above: under a canvas of order 2 the bubble is drawn at 5,
  // and without one at 3.
  layer.sorting = Sorting::At((above ? above->sorting.order : 0) + kFlightOrder,
                              above ? above->sorting.layer : SortingLayer::Default);
  ++CorrectCount;
  Start(PlayClip(BubbleSuckinSubmarine, 0));
  const Ref<BubbleObjectInfo> info = bubble.Get<BubbleObjectInfo>();
  const bool last = CorrectCount >= TotalQuestionCount;
  // The last letter skips this sound, as OnLevelComplete starts below in the same call.
  if (!last) Start(PlayImageObjectSound(info->audioName, clip_Letter, 0));
  if (txtSubTargetLetter) info->MoveObject(&txtSubTargetLetter->Self());
  const Ref<Object> caught = &bubble;
  tween::Scale(bubble, 0, BubbleObjectInfo::kFlightSeconds).Then(this, [this, caught] {
    if (txtSubTargetLetter) {
      const Ref<Object> sparkle = Bubble_Collect_Particle->Copy(&txtSubTargetLetter->Self());
      sparkle->name = "Bubble_Collect_Particle";
      sparkle->scale = {1, 1};
      sparkle->anchoredPosition = {};
      sparkle->SetActive(true);
    }
    Start(PlayClip(Alphabet_Particle, 0));
    // The place is read from the bubble's parent, so it must be freed before the bubble is
    // destroyed.
    if (caught) FreePlace(caught->Parent());
    Destroy(caught);
    UpdateProgressBar();
  });
  if (last) {
    Start(&SubmarineMode::OnLevelComplete);
  } else {
    Start(&SubmarineMode::CorrectAnimationCall);
  }
}

void SubmarineMode::ShowPicture(Object& bubble) {
  // Must come before SetParent, while the parent is still the bubble's place.
  FreePlace(bubble.Parent());
  if (const Ref<Image> skin = bubble.Get<Image>()) skin->SetEnabled(false);
  const Ref<Object> stage = Self().Find("MainTouchPanel");
  if (stage) bubble.SetParent(stage);
  bubble.anchoredPosition = kPictureAt;
  Start(PlayClip(Apple_Slide_Whistle, 0));
  const Ref<BubbleObjectInfo> info = bubble.Get<BubbleObjectInfo>();
  // Copied so that the callback does not depend on the bubble still being there.
  const std::string word = info->audioName;
  // The bubble already stands at this x, so the tween serves as a half-second wait before the word
  // is spoken.
  tween::MoveX(bubble, kPictureAt.x, kPictureGrowSeconds).Then(this, [this, word] {
    Start(PlayImageObjectSound(word, {}, 0));
  });
  Object& picture = bubble.At("img");
  const Ref<Object> shown = &bubble;
  tween::Size(picture, kPictureSize, kPictureGrowSeconds).Then(this, [shown] {
    if (!shown) return;
    // Growth 0.5 s, rest 2.5 s and shrinking 0.4 s: the bubble is destroyed about 3.4 s after the
    // touch.
    tween::Scale(shown->At("img"), 0, kPictureShrinkSeconds).Delay(kPictureStill).Then(shown, [shown] {
      Destroy(shown);
    });
  });
  // Pictures do not raise CorrectCount. At 0, 4 or 8 caught letters the animation is left out; at
  // 5 it starts.
  if (static_cast<int>(CorrectCount) % kPraiseEvery != 0) Start(&SubmarineMode::CorrectAnimationCall);
}

void SubmarineMode::BurstBubble(Object& bubble) {
  Start(PlayClip(WaterBubble_Pop, 0));
  const Ref<Object> burst = &bubble;
  tween::Scale(bubble, 0, kShrinkSeconds).Then(this, [this, burst] {
    if (!burst) return;
    // The parent is fetched before the bubble is destroyed, since FreePlace needs it afterwards.
    const Ref<Object> place = burst->Parent();
    Destroy(burst);
    FreePlace(place);
  });
}

void SubmarineMode::PutBurst(Object& place) {
  // The copy keeps the template's name, which is how a burst still under this place is found, so
  // that a second is not stacked on it.
  if (!wrongParticle || place.Find(wrongParticle->name)) return;
  Object& burst = wrongParticle->Copy(&place);
  burst.name = wrongParticle->name;
  burst.scale = {1, 1};
  burst.anchoredPosition = {};
  burst.SetActive(true);
}

// Moves a place back to the blank list. The search before adding keeps it from being listed twice,
// which would offer it twice in one pass of SetLetters.
void SubmarineMode::FreePlace(const Ref<Object>& place) {
  if (!place) return;
  std::erase(lstFilledAnswerPlaces, place);
  if (std::ranges::find(lstBlankAnswerPlaces, place) == lstBlankAnswerPlaces.end())
    lstBlankAnswerPlaces.push_back(place);
}

}  // namespace tovin
