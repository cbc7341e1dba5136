/*
 * A repeating call sends objects up the sky: each spawn picks a kind, clones its template, gives
 * it a letter, a start and a record, and launches a tween that destroys it on arrival. Everything
 * in flight is a child of this component's object, so freezing, resuming and clearing walk the
 * children. Letters, colours, pictures and the start and end points come from
 * CannonMode::Instance, which must exist before the first spawn. During the first-time help one
 * object is kept to carry the hand; once it is high enough the sky freezes, until a hit restarts
 * the spawning and the motion.
 */
#include "games/arcade/cannon/cannon_sky.h"

#include <algorithm>

#include "app/navigation/stack_manager.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "games/arcade/cannon/cannon_mode.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/locale_manager.h"

namespace tovin {
namespace {

constexpr float kFirstSpawnDelay = 0.2f;
constexpr float kHandCheckPeriod = 0.1f;
// The hand shows once its object has risen this high in the sky.
constexpr float kHandHeight = 100;
constexpr float kClearingSeconds = 1.5f;
constexpr int kGroupMembers = 3;
constexpr const char* kPictureBubble = "BubbleWithImage";
constexpr float kPictureScale = 0.35f;

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name comes back;
// "Sky/Cloud" gives "Cloud".
std::string_view BaseName(std::string_view path) { return path.substr(path.rfind('/') + 1); }
bool IsPictureBubble(const Template& kind) { return BaseName(kind.Name()) == kPictureBubble; }

// An empty palette leaves the letter's own colour.
void ColourLetter(Text& letter) {
  const auto& colours = CannonMode::Instance->letterColors;
  if (!colours.empty()) letter.colour = Random::Pick(colours).color;
  if (!LanguageTraits::IsLatin(Session::gameplayLocale))
    LocaleManager::ChangeFontForText(letter, false, true);
}

}  // namespace

// The record that the sky puts on each thing it sends; it has no behaviour of its own.
TOVIN_COMPONENT(CannonSkyObject);
TOVIN_COMPONENT(CannonSky);

void CannonSky::Describe(Schema& schema) {
  schema.Field("commonObjects", &CannonSky::commonObjects)
      .Field("specialObjects", &CannonSky::specialObjects)
      .Field("balloonImages", &CannonSky::balloonImages)
      .Field("objectTrackDuration", &CannonSky::objectTrackDuration)
      .Field("objectSpawnDelayDuration", &CannonSky::objectSpawnDelayDuration);
}

void CannonSky::OnCreate() { Instance = this; }

// A zero here means that no hit has yet ended the hand help; DetectCollision sets it to 1.
void CannonSky::OnFirstFrame() { isShowHelp = CannonMode::kHelpShown.Get() == 0; }

void CannonSky::StartObjectSpawn() {
  // A hit can end the help before the hand has shown, while the spawn call is still running;
  // cancelling first keeps a second stream from starting beside it.
  CancelCall(&CannonSky::SpawnObject);
  CallEvery(kFirstSpawnDelay, objectSpawnDelayDuration, &CannonSky::SpawnObject);
}

// The kind is counted before the clone is made, so a clone that fails still uses up its number.
// SetLetter must come before SetPath, because it gives the object its parent and its start.
void CannonSky::SpawnObject() {
  CannonMode& cannon = *CannonMode::Instance;
  const Template* original = nullptr;
  switch (rhythm_.Next(!specialObjects.empty(), !cannon.lstLetterRef.empty())) {
    case cannon::SkyKind::Special: original = &specialObjects[Random::Index(specialObjects.size())]; break;
    case cannon::SkyKind::PictureBubble: {
      // If no everyday kind has the picture bubble's name, its turn goes to an ordinary everyday
      // object.
      const auto bubble = std::ranges::find_if(commonObjects, IsPictureBubble);
      original = bubble != commonObjects.end() ? &*bubble : &GetCommonObjectToSpawn();
      break;
    }
    case cannon::SkyKind::Common: original = &GetCommonObjectToSpawn(); break;
  }
  const Ref<Object> clone = InstantiateListObject(*original);
  if (!clone) return;
  SetLetter(*clone);
  SetPath(*clone);

  CannonSkyObject& info = clone->Add<CannonSkyObject>();
  // The count has already been raised for this object, so numbers start at 1 and 0 matches nothing
  // in the sky.
  info.animationId = rhythm_.spawnObjectsCount;
  // The object needs a copy of its own, since the next spawn overwrites pathPoints.
  info.path = pathPoints;
  if (clone->name == kPictureBubble) {
    const Ref<Image> picture = clone->Get<Image>("BubbleImage/ObjectImage");
    picture->sprite = cannon.GetBubbleObjectImage();
    picture->Self().scale = Vec2::All(kPictureScale);
    info.audioImageDataIndex = cannon.bubbleObjectImageIndex;
  }
  // Runs after SetLetter, because it replaces the random colour chosen there. Groups keep theirs.
  if (clone->name == "Balloon") SetOppositeLetterColor(*clone);

  // The help waits for the first thing that can carry a hand; one that leaves unseen passes it on.
  if ((isShowHelp || (isStartHelpWait && !HelpObject)) && IsHandKind(*clone)) {
    HelpObject = clone;
    // The exchange lets this block run once. A later carrier only replaces HelpObject, and the
    // check already running follows it.
    if (std::exchange(isShowHelp, false)) {
      isStartHelpWait = true;
      cannon.isHelp = true;
      CallEvery(0, kHandCheckPeriod, &CannonSky::ShowHandHelp);
    }
  }
}

// The picture bubble keeps the first place, and is never drawn from the everyday kinds.
const Template& CannonSky::GetCommonObjectToSpawn() {
  // The swap is done once, on the first call; later calls rely on the order it left.
  if (!std::exchange(pictureBubbleFirst_, true)) {
    const auto bubble = std::ranges::find_if(commonObjects, IsPictureBubble);
    if (bubble != commonObjects.end()) std::iter_swap(commonObjects.begin(), bubble);
  }
  if (commonObjects.size() < 2) return commonObjects.front();
  // The upper end is excluded: five kinds give an index from 1 to 4, so place 0 is not drawn.
  return commonObjects[Random::Range(1, static_cast<int>(commonObjects.size()))];
}

// The clone is named without its folder, and the later tests by kind compare exactly that name. It
// starts on the canvas; SetLetter moves it into the sky. Null means that nothing was made.
Ref<Object> CannonSky::InstantiateListObject(const Template& original) const {
  const Ref<Object> clone =
      original.InstantiateAs(BaseName(original.Name()), StackManager::CanvasUIInstance());
  if (!clone) return nullptr;
  clone->scale = {1, 1};
  clone->anchoredPosition = {};
  clone->MoveToFront();
  return clone;
}

// Also parents and places the object. Every object is counted, groups and letterless ones too, but
// only a single letter can take the random one. With singles only, the 4th, 7th and 10th get it:
// at the 4th the count is 3 and the last random one 0, so 3 - 0 reaches the gap. If the 4th is a
// group, the random letter stays due until the next single.
void CannonSky::SetLetter(Object& modeObject) {
  // Local positions are measured from the parent, so this comes before the start is set.
  modeObject.SetParent(Self());
  const std::string& target = CannonMode::Instance->currentSelectedLetter;
  if (IsGroupObject(modeObject)) {
    SetLetterForGroupObject(modeObject);
  } else if (const Ref<Text> letter = modeObject.Get<Text>("Letter")) {
    letter->text = target;
    if (deal_.RandomLetterDue() && !CharactersManager::totalLetterLstFunModes.empty()) {
      // A hit is judged by this text, so a draw that equals the target counts as right.
      letter->text = Random::Pick(CharactersManager::totalLetterLstFunModes);
      Log("==>Letter|{}", letter->text);
      deal_.GaveRandomLetter();
    }
    ColourLetter(*letter);
    // Counted in code points, not bytes: a precomposed "é" is one letter although it takes two
    // bytes in UTF-8.
    const bool longLetter = ToCodePoints(target).size() > 1;
    if (modeObject.name == "Cloud" && longLetter && LanguageTraits::IsLatin(Session::gameplayLocale)) {
      if (const Ref<Object> small = modeObject.Find("SmallCloud")) small->SetActive(false);
    }
  }
  deal_.Count();
  if (!CannonMode::Instance->spawnPoints.empty()) {
    modeObject.SetLocalPosition(Random::Pick(CannonMode::Instance->spawnPoints));
  }
}

// Groups carry nothing but the target, which lets DetectCollision score them without reading their
// letters. The members have to be the first children.
void CannonSky::SetLetterForGroupObject(Object& groupObject) const {
  const int members = std::min(kGroupMembers, groupObject.ChildCount());
  for (int i = 0; i < members; ++i) {
    if (const Ref<Text> letter = groupObject.Child(i).Get<Text>("Letter")) {
      letter->text = CannonMode::Instance->currentSelectedLetter;
      ColourLetter(*letter);
    }
  }
}

bool CannonSky::IsGroupObject(const Object& modeObject) {
  return modeObject.name == "BalloonGroup" || modeObject.name == "BubbleGroup";
}

// The hand container must really be there, because ShowHandHelp opens it without asking.
bool CannonSky::IsHandKind(const Object& modeObject) const {
  return std::ranges::find(handContainerObjects, modeObject.name) != handContainerObjects.end() &&
         modeObject.Find("HandContainer");
}

// A balloon's letter never takes the balloon's own colour.
void CannonSky::SetOppositeLetterColor(Object& balloon) const {
  const Ref<Image> picture = balloon.Get<Image>("BalloonImage");
  if (!picture || balloonImages.empty()) return;
  picture->sprite = Random::Pick(balloonImages);
  const std::string_view colourName = cannon::BalloonColourName(picture->sprite.Name());
  const Ref<Text> letter = balloon.Get<Text>("Letter");
  // Takes the first colour with another name, not a random one: with red then blue in the list, a
  // red balloon gets blue and a green one gets red.
  for (const LetterColorData& colour : CannonMode::Instance->letterColors) {
    if (colour.colorName == colourName) continue;
    if (letter) letter->colour = colour.color;
    return;
  }
}

void CannonSky::SetPath(Object& targetObject) {
  const auto& ends = CannonMode::Instance->endPoints;
  // The path is a single point, its end. Without end points the object's own position serves, so
  // it stands still until the tween destroys it.
  pathPoints = {ends.empty() ? targetObject.LocalPosition() : Random::Pick(ends)};
  tween::MoveLocal(targetObject, pathPoints.front(), objectTrackDuration)
      .Then(&targetObject, [object = Ref<Object>(&targetObject)] { Destroy(object); });
}

void CannonSky::ShowHandHelp() {
  if (!HelpObject || HelpObject->LocalPosition().y < kHandHeight) return;
  HelpObject->At("HandContainer").SetActive(true);
  CannonMode::Instance->isHelp = false;
  // The tweens are paused, not killed, so everything hangs where it is. Nothing here starts it
  // again; that waits for the ball's next hit.
  for (int i = Self().ChildCount() - 1; i >= 0; --i) tween::Pause(Self().Child(i));
  CancelCall(&CannonSky::ShowHandHelp);
  CancelCall(&CannonSky::SpawnObject);
}

void CannonSky::ResumeObjectPathMotion(int anim_id) {
  CancelCall(&CannonSky::ShowHandHelp);
  HelpObject = nullptr;
  CannonMode::Instance->isHelp = false;
  const Vec2 end = pathPoints.empty() ? Vec2() : pathPoints.front();
  for (const Ref<Object>& flying : Self().Children()) {
    if (const Ref<Object> hand = flying->Find("HandContainer")) hand->SetActive(false);
    const Ref<CannonSkyObject> info = flying->Get<CannonSkyObject>();
    // The hit object keeps its tween as it is, paused if the hand had frozen the sky, while the
    // ball takes it apart. An anim_id of 0 skips nothing.
    if (info && info->animationId == anim_id) continue;
    // The old tween has to go first, or two would pull at the same object. The new one takes the
    // full duration from the present place, so objects already far up move more slowly.
    tween::Kill(flying);
    tween::MoveLocal(flying, end, objectTrackDuration).Then(flying, [flying] { Destroy(flying); });
  }
}

void CannonSky::RemoveMovingObjects() {
  for (const Ref<Object>& flying : Self().Children()) {
    const Ref<CannonSkyObject> info = flying->Get<CannonSkyObject>();
    // An object without a record ends where it is, and so just waits out the time before it is
    // destroyed.
    const Vec2 end = info && !info->path.empty() ? info->path.front() : flying->LocalPosition();
    tween::Kill(flying);
    tween::MoveLocal(flying, end, kClearingSeconds).Then(flying, [flying] { Destroy(flying); });
  }
}

// A special kind that has been hit is not sent again. Everyday names match nothing here, so
// callers may pass any hit object's name.
void CannonSky::RemoveSpecialObjects(std::string_view hittedObjectName) {
  const auto kind = std::ranges::find_if(
      specialObjects, [&](const Template& special) { return BaseName(special.Name()) == hittedObjectName; });
  if (kind != specialObjects.end()) specialObjects.erase(kind);
}

}  // namespace tovin
