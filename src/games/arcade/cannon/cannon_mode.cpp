/*
 * Runs the cannon game from its intro to each shot. StartGame prepares the letter, its colour and
 * its pictures, then AdjustLion plays the intro, starts the sky and sets isGameStarted, before
 * which OnFrame ignores input. After that OnFrame turns mouse or touch into touchPos; holding
 * turns the barrel, and letting go also sends a ball once the turn is done. Input is ignored again
 * when isLevelCompleted is set.
 */
#include "games/arcade/cannon/cannon_mode.h"

#include <algorithm>

#include "app/audio/bg_music_controller.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "games/arcade/cannon/cannon_rules.h"
#include "games/arcade/cannon/cannon_sky.h"
#include "games/common/letters.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/locale_manager.h"

namespace tovin {
namespace {

constexpr const char* kObjects = "Prefabs/UIScreens/CannonMode/Objects";

constexpr LionReaction kLionReactions[] = {
    {"Clapping", "Idle", true},
    {"Dance_Step", "Idle", true},
    {"Cannon/Look_Cannon_Fire2", "Idle", true},
    {"Screen_Entry", "Idle", true},
    {"Smiling", "Idle", true},
    {"Wow", "Smiling", true},
    {"Blowing_Whistle", "Dance_Pose"},
    {"Dance_Pose", "Dance_Loop"},
    {"Dance_Loop", "Dance_Loop_EB"},
    {"Dance_Loop_EB", "Dance_Loop_EB"},
};
constexpr const char* lstTovinIdleLastAnim[] = {"Cannon/Idle_Look_Cannon",
                                                "Cannon/Looking_Down_Side_2_Second", "Showing_Alphabets"};

// One frame serves both the constructor and Register, so the registered game and the running
// screen cannot disagree.
const ActionFrame kCannonFrame{
    .screenName = CannonMode::kScreenName,
    .closeKey = CannonMode::kScreenName,
    .title = "i_love_cannons_lets_collect_all_the_letter",
    .funMode = FunMode::Cannon,
    .checksCertificate = true,
    .next = {.inputLock = 1, .shownY = 70, .focusDelay = 1.1f},
    .lion = {.limit = 6, .reactions = kLionReactions, .specials = lstTovinIdleLastAnim},
};

// The intro's places and times.
// The sign hangs from its top edge; hidden, it stands above the window with its lip.
constexpr Vec2 kTitleHidden{0, 150};
constexpr float kTitleShownY = -30;
constexpr float kTitleSeconds = 0.8f;
constexpr Vec2 kLionOffstage{-200, 130};
constexpr Vec2 kLionBesideCannon{110, 130};
constexpr float kLionEntrySeconds = 0.5f;
constexpr float kAfterLetterClip = 0.3f;
// Counted from the start of the lion's entry. The entry (0.5 s) and the letter's growth and flight
// (0.3 + 0.8 s) take 1.6 s, so the letter is in the barrel before play begins.
constexpr float kIntroAfterEntry = 3;

// The barrel turns in 0.2 s; a ball leaves from its mouth and flies for 2 s.
constexpr float kTurnSeconds = 0.2f;
// Measured inside the holder, which copies the barrel's rotation, so the point turns with the
// barrel.
constexpr Vec2 kBarrelMouth{135, 0};
constexpr float kBallSeconds = 2;
constexpr int kPathResolution = 10;
constexpr float kThrowSoundDelay = 0.1f;
// Pictures before this index are not drawn for balls: with 7 in Bombs, the choice is among 3 to 6.
constexpr int kFirstBallPicture = 3;

}  // namespace

TOVIN_COMPONENT(CannonMode);

void LetterColorData::Describe(Schema& schema) {
  schema.Field("color", &LetterColorData::color).Field("colorName", &LetterColorData::colorName);
}

CannonMode::CannonMode() : ActionGame(kCannonFrame) {}

void CannonMode::Describe(Schema& schema) {
  ActionGame::Describe(schema);
  // The keys follow the member names except for the list, whose key is LetterColorData while the
  // member is letterColors.
  schema.Field("cannon", &CannonMode::cannon)
      .Field("cannonCollectParticle", &CannonMode::cannonCollectParticle)
      .Field("Bombs", &CannonMode::Bombs)
      .Field("CannonLetter", &CannonMode::CannonLetter)
      .Field("progressBar", &CannonMode::progressBar)
      .Field("TitleObject", &CannonMode::TitleObject)
      .Field("Title_txt_letter", &CannonMode::Title_txt_letter)
      .Field("IntroPanel", &CannonMode::IntroPanel)
      .Field("LetterBox", &CannonMode::LetterBox)
      .Field("bombBlast", &CannonMode::bombBlast)
      .Field("spawnPoints", &CannonMode::spawnPoints)
      .Field("endPoints", &CannonMode::endPoints)
      .Field("requiredCorrectHits", &CannonMode::requiredCorrectHits)
      .List("LetterColorData", &CannonMode::letterColors)
      .Field("balloon_pop", &CannonMode::balloon_pop)
      .Field("cannon_fire", &CannonMode::cannon_fire)
      .Field("fireworks_blast", &CannonMode::fireworks_blast)
      .Field("fireworks_whistler", &CannonMode::fireworks_whistler)
      .Field("letter_add_in_cannon", &CannonMode::letter_add_in_cannon)
      .Field("letter_collect_move", &CannonMode::letter_collect_move)
      .Field("cloud_blast", &CannonMode::cloud_blast)
      .Field("ball_throw", &CannonMode::ball_throw)
      .Field("ball_hit", &CannonMode::ball_hit)
      .Field("object_slide", &CannonMode::object_slide)
      .Field("air_ship", &CannonMode::air_ship)
      .Field("air_balloon", &CannonMode::air_balloon)
      .Field("goal_complete", &CannonMode::goal_complete)
      .Field("lion_sayhi", &CannonMode::lion_sayhi)
      .Field("lion_happy", &CannonMode::lion_happy)
      .Field("lion_pointing", &CannonMode::lion_pointing)
      .Field("lion_wow", &CannonMode::lion_wow)
      .Field("lion_laugh", &CannonMode::lion_laugh)
      .Field("lion_whistle", &CannonMode::lion_whistle)
      .Field("lion_clap", &CannonMode::lion_clap);
}

void CannonMode::Register() { ActionGame::Register(kCannonFrame); }

void CannonMode::OnCreate() {
  // The instance and the lion are set before the base class runs, so whatever it reaches can
  // already use them.
  Instance = this;
  UseLion(Self().Get<Skeleton>("Ground/Lion"));
  ActionGame::OnCreate();
}

void CannonMode::OnClosing() {
  // Closing can come when there is no sky, hence the test.
  if (const Ref<CannonSky> sky = CannonSky::Instance) sky->CancelCalls();
}

void CannonMode::StartGame() {
  thisSource = Self().Get<AudioSource>();
  // Chosen before SetCannonLetter, since the letter in the barrel and the one in the intro share
  // this colour. An empty list leaves the colour as it was.
  if (!letterColors.empty()) introTextColor = Random::Pick(letterColors).color;
  SetCannonLetter();
  // Fills lstLetterRef before the intro starts the sky, because GetBubbleObjectImage returns an
  // empty sprite while the list is empty.
  calculateBoardInfoInAdvance();
  if (!progressBar) progressBar = Self().Get<Image>();

  TitleObject->anchoredPosition = kTitleHidden;
  if (const Ref<Text> title = Title_txt_letter->Get<Text>()) ShowLetter(*title);
  IntroPanel->At("ObjectImage").SetActive(false);
  Object& letterText = IntroPanel->At("letterText");
  ShowLetter(*letterText.Get<Text>());
  letterText.Get<Text>()->colour = introTextColor;
  letterText.Get<Animator>()->SetEnabled(true);
  StyleLetterTexts(letterText.Get<Text>(), Title_txt_letter->Get<Text>());

  MoveTitle(true, kTitleSeconds);
  Start(&CannonMode::AdjustLion);
}

void CannonMode::ShowLetter(Text& text) const {
  text.text = currentSelectedLetter;
  // Latin scripts keep the font the text already has; the others have it changed to suit the
  // letter.
  if (!LanguageTraits::IsLatin(Session::gameplayLocale)) LocaleManager::ChangeFontForText(text, false, true);
}

void CannonMode::SetCannonLetter() {
  ShowLetter(*CannonLetter);
  CannonLetter->colour = introTextColor;
  // Zero scale keeps the barrel's letter out of sight until OnIntroLetterArrived sets it to 1.
  CannonLetter->Self().scale = {};
}

// Rebuilds lstLetterRef from the letter's words. A word without a picture is left out, so the list
// can be empty even when there are words, and its users have to allow for that.
void CannonMode::calculateBoardInfoInAdvance() {
  const std::vector<PictureWord> words = CharactersManager::WordsOf(currentSelectedLetter);
  std::string list;
  for (const PictureWord& word : words) list += (list.empty() ? "" : ",") + word.id;
  Log("calculateBoardInfoInAdvance:|{}", list);
  lstLetterRef.clear();
  for (const PictureWord& word : words) {
    if (Sprite picture = WordPicture(word)) lstLetterRef.push_back({word.id, word.id, std::move(picture)});
  }
}

std::string CannonMode::LevelEndWord() const {
  return lstLetterRef.empty() ? "" : lstLetterRef.front().audioName;
}

Sprite CannonMode::GetBubbleObjectImage() {
  if (lstLetterRef.empty()) return {};
  // The index is kept beside the returned picture, so the matching word can be looked up later. It
  // stays unchanged when the list is empty.
  bubbleObjectImageIndex = Random::Index(lstLetterRef.size());
  return lstLetterRef[bubbleObjectImageIndex].objImage;
}

void CannonMode::MoveTitle(bool entry, float seconds) {
  // Entry always starts from the hidden place; leaving starts from wherever the sign is.
  if (entry) TitleObject->anchoredPosition = kTitleHidden;
  tween::MoveY(TitleObject, entry ? kTitleShownY : kTitleHidden.y, seconds);
}

// Plays the intro in order: the title is heard in full, the letter gets a 0.3 s head start, then
// the lion enters. Play opens only at the end.
Routine CannonMode::AdjustLion() {
  Object& lion = SpineLion->Self();
  lion.anchoredPosition = kLionOffstage;
  BgMusicController::playAudio(clip_Title, SoundType::_Vocal);
  co_await Seconds(clip_Title.Length());
  BgMusicController::playAudio(clip_Letter, SoundType::_Vocal);
  co_await Seconds(kAfterLetterClip);

  PlayLion("Screen_Entry");
  // The letter's flight hangs on this tween and runs during the wait below, not after it.
  tween::Move(lion, kLionBesideCannon, kLionEntrySeconds).Then(this, &CannonMode::LetterIntoCannon);
  co_await Seconds(kIntroAfterEntry);

  MoveTitle(false, kTitleSeconds);
  CannonSky::Instance->StartObjectSpawn();
  // From here on OnFrame accepts aiming.
  isGameStarted = true;
  ShowCloseHandle();
  StartIdleCheck();
}

// The intro's letter grows, then flies into the barrel.
void CannonMode::LetterIntoCannon() {
  Object& letter = IntroPanel->At("letterText");
  // Stopped so that only the tweens set the letter's scale.
  letter.Get<Animator>()->SetEnabled(false);
  tween::Scale(letter, 1.1f, 0.3f).Then(&letter, [this, target = Ref<Object>(&letter)] {
    tween::MoveWorld(target, CannonLetter->Self().WorldPosition(), 0.8f);
    tween::Scale(target, 1, 0.4f);
    // Lasts as long as the flight, 0.8 s, so the arrival is handled just as the letter reaches the
    // barrel.
    tween::Scale(target, 0.2f, 0.8f).Then(this, &CannonMode::OnIntroLetterArrived);
  });
}

void CannonMode::OnIntroLetterArrived() {
  PlayLetterCollectCannonParticle();
  Start(PlaySFX("letterAddInCannon"));
  // The barrel's own letter appears in the same call that hides the intro's, so one seems to
  // become the other. The hidden one is shown again at the level's end.
  CannonLetter->Self().scale = {1, 1};
  IntroPanel->At("letterText").SetActive(false);
}

void CannonMode::OnFrame() {
  if (isLevelCompleted || !isGameStarted || isHelp || IsClosing()) return;
  if (KeyboardMode::IsOn()) {
    // Decided once, at the press: a drag that starts on a control stays the control's even if it
    // moves out over the sky.
    if (Input::KeyDown(Key::MouseLeft)) mouseOnControl_ = LandsOnControl(Input::PointerPosition());
    if (mouseOnControl_) {
      // The frame of the release returns as well, so letting go of a control fires nothing.
      if (!Input::KeyHeld(Key::MouseLeft)) mouseOnControl_ = false;
      return;
    }
    // While the button is held the barrel follows the pointer; the frame of its release aims once
    // more and fires.
    if (Input::KeyHeld(Key::MouseLeft) || Input::KeyUp(Key::MouseLeft)) {
      touchPos = Input::PointerPosition();
      RotateCannonInDirectionOfMousePointer(Input::KeyUp(Key::MouseLeft));
    }
    return;
  }
  TrackTouches();
}

// The close handle and the buttons lie over the sky: what presses them does not aim.
bool CannonMode::LandsOnControl(Vec2 position) { return TapTargetAt(position) != nullptr; }

// Any finger that lands or moves takes over the aim; only the last one's lifting fires.
void CannonMode::TrackTouches() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) {
      // A finger's number is used again once it lifts, perhaps unseen while the cannon rested.
      std::erase(fingersOnControls_, touch.fingerId);
      if (LandsOnControl(touch.position)) fingersOnControls_.push_back(touch.fingerId);
    }
    // A finger that began on a control is passed over until it lifts, and its number is then
    // forgotten.
    if (std::ranges::count(fingersOnControls_, touch.fingerId) > 0) {
      if (touch.Lifted()) std::erase(fingersOnControls_, touch.fingerId);
      continue;
    }
    // Suppose finger 1 aims and finger 2 lands: finger_ID becomes 2, so lifting 1 does nothing and
    // lifting 2 fires. If 1 moves again first, the aim goes back to it.
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) {
      finger_ID = touch.fingerId;
      touchPos = touch.position;
      RotateCannonInDirectionOfMousePointer(false);
    } else if (touch.Lifted() && touch.fingerId == finger_ID) {
      finger_ID = -1;
      touchPos = touch.position;
      RotateCannonInDirectionOfMousePointer(true);
    }
  }
}

// From window pixels to the canvas units in which the cannon stands.
Vec2 CannonMode::CanvasPoint(Vec2 pixels) const {
  // The parent's space is the one cannon->LocalPosition() is given in, so AimAngle can subtract
  // the two points.
  return cannon->Parent()->ToLocal(MainCamera().ScreenToWorld(pixels));
}

void CannonMode::RotateCannonInDirectionOfMousePointer(bool isReleaseBomb) {
  const bool helpPending = CannonSky::Instance->isShowHelp;
  const std::optional<float> angle =
      cannon::AimAngle(CanvasPoint(touchPos), cannon->LocalPosition(), helpPending);
  // Without a usable angle the barrel stays as it is and nothing is fired, even on a release.
  if (!angle) return;
  // The firing animation starts at once, while the ball waits for the turn to end.
  if (isReleaseBomb) cannon->Get<Animator>()->SetTrigger("fire");
  const Tween turn = tween::Rotate(cannon, *angle, kTurnSeconds).Ease(Ease::Linear);
  // SpawnBombForProjectile copies the barrel's rotation, so it has to run after the turn. The
  // angle is handed over by value, and later aiming does not change this ball's path.
  if (isReleaseBomb) turn.Then(this, &CannonMode::ReleaseBombAfterRotation, *angle);
}

Routine CannonMode::ReleaseBombAfterRotation(float angle) {
  Start(&CannonMode::TovinLookAtCannon);
  Start(PlaySFX("cannonFire"));
  const Ref<Object> ball = SpawnBombForProjectile();
  // The ball flies on past the right edge of the canvas.
  const Rect view = MainCamera().WorldRect();
  const Object& ground = *cannon->Parent();
  // The window's edge is taken at the ball's height and, like the ball, converted to the units of
  // the cannon's parent before BallReach gets them.
  const float rightEdge = ground.ToLocal({view.Max().x, ball->WorldPosition().y}).x;
  const float reach = cannon::BallReach(rightEdge, ground.ToLocal(ball->WorldPosition()).x);
  // The holder is what gets destroyed when the path ends, and the ball goes with it as its child.
  const Ref<Object> holder = ball->Parent();
  // The path is in local space, inside the turned holder, so its forward direction is the barrel's
  // and its rises and drops are tilted with it.
  tween::CatmullRomPath(ball, cannon::BallPath(angle, reach), kBallSeconds, tween::Space::Local)
      .FaceForward()
      .Resolution(kPathResolution)
      .Then(holder, [holder] { Destroy(holder); });
  co_await Seconds(kThrowSoundDelay);
  Start(PlaySFX("ballThrow"));
}

// Builds a holder with the cannon's place and rotation and puts the ball inside it at the barrel's
// mouth. Returns the ball; the caller reaches the holder as its parent.
Ref<Object> CannonMode::SpawnBombForProjectile() {
  const Ref<Object> holder = StackManager::SpawnObjectFromResource(kObjects, "BombWorldSpace", true);
  holder->SetParent(cannon->Parent());
  holder->anchoredPosition = cannon->anchoredPosition;
  holder->rotation = cannon->rotation;
  const Ref<Object> ball = StackManager::SpawnObjectFromResource(kObjects, "Bomb", true);
  ball->SetParent(holder);
  ball->rotation = 0;
  ball->anchoredPosition = kBarrelMouth;
  // With three pictures or fewer there is none to draw, and the ball keeps the look of its prefab.
  if (static_cast<int>(Bombs.size()) > kFirstBallPicture) {
    const Sprite& picture = Bombs[Random::Range(kFirstBallPicture, static_cast<int>(Bombs.size()))];
    if (const Ref<Image> image = ball->Get<Image>("Ball")) image->sprite = picture;
    // Keeps what follows the last slash: "balls/red" gives "red" and the trail
    // "Cannon_ball_trail_red". Without a slash, npos + 1 is 0 and the whole name stays.
    const std::string name = picture.Name().substr(picture.Name().rfind('/') + 1);
    if (name.find("bomb") == std::string::npos) {
      if (const Ref<Object> trail = ball->Find("Cannon_ball_trail_" + name)) trail->SetActive(true);
    }
  }
  return ball;
}

Routine CannonMode::TovinLookAtCannon() {
  const std::string& now = SpineLion->Current();
  // Only an idling lion turns to look, so a shot does not cut off a reaction:
  // "Cannon/Idle_Look_Cannon" passes, "Wow" does not.
  if (now == "Cannon/Look_Cannon_Fire2" || now.find("Idle") == std::string::npos) co_return;
  PlayLion("Cannon/Look_Cannon_Fire2");
  co_await Seconds(0.1f);
}

}  // namespace tovin
