// The I-spy board: the round's letter and words, the pictures, the taps and the help hand.
#include <fmt/ranges.h>

#include <algorithm>

#include "app/navigation/input_lock.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "characters/lion/game_lion.h"
#include "content/sprite_getter.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/effects/particles.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "games/catch_and_seek/ispy/i_spy_mode.h"
#include "localisation/letters/characters_manager.h"

namespace tovin {
namespace {

constexpr size_t kPreloadedLetters = 10;
constexpr size_t kPreloadLettersPerFrame = 3;
constexpr size_t kScanBatch = 5;
constexpr size_t kScanBatchesPerFrame = 2;
constexpr float kPictureEntryGap = 0.05f;
constexpr float kPictureScale = 0.65f;
constexpr float kTapLockSeconds = 1;
constexpr int kWrongTapsInARow = 2;  // The hand comes after more.
constexpr float kWrongSeriesHintDelay = 1.5f;
constexpr float kFirstHelpDelay = 1;
constexpr float kAfterFirstHelp = 10;
constexpr Vec2 kHandOnPicture{35, -57};
constexpr float kFoundScale = 0.9f, kFoundAlpha = 0.6f;
constexpr float kFoundScaleSeconds = 0.19f, kFoundFadeSeconds = 0.2f, kTickSeconds = 0.23f;
constexpr float kParticlesDelay = 0.1f;

bool PlaysEnglish() { return Session::gameplayLocale == "EN"; }

// Switches on the same test as ScanLetters, so the letters scanned and the words looked up belong
// to the same language.
const CharactersManager::WordsByLetter& Dictionary() {
  return PlaysEnglish() ? CharactersManager::dict_char_upper_data_en
                        : CharactersManager::dict_char_upper_data;
}

// Null when the letter has no entry. The pointer leads into the dictionary itself, so nothing is
// copied.
const std::vector<PictureWord>* WordsFor(std::string_view letter) {
  const auto found = Dictionary().find(letter);
  return found == Dictionary().end() ? nullptr : &found->second;
}

// The session's letters: those the other fun games have yet to hand out, in a Latin language.
LetterList SessionLetters() {
  if (!LanguageTraits::IsLatin(Session::gameplayLocale)) return CharactersManager::char_upper_nontracing;
  const LetterList& bag = CharactersManager::usedLetterLstFunModes;
  // The shared bag can be empty; the full list then stands in, so the session still gets letters.
  return bag.empty() ? CharactersManager::totalLetterLstFunModes : bag;
}

// Whence wrong pictures come, and which are read ahead.
const LetterList& ScanLetters() {
  return PlaysEnglish() ? CharactersManager::char_upper_en : CharactersManager::char_upper_nontracing;
}

std::string Joined(const ImageIds& ids) { return fmt::format("{}", fmt::join(ids, ", ")); }

bool IsRight(const Object& picture) { return picture.name.find("Correct") != std::string::npos; }

// The picture's first child is its tick, whose fill stays at 0 until PlayCorrectAnimation raises
// it to 1. A picture without a tick counts as found, so the hand passes it by.
bool IsUnfound(const Object& picture) {
  const Ref<Image> tick = picture.ChildCount() > 0 ? picture.Child(0).Get<Image>() : nullptr;
  return tick && tick->fillAmount == 0;
}

}  // namespace

// --- The round's letter ---

bool ISpyMode::ChooseRoundLetter() {
  // Takes effect only while the session holds no letters; later rounds go on with the ones it has.
  session_.InitializeAvailableLetters(SessionLetters());
  // Each letter of the session at most once in one search.
  for (size_t tries = 0; tries < session_.Size(); ++tries) {
    currentLetter = session_.GetNextAvailableLetter();
    if (currentLetter.empty()) break;
    Log("Picked letter: {}", currentLetter);
    correctObjects.clear();
    correctObjectsSprite.clear();
    const std::vector<PictureWord>* words = WordsFor(currentLetter);
    for (const PictureWord& word : words ? DistinctWords(*words) : std::vector<PictureWord>{}) {
      // Tested against the pictures collected, not the words tried, so a word without a picture
      // takes up no place on the board.
      if (correctObjects.size() == kMostPictures) break;
      Sprite picture = SpriteGetter::GetSprite(word.id, word.PictureLanguage(Session::gameplayLocale));
      if (!picture) continue;
      // The two lists grow together: the sprite at an index belongs to the id at the same index.
      correctObjects.push_back(word.id);
      correctObjectsSprite.push_back(std::move(picture));
    }
    Log("correctObjects:{}", Joined(correctObjects));
    if (!correctObjects.empty()) {
      Log("correctObjects {} currentLetterLength {}", correctObjects.size(), currentLetter.size());
      return true;
    }
    LogWarning("No valid sprite found for letter {} in locale {}, marking as played and trying next letter.",
               currentLetter, Session::gameplayLocale);
    session_.MarkLetterAsPlayed(currentLetter);
  }
  LogError("No more letters available!");
  currentLetter.clear();
  return false;
}

// --- Pictures ---

Sprite ISpyMode::GetCachedSprite(const std::string& spriteName) {
  auto found = spriteCache.find(spriteName);
  // An empty sprite is stored as well, so a picture that does not exist is looked up once and not
  // again on every scan.
  if (found == spriteCache.end())
    found =
        spriteCache.emplace(spriteName, SpriteGetter::GetSprite(spriteName, Session::gameplayLocale)).first;
  return found->second;
}

ImageIds ISpyMode::PictureIdsOf(const std::string& letter) {
  ImageIds ids;
  if (const std::vector<PictureWord>* words = WordsFor(letter)) {
    for (const PictureWord& word : *words) ids.push_back(word.id);
  }
  return ids;
}

// Fills the sprite cache ahead of SetupPictures, walking the same letter list in the same order.
// Letters without words and the round's own letter do not count towards the ten. It waits a frame
// after the third, sixth and ninth letter to spread the loading.
Routine ISpyMode::PreloadSpritesForCurrentLetter() {
  size_t counter = 0;
  for (const std::string& letter : ScanLetters()) {
    if (letter == currentLetter || !WordsFor(letter)) continue;
    if (counter == kPreloadedLetters) break;
    for (const std::string& id : PictureIdsOf(letter)) GetCachedSprite(id);
    if (++counter % kPreloadLettersPerFrame == 0) co_await NextFrame();
  }
}

// Builds the board over several frames: clears the old pictures, finds letters that can supply
// wrong ones, draws as many wrong ids as the board lacks, then mixes them with the right ones and
// spawns them one by one. The waits between the steps spread the work.
Routine ISpyMode::SetupPictures() {
  imagesParent->DestroyChildren();
  // The old pictures have just been destroyed, so their references go too.
  spawnedImages.clear();
  co_await NextFrame();
  const size_t total = BoardSize(correctObjects.size());
  // The sizes are unsigned; taking the smaller one keeps the subtraction from wrapping round if
  // there were ever more right pictures than places.
  const size_t need = total - std::min(total, correctObjects.size());
  // A copy, so the list stays the same across the frames this routine waits.
  const LetterList scan = ScanLetters();
  co_await NextFrame();

  LetterList candidates;
  for (size_t first = 0; first < scan.size(); first += kScanBatch) {
    for (size_t i = first; i < std::min(first + kScanBatch, scan.size()); ++i) {
      if (scan[i] == currentLetter) continue;
      const ImageIds ids = PictureIdsOf(scan[i]);
      // Stops at the first word that has a picture, which is enough to make the letter a
      // candidate. Its other words are loaded only if the letter is drawn for the pool.
      if (std::ranges::any_of(ids, [this](const std::string& id) { return bool(GetCachedSprite(id)); }))
        candidates.push_back(scan[i]);
    }
    // Waits after the batches that start at 0, 10, 20 and so on, which makes one wait for every
    // two batches of five letters.
    if (first % (kScanBatch * kScanBatchesPerFrame) == 0) co_await NextFrame();
  }
  Random::Shuffle(candidates);
  // At most `need` letters are kept. Each offers at least one picture, but ids that repeat or are
  // also right ones drop out later, so the wrong pictures can still fall short.
  candidates.resize(std::min(candidates.size(), need));
  co_await NextFrame();

  ImageIds pool;
  for (const std::string& letter : candidates) {
    for (const std::string& id : PictureIdsOf(letter)) {
      if (GetCachedSprite(id)) pool.push_back(id);
    }
  }
  const ImageIds wrong = PickWrongIds(pool, correctObjects, need);
  co_await NextFrame();

  allObjects = correctObjects;
  allObjects.insert(allObjects.end(), wrong.begin(), wrong.end());
  Log("Object validation - Correct: {}, Wrong: {}, Total: {}, Expected: {}", correctObjects.size(),
      wrong.size(), allObjects.size(), total);
  if (allObjects.size() < total)
    LogWarning("Not enough total objects available. Expected: {}, Actual: {}", total, allObjects.size());
  Random::Shuffle(allObjects);
  const std::vector<Vec2> places =
      PlacesOnLayout(ChooseLayout(correctObjects.size(), Random::Value()), allObjects.size());
  co_await NextFrame();

  spawnedImages.clear();
  Log("Final validation - Correct objects: {}", Joined(correctObjects));
  Log("Final validation - Wrong objects: {}", Joined(wrong));
  // Runs on through all the spawns, counting the right pictures shown so far.
  size_t rightShown = 0;
  for (size_t i = 0; i < allObjects.size(); ++i) {
    SpawnPicture(allObjects[i], places[i], rightShown);
    co_await Seconds(kPictureEntryGap);
  }
}

void ISpyMode::SpawnPicture(const std::string& id, Vec2 place, size_t& rightShown) {
  // The id only settles whether this place is right or wrong. With right words a, b and the
  // shuffled order b, x, a, the first place shows a's picture and the third shows b's. Right ids
  // are distinct and never among the wrong ones, so the index stays within correctObjectsSprite.
  const bool right = std::ranges::find(correctObjects, id) != correctObjects.end();
  // The k-th right place shows the k-th right picture, so that the final row keeps the words' order.
  const Sprite picture = right ? correctObjectsSprite[rightShown++] : GetCachedSprite(id);
  if (!picture) LogWarning("Sprite not found for: {}, locale: {}", id, Session::gameplayLocale);
  Object& object = imagePrefab->Copy(imagesParent);
  object.SetActive(true);
  // The prefix is what IsRight looks for, both on a tap and when the hand seeks a picture.
  object.name = (right ? "Correct_" : "Wrong_") + picture.Name();
  Image& image = *object.Get<Image>();
  image.sprite = picture;
  object.anchoredPosition = place;
  // Takes its size from the sprite, so the sprite must be set before it and the scaling must
  // follow: 400 wide becomes 260.
  image.SetNativeSize();
  object.SetSize(object.Size() * kPictureScale);
  spawnedImages.push_back(Ref(&object));
  if (const Ref<Animator> animator = object.Get<Animator>()) {
    playAudio(Pop_1);
    animator->SetTrigger("ObjectsEntry");
  }
}

// --- Taps ---

void ISpyMode::OnObjectClicked(Ref<Object> picture) {
  // The pending help calls go and the hand hides before the input lock is tested, so this happens
  // even on a tap that the lock then turns away.
  CancelCall(&ISpyMode::showHandHelpFirstTime);
  CancelCall(&ISpyMode::showHandHelpForced);
  CancelCall(&ISpyMode::hideHandHelp);
  if (ClickHint) ClickHint->SetActive(false);
  Log("canInput {}", InputLock::canInput());
  if (!picture || !InputLock::canInput() || IsClosing()) return;
  // Covers the frame until PlayCorrectAnimation switches the button off, so a quick second tap
  // cannot count the same picture twice.
  InputLock::DisableInputForDelay(kTapLockSeconds);
  Log("OnObjectClicked {}", picture->name);
  const Ref<GameLion> lion = LionPlayer();
  if (IsRight(*picture)) {
    Log("Correct {}", picture->name);
    Start(&ISpyMode::PlayCorrectAnimation, picture, 0.f);
    if (lion) Start(lion->Clapping());
    playAudio(Right_Answer);
    Start(&ISpyMode::PlayParticles, picture->Find("Right_Particle"), kParticlesDelay);
    ++CurrentCorrectCount;
    Log("CurrentCorrectCount {} correctObjects.Count {}", CurrentCorrectCount, correctObjects.size());
    // Found pictures can no longer be tapped, so the count climbs by one per picture and meets the
    // total exactly once.
    if (CurrentCorrectCount == static_cast<int>(correctObjects.size())) Start(&ISpyMode::OnResultSuccessful);
    wrongAttemptCount = 0;
  } else {
    Log("Wrong {}", picture->name);
    picture->Get<Animator>()->SetTrigger("WrongObjects");
    ++wrongAttemptCount;
    if (lion) Start(lion->WrongClick());
    playAudio(Wrong_Place);
    // The third wrong tap in a row brings the hand after 1.5 s, whatever the help setting says.
    // The count goes back to 0 only on a right tap, so a fourth wrong tap does the same. Returning
    // here keeps the idle call from being set as well.
    if (wrongAttemptCount > kWrongTapsInARow) {
      CallAfter(kWrongSeriesHintDelay, &ISpyMode::showHandHelpForced);
      return;
    }
  }
  // May also be set after the last right picture; showHandHelp then finds everything found and
  // shows nothing.
  if (IsHelpDue()) CallAfter(idleHelpDelay, &ISpyMode::showHandHelpForced);
}

Routine ISpyMode::PlayCorrectAnimation(Ref<Object> obj, float delay) {
  if (delay > 0) {
    co_await Seconds(delay);
  } else {
    co_await NextFrame();
  }
  // The picture may have gone during the wait, as a new board destroys the old pictures.
  if (!obj) co_return;
  tween::Scale(*obj, kFoundScale, kFoundScaleSeconds);
  tween::Fade(obj->Get<Image>(), kFoundAlpha, kFoundFadeSeconds);
  // This fill also marks the picture as found for IsUnfound, so the hand no longer chooses it.
  tween::Fill(obj->Child(0).Get<Image>(), 1, kTickSeconds);
  obj->Get<Button>()->interactable = false;
}

Routine ISpyMode::PlayParticles(Ref<Object> obj, float delay) {
  co_await Seconds(delay);
  if (!obj) co_return;
  if (const Ref<Particles> effect = obj->GetInChildren<Particles>()) effect->Play();
}

// --- The help hand ---

bool ISpyMode::IsHelpDue() const { return kHelp.Get() == "1"; }

// Acts only while the setting is "0" and turns it to "1" at once, so the first help is set up a
// single time and IsHelpDue holds from then on.
void ISpyMode::CheckFirstHelp() {
  if (kHelp.Get() != "0") return;
  kHelp.Set("1");
  CallAfter(kFirstHelpDelay, &ISpyMode::showHandHelpFirstTime);
  isFirstHelp = true;
}

// Puts the hand on the first right picture not yet found, in the order they were spawned. Without
// `forceShow` it needs the help setting to be "1". Pending help calls are cancelled first, so one
// showing is not followed by another already under way.
void ISpyMode::showHandHelp(bool forceShow) {
  Log("showHandHelp {} forceShow {}", kHelp.Get(), forceShow);
  if (!IsHelpDue() && !forceShow) return;
  CancelCall(&ISpyMode::showHandHelpFirstTime);
  CancelCall(&ISpyMode::showHandHelpForced);
  if (ClickHint) ClickHint->SetActive(false);
  ClickHint = HandHelpParent;
  if (!ClickHint) return;
  if (CompleteLevel) return ClickHint->SetActive(false);
  if (CurrentCorrectCount >= static_cast<int>(correctObjects.size())) return;
  const auto unfound = std::ranges::find_if(spawnedImages, [](const Ref<Object>& picture) {
    return picture && IsRight(*picture) && IsUnfound(*picture);
  });
  if (unfound == spawnedImages.end()) return;
  // As a child of the picture the hand moves with it, and its offset is measured from the picture,
  // not from the board.
  ClickHint->SetParent(*unfound, Keep::Local);
  ClickHint->anchoredPosition = kHandOnPicture;
  ClickHint->SetActive(true);
  Log("ClickHint {}", (*unfound)->name);
  if (const Ref<Object> tapping = ClickHint->Find("hand_click"); tapping && tapping->IsActive())
    tapping->Get<Animator>()->SetTrigger("HintToTapGift");
}

void ISpyMode::hideHandHelp() {
  if (ClickHint) ClickHint->SetActive(false);
  // The first help is followed by a 10 s pause, later ones by idleHelpDelay. The flag is read
  // before it is cleared, so the longer rule serves once.
  const float delay = isFirstHelp ? kAfterFirstHelp : idleHelpDelay;
  isFirstHelp = false;
  if (IsHelpDue()) CallAfter(delay, &ISpyMode::showHandHelpForced);
}

}  // namespace tovin
