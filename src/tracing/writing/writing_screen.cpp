/*
 * Runs the writing screen, where a child copies a model letter onto a page, letter after letter.
 * OnGameStart clears the boards, loads the letter and opens input; the first stroke brings in
 * Next; NextLetter closes input, saves the page and celebrates. MoveOn then starts the next letter
 * itself or opens an interlude, whose end comes back through PerformNextAfterFunScreen. The right
 * board is the child's page and the left one lies over the model. Both share the tool, the idle
 * clock and the brush sound.
 */
#include "tracing/writing/writing_screen.h"

#include <algorithm>

#include "app/audio/bg_music_controller.h"
#include "app/audio/click_sound.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/keyboard/keys.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "engine/animation/tween.h"
#include "engine/effects/particles.h"
#include "engine/render/fade_group.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "home/flow/close_handle.h"
#include "home/flow/reward_rotation.h"
#include "localisation/ui_language.h"
#include "platform/files.h"
#include "profiles/records/activity_record.h"
#include "profiles/user_data_manager.h"
#include "rewards/reward_screen.h"
#include "tracing/common/letter_files.h"
#include "tracing/writing/board/brush_input.h"
#include "tracing/writing/board/painting.h"
#include "tracing/writing/model_letter.h"
#include "tracing/writing/writing_sounds.h"

namespace tovin {
namespace {

constexpr float kEntryDelay = 1;
constexpr float kFadeSeconds = 0.5f;
constexpr float kReturnSeconds = 1;
constexpr float kLeftBoardDelay = 0.5f;
constexpr float kLeftBoardSeconds = 0.1f;
// Relative to the button's resting height of 0.
constexpr float kNextHiddenY = -150;
constexpr float kNextSlideSeconds = 0.5f;
constexpr float kToolRestSeconds = 0.5f;
constexpr float kCelebrationSeconds = 4;
constexpr int kLettersPerInterlude = 3;
// Of the page, that a letter written by the keys takes: it stands between the top and the base lines.
constexpr float kKeyLetterShare = 0.43f;
constexpr float kIdleDelay = 2;
constexpr int kIdleSeconds = 10;

void SetAlpha(Object& object, float alpha) { object.Get<FadeGroup>()->alpha = alpha; }

}  // namespace

TOVIN_COMPONENT(WritingScreen);
TOVIN_COMPONENT_FORMERLY(WritingScreen, LW_Manager);

void WritingScreen::OnCreate() {
  content_ = Self().At("SafeArea");
  Object& section = content_->At("WritingSection");
  lW_LoadLetter = section.Get<ModelLetter>("LeftPart/Letters");
  lw_audioManager = Self().Get<WritingSounds>();
  left_ = ConnectBoard(section.At("LeftPart/TraceableArea"));
  right_ = ConnectBoard(section.At("RightPart/Letters/PaintingArea"));
  EraserBtn = section.Get<Button>("BottomRight/EraserButton");
  ClearBtn = section.Get<Button>("BottomRight/RedoButton");
  nextButton = content_->Get<Button>("NextButton");
  confetti_ = Instantiate("Confetti_LetterWriting", content_);

  EraserBtn->onClick.Add(this, &WritingScreen::OnEraserBtnPressed);
  ClearBtn->onClick.Add(this, &WritingScreen::OnClearBtnPressed);
  nextButton->onClick.Add(this, &WritingScreen::NextLetter);
  // This event is what starts the next letter after an interlude.
  RewardRotation::BackToLetterWriting().Add(this, &WritingScreen::PerformNextAfterFunScreen);

  // Needs both boards and the eraser button, so it comes after they are found.
  SetEraser(false);
  // Set directly, because AnimateNext's way out would also play the confetti.
  nextButton->Self().anchoredPosition.y = kNextHiddenY;
  SetAlpha(left_.painting->Self(), 0);
  SetAlpha(lW_LoadLetter->Self(), 0);
  closeBtn = CloseHandle::Spawn(kName);
}

WritingScreen::Board WritingScreen::ConnectBoard(Object& object) {
  const Board board{object.Get<Painting>(), object.Get<BrushInput>()};
  // Comes in every frame that a finger is down while painting is allowed, so the idle clock stands
  // still at 0 during a long stroke.
  board.input->onPress.Add(this, [this] { idlTime = 0; });
  board.input->onStrokeBegan.Add(this, [this] {
    PaintedSomething();
    lw_audioManager->SetRandomBrushAudio();
    lw_audioManager->PlayRandomBrushAudio();
  });
  board.input->onStrokeEnded.Add(this, [this] { lw_audioManager->StopRandomBrushAudio(); });
  return board;
}

void WritingScreen::OnFirstFrame() {
  LoadProperLists();
  tween::Fade(content_, 1, kFadeSeconds).Delay(kEntryDelay);
  OnGameStart();
}

// Reads firstLetter once, so it must be set before the first frame. An unknown letter starts the
// alphabet from its beginning.
void WritingScreen::LoadProperLists() {
  letters_ = WrittenAlphabet();
  const auto chosen = std::ranges::find(letters_, firstLetter, &Letter::load);
  currentLetterIndex = chosen == letters_.end() ? 0 : chosen - letters_.begin();
}

bool WritingScreen::AllowLeftSidePainting() { return !WritesFromPictures(uiLanguage); }

void WritingScreen::OnGameStart() {
  if (letters_.empty()) return LogError("There are no letters to write in {}", uiLanguage);
  ClearPainting();
  BgMusicController::ChangeBackgroundMusicVolume(BgMusicController::kGameplayMusicVolume);
  Start(&WritingScreen::IdleCounter);
  nextButton->interactable = false;
  paintedSomething = false;
  keyLayout_.reset();
  keyStrokes_ = 0;

  // From here lastLetterIndex is the letter on the screen and currentLetterIndex the one to come.
  // In an alphabet of 26, 25 is followed by 0.
  lastLetterIndex = std::exchange(currentLetterIndex, (currentLetterIndex + 1) % letters_.size());
  const Letter& letter = letters_[lastLetterIndex];
  lW_LoadLetter->LoadLetterFunction(letter.load);
  if (lW_LoadLetter->ShowsPicture()) RemoveLines();
  SetAlpha(lW_LoadLetter->Self(), 1);
  lw_audioManager->FindProperAuioClip(letter);
  lw_audioManager->PlayJustLetterAudio();

  AllowInput(true);
  // The left board needs this as well as AllowInput. Over a picture it stays shut and invisible.
  left_.input->AllowLeftSidePainting(AllowLeftSidePainting());
  if (AllowLeftSidePainting())
    tween::Fade(left_.painting->Self(), 1, kLeftBoardSeconds).Delay(kLeftBoardDelay);
  closeBtn->SetActive(true);
}

// With no finger to write with, each press of the key writes one stroke of the letter on the child's page.
// Once it is all there the frame goes to Next, and the next press presses it.
void WritingScreen::OnFrame() {
  if (!KeyboardMode::isKeyBoardNavigation || !allowInput || !keys::PressDown()) return;
  // The frame is on Next only after the last stroke, so this press finishes the letter instead of
  // writing.
  if (Selection::Current() == &nextButton->Self()) {
    KeyboardMode::ResetHighlightImageProperties();
    return Selection::Submit(&nextButton->Self());
  }
  WriteStrokeByKey();
}

void WritingScreen::WriteStrokeByKey() {
  if (!keyLayout_) {
    std::optional<LetterFiles> files = LetterFiles::Load(letters_[lastLetterIndex].load);
    // A letter whose files do not load gets an empty layout, which also keeps later presses from
    // trying again.
    keyLayout_ = std::make_shared<const LetterLayout>(files ? std::move(files->layout) : LetterLayout{});
  }
  const std::vector<LetterStroke>& strokes = keyLayout_->strokes;
  if (keyStrokes_ < strokes.size()) {
    // The longer side sets the scale, so the letter keeps its proportions. With a side of 200, a
    // point at 100 lands at 0.5 + 100 * 0.43 / 200 = 0.715 of the page.
    const float side = std::max(keyLayout_->size.x, keyLayout_->size.y);
    std::vector<Vec2> page;
    for (const Vec2 point : strokes[keyStrokes_].points)
      page.push_back(Vec2::All(0.5f) + point * (kKeyLetterShare / side));
    right_.input->PaintStroke(page);
  }
  // A letter without strokes to write still lets the child go on.
  if (++keyStrokes_ >= strokes.size()) {
    // Painting a stroke has already done this, but a letter without strokes needs it to bring in
    // Next.
    PaintedSomething();
    KeyboardMode::Focus(&nextButton->Self());
  }
}

void WritingScreen::NextLetter() {
  Stop(&WritingScreen::IdleCounter);
  // Shutting the boards also paints the stamps still waiting, so it must come before the page is
  // captured.
  AllowInput(false);
  AnimateNext(false);
  if (ChildSettings::report == 0) CaptureScreen();
  lw_audioManager->PlayAudio();
  // The interlude comes when the counter stands at 0, 3, 6 and so on, before it is raised.
  Start(&WritingScreen::MoveOn, currentFunIndex++ % kLettersPerInterlude == 0);
}

// Without an interlude the next letter starts at once after the celebration. With one, the routine
// ends when the show begins, and the page stays faded out until the show reports back.
Routine WritingScreen::MoveOn(bool withInterlude) {
  co_await Seconds(kCelebrationSeconds);
  if (!withInterlude) co_return OnGameStart();
  co_await tween::Fade(content_, 0, kFadeSeconds);
  closeBtn->SetActive(false);
  const Ref<Object> show = StackManager::SpawnUIObjectFromResource("UIPrefab", "TovinSpecialScreen", true);
  RewardRotation::Instance->CurrentGameScreen = show;
  RewardScreen::BeginShow(show);
}

void WritingScreen::PerformNextAfterFunScreen() {
  // The new letter is set up while the page is still clear, then fades in.
  OnGameStart();
  tween::Fade(content_, 1, kReturnSeconds);
}

void WritingScreen::AllowInput(bool allow) {
  allowInput = allow;
  for (const Board& board : {right_, left_}) board.input->AllowPainting(allow);
}

void WritingScreen::PaintedSomething() {
  // Only the first stroke of a letter, or the first after clearing, gets through.
  if (!std::exchange(paintedSomething, true)) AnimateNext(true);
}

// Brings Next in, or sends it off with confetti. It stops taking presses as soon as it starts to
// leave, so a letter cannot be finished twice.
void WritingScreen::AnimateNext(bool aniamteInside) {
  nextButton->interactable = aniamteInside;
  tween::MoveY(nextButton, aniamteInside ? 0 : kNextHiddenY, kNextSlideSeconds);
  if (aniamteInside) return;
  for (const Ref<Object>& side : confetti_->Children()) side->Get<Particles>()->Play();
  lw_audioManager->PlayConfettiSound();
}

// Each tool has its own flag, which rests for half a second after a press. The input check comes
// first, so a press during the celebration does not use the flag up.
bool WritingScreen::AcceptToolPress(Object& button, bool WritingScreen::*allowed) {
  if (!allowInput || !std::exchange(this->*allowed, false)) return false;
  CallAfter(kToolRestSeconds, [this, allowed] { this->*allowed = true; });
  GameUIController::Object_Scale_Animation(button);
  ClickSound::Play();
  return true;
}

void WritingScreen::OnEraserBtnPressed() {
  if (AcceptToolPress(EraserBtn->Self(), &WritingScreen::AllowEraserClick)) SetEraser(!isEraserBtnPressed);
}

void WritingScreen::OnClearBtnPressed() {
  if (!AcceptToolPress(ClearBtn->Self(), &WritingScreen::allowClearBtnCLick)) return;
  paintedSomething = false;
  ClearPainting();
}

// The button shows the tool that it would change to.
void WritingScreen::SetEraser(bool on) {
  idlTime = 0;
  isEraserBtnPressed = on;
  EraserBtn->Self().At("Eraser").SetActive(!on);
  EraserBtn->Self().At("Pencil").SetActive(on);
  for (const Board& board : {right_, left_}) {
    // Stamps still waiting belong to the old tool, so they are painted before it changes.
    board.input->FinishStroke();
    board.painting->SetEraser(on);
  }
}

void WritingScreen::ClearPainting() {
  // Ends any stroke first; otherwise its waiting stamps would appear on the cleared board.
  SetEraser(false);
  for (const Board& board : {right_, left_}) board.painting->ClearPainting();
}

// Nothing in this class shows the lines again, so they stay away for the letters that follow.
void WritingScreen::RemoveLines() { content_->At("Board Outline/Horizontal Lines").SetActive(false); }

// Repeats the letter's sound when nobody writes: first after 2 + 10 seconds, then every 10.
// Started with each letter and stopped by NextLetter, so it is silent during the celebration.
Routine WritingScreen::IdleCounter() {
  co_await Seconds(kIdleDelay);
  for (;;) {
    co_await Seconds(1);
    if (++idlTime < kIdleSeconds) continue;
    lw_audioManager->PlayAudio();
    idlTime = 0;
  }
}

void WritingScreen::CaptureScreen() {
  // The record is made even if the drawing cannot be saved, and its time becomes the picture's
  // file name.
  const std::string time =
      ActivityLog::RecordFinishedLetter("writing", letters_[lastLetterIndex].load, uiLanguage);
  // The name is checked before the folder is asked for, since it becomes part of the path.
  if (!IsSafeFileName(UserDataManager::ActiveName()))
    return LogError("The drawing is not saved: the child's name cannot be a folder's");
  WriteFile(JoinPath(UserDataManager::DrawingsFolder(), time + ".png"),
            right_.painting->GetPaintedTexture().EncodePng());
}

}  // namespace tovin
