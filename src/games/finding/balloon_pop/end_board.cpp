/*
 * Lays out the letter's cards and up to two word pictures, then tells their phrases unasked and
 * answers taps. showBoardObject keeps a lesson, deals the board from it and starts EndIdleCounter,
 * which repeats the telling after a quiet spell. Tellings and tap answers alike go through Speak,
 * which shuts out taps while a voice is due. The tellings reset idleTime as they go, so that the
 * quiet is counted from the last word.
 */
#include "games/finding/balloon_pop/end_board.h"

#include "app/navigation/stack_manager.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "games/finding/balloon_pop/patterned_letter.h"

namespace tovin {
namespace {

constexpr float kOnePictureX = 100;  // Centres the row again.
constexpr Vec2 kCapitalPlace{-62.25f, 0};
constexpr float kWideCapitalY = -30;
constexpr Vec2 kOnlyCardPlace{75, 0};
constexpr Vec2 kOnlyCardSize{209, 209};
constexpr float kLetterShare = 0.72f;  // Of its card.

constexpr float kSettleSoundDelay = 0.9f;
constexpr float kFirstTellingDelay = 1;
constexpr float kBreathBeforeTelling = 2;
constexpr float kGapBetweenWords = 1;
constexpr float kFirstWordLead = 1;
constexpr float kWordLead = 1.5f;
constexpr float kQuietAfterWord = 2;
constexpr float kQuietAfterLetter = 1;
constexpr int kIdleSeconds = 8;

constexpr float kLeaveSeconds = 0.33f;
constexpr float kAboveScreen = 700;

// Takes the tighter of the two directions: on a 209 by 209 card the room is 150.48 each way, so a
// 300 by 200 picture gets min(0.50, 0.75) = 0.50. A missing picture gives 1, which in DealCards
// keeps the other card's picture from growing beyond its native size.
float ScaleToFit(const Sprite& picture, const Object& card) {
  if (!picture) return 1;
  const Vec2 room = card.Size() * kLetterShare;
  return std::min(room.x / picture.Size().x, room.y / picture.Size().y);
}

}  // namespace

TOVIN_COMPONENT(EndBoard);

void EndBoard::Describe(Schema& schema) {
  schema.Field("Letter_Left", &EndBoard::Letter_Left)
      .Field("Letter_Right", &EndBoard::Letter_Right)
      .Field("objectMoveToBoard", &EndBoard::objectMoveToBoard)
      .Field("KidsComplete", &EndBoard::KidsComplete)
      .Handler("LetterCLick", &EndBoard::LetterCLick)
      .Handler("ObjectClick", &EndBoard::ObjectClick);
}

void EndBoard::showBoardObject(const Lesson& lesson, const Sprite& capital, Colour pattern) {
  lesson_ = lesson;
  allowPostClick = true;
  // Ends any slide left from Leave before DealPictures puts the board back in place; otherwise it
  // would go on drifting up.
  tween::Kill(this);
  DealCards(capital, pattern);
  DealPictures();
  Self().SetActive(true);
  PlaySound(KidsComplete);
  CallAfter(kSettleSoundDelay, [this] { PlaySound(objectMoveToBoard); });
  Start(&EndBoard::EndIdleCounter);
}

void EndBoard::DealCards(const Sprite& capital, Colour pattern) {
  Letter_Left->SetActive(static_cast<bool>(capital));
  Letter_Left->anchoredPosition = kCapitalPlace;
  // Counts code points, not bytes, so an accented capital stored as one code point is not taken
  // for a wide letter such as "ch". The line above has already undone the shift of an earlier
  // board.
  if (ToCodePoints(lesson_.letter).size() > 1) Letter_Left->anchoredPosition.y = kWideCapitalY;
  // Comes before the scale is worked out, because ScaleToFit reads the card's size.
  if (!LanguageTraits::IsLatin(Session::gameplayLocale)) {
    Letter_Right->anchoredPosition = kOnlyCardPlace;
    Letter_Right->SetSize(kOnlyCardSize);
  }
  // One scale for both, or "c" would look just like "C".
  const float scale =
      std::min(ScaleToFit(capital, *Letter_Left), ScaleToFit(lesson_.letterPicture, *Letter_Right));
  const auto deal = [&](Object& card, const Sprite& picture) {
    Object& tile = card.At("Hanging/Tile");
    ShowPatternedLetter(tile, picture, pattern);
    tile.scale = Vec2::All(scale);
  };
  deal(*Letter_Left, capital);
  deal(*Letter_Right, lesson_.letterPicture);
}

void EndBoard::DealPictures() {
  const int words = static_cast<int>(lesson_.words.size());
  for (int word = 0; word < 2; ++word) {
    Picture(word).SetActive(word < words);
    if (word < words) Picture(word).Get<Image>("Hanging/Picture")->sprite = lesson_.words[word].picture;
  }
  const bool lacksSecond = words < 2 && LanguageTraits::IsLatin(Session::gameplayLocale);
  // Setting y to 0 also brings the board back from kAboveScreen, where Leave sent it.
  Self().anchoredPosition = {lacksSecond ? kOnePictureX : 0, 0};
}

void EndBoard::Leave() {
  StopRoutines();
  // Stopping the routines can cut AllowTapsAfter off at any point, so the flag is set here to
  // refuse taps during the slide. showBoardObject opens it again.
  allowPostClick = false;
  tween::MoveY(this, kAboveScreen, kLeaveSeconds).Ease(Ease::InQuad);
}

Routine EndBoard::EndIdleCounter() {
  co_await Seconds(kFirstTellingDelay);
  Speak(LearningAudio(Cue::Dance));
  co_await Seconds(kIdleSeconds);
  for (;;) {
    // The order of the test matters: while another screen is on top, idleTime is not counted up,
    // so the wait pauses there and later goes on from the same second.
    co_await Seconds(1);
    // Nothing is repeated under a certificate.
    if (!Self().IsInside(*StackManager::Peek()) || ++idleTime < kIdleSeconds) continue;
    // LearningAudio does not reset the count until its two-second breath is over. Left at 8, it
    // would reach 9 a second later and start the telling afresh.
    idleTime = 0;
    Speak(LearningAudio(Cue::Hop));
  }
}

// One voice at a time, and no taps until it is over.
void EndBoard::Speak(Routine speech) {
  // Taps are refused during speech, so what gets cut short here is speech overtaken by
  // EndIdleCounter, such as the answer to a tap in the board's first second. The stopped routine
  // no longer reaches its last line, so it cannot let taps in under the new voice.
  Stop(&EndBoard::AllowTapsAfter);
  Start(&EndBoard::AllowTapsAfter, std::move(speech));
}

Routine EndBoard::AllowTapsAfter(Routine speech) {
  allowPostClick = false;
  co_await speech;
  allowPostClick = true;
}

Routine EndBoard::LearningAudio(Cue cue) {
  co_await Seconds(kBreathBeforeTelling);
  for (size_t word = 0; word < lesson_.words.size(); ++word) {
    // SayUpToWord returns while the word may still be sounding, so its whole length is waited out
    // here: after a clip of 2 s the second phrase begins 3 s later.
    if (word > 0) co_await Seconds(lesson_.words[0].phrase.word.Length() + kGapBetweenWords);
    idleTime = 0;
    // Dancing is a lasting state that the first word has already set on the cards, so for the
    // second word they hop.
    AnimateCards(word == 0 ? cue : Cue::Hop);
    co_await SayUpToWord(lesson_.words[word].phrase, cue == Cue::Dance ? kFirstWordLead : kWordLead);
    Animate(Picture(static_cast<int>(word)), cue);
  }
  idleTime = 0;
  co_await Seconds(kQuietAfterWord);
}

void EndBoard::LetterCLick(Ref<Object> ts) {
  if (!allowPostClick) return;
  Animate(*ts, Cue::Hop);
  Speak(Say(lesson_.clip_LetterPhonic, kQuietAfterLetter));
}

// `word` is 0 for the left picture and 1 for the right, and must have an entry in the lesson.
// DealPictures hides a picture that has none.
void EndBoard::ObjectClick(int word) {
  if (!allowPostClick) return;
  Animate(Picture(word), Cue::Hop);
  Speak(PlayPostAudio(word));
}

Routine EndBoard::PlayPostAudio(int word) {
  idleTime = 0;
  co_await Seconds(LetterPhrase::kGap);
  AnimateCards(Cue::Hop);
  co_await SayUpToWord(lesson_.words[word].phrase, kWordLead);
  Animate(Picture(word), Cue::Hop);
  idleTime = 0;
  co_await Seconds(kQuietAfterWord);
}

void EndBoard::Animate(Object& item, Cue cue) const {
  // A board without a capital has its left card switched off, and AnimateCards relies on this
  // check to pass over it.
  if (!item.IsActive()) return;
  Animator& animator = *item.Get<Animator>();
  if (cue == Cue::Dance) {
    animator.SetBool("animate", true);
  } else {
    animator.SetTrigger("Tap");
  }
}

void EndBoard::AnimateCards(Cue cue) const {
  Animate(*Letter_Left, cue);
  Animate(*Letter_Right, cue);
}

}  // namespace tovin
