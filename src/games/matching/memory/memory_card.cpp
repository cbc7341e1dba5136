/*
 * Keeps what one card shows and which way up it is, and drives its animator, overlay and rings.
 * Deal resets the card and leaves it previewed, ShowPicture may then swap the letter for a
 * picture, and Close makes it ready to be turned by Open. The letter stays the key for matching
 * even when a picture is shown, so a picture card and a letter card can form a pair.
 */
#include "games/matching/memory/memory_card.h"

#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "games/common/letters.h"
#include "games/common/voices.h"
#include "localisation/text/texts.h"

namespace tovin {
namespace {

constexpr const char* kBack = "open-close/MemoryCard_Close";
constexpr const char* kFace = "open-close/MemoryCard_Open";
constexpr const char* kLetter = "open-close/MemoryCard_Open/Txt_SightWord";
constexpr const char* kPicture = "open-close/MemoryCard_Open/Image_SightWord";
constexpr const char* kFoundOverlay = "open-close/MemoryCard_Completed";
constexpr const char* kRightRing = "card right ring";
constexpr const char* kWrongRing = "card wrong ring";

}  // namespace

TOVIN_COMPONENT(MemoryCard);

// An empty pictureId_ marks a letter card. For a picture, a Latin gameplay locale adds a 1 to the
// id, so "lion" would be looked up as "lion1".
AudioClip MemoryCard::Clip() const {
  if (pictureId_.empty()) return LetterVoice(letter_);
  return Voice(LanguageTraits::IsLatin(Session::gameplayLocale) ? pictureId_ + "1" : pictureId_);
}

void MemoryCard::Deal(const std::string& letter, Colour ink, const Sprite& back, const Sprite& face) {
  letter_ = letter;
  // Cards are dealt again each round; without this, a former picture card would still speak its
  // old word.
  pictureId_.clear();
  Self().Get<Image>(kBack)->sprite = back;
  Self().Get<Image>(kFace)->sprite = face;
  Text& label = *Self().Get<Text>(kLetter);
  ShowWords(label, letter);
  label.colour = ink;
  label.Self().SetActive(true);
  Self().At(kPicture).SetActive(false);
  Self().At(kFoundOverlay).SetActive(false);
  HideRings();
  Turn(State::Previewed, "MemoryCardClick_FirstTime");
}

void MemoryCard::ShowPicture() {
  const std::optional<PictureWord> word = RandomWord(letter_);
  const Sprite picture = word ? WordPicture(*word) : Sprite();
  if (!picture) return;
  // Set only once a picture is found, so the voice and the face agree.
  pictureId_ = word->id;
  Self().Get<Image>(kPicture)->sprite = picture;
  Self().At(kPicture).SetActive(true);
  Self().At(kLetter).SetActive(false);
}

void MemoryCard::Open() { Turn(State::Open, "MemoryCardClick"); }

void MemoryCard::Close() {
  HideRings();
  Turn(State::FaceDown, "MemoryCardClose");
}

// The state changes at once, without waiting for the animation, so a press straight after Open
// already finds the card not face down.
void MemoryCard::Turn(State state, const char* trigger) {
  state_ = state;
  Self().Get<Animator>()->SetTrigger(trigger);
}

void MemoryCard::SetInteractable(bool interactable) { Self().Get<Button>()->interactable = interactable; }

// The state stays Open, which keeps a found card from being turned again and out of later hints.
void MemoryCard::MarkFound() {
  tween::Scale(Self(), 1.1f, 0.1f).From(1).Yoyo(2);
  Self().At(kFoundOverlay).SetActive(true);
  Self().At(kRightRing).SetActive(true);
  Instantiate("Particles/prefab/stciker/starsBalloon", Self());
}

void MemoryCard::MarkWrong() { Self().At(kWrongRing).SetActive(true); }

void MemoryCard::HideRings() {
  Self().At(kRightRing).SetActive(false);
  Self().At(kWrongRing).SetActive(false);
}

}  // namespace tovin
