// The coloring screen's flow: setting up a letter on its background, the start of play once the curtain has
// gone, and the Next press that reveals the letter prepared by the save (letter_coloring_save.cpp).
#include "games/coloring/screen/letter_coloring_manager.h"

#include "app/audio/bg_music_controller.h"
#include "app/audio/click_sound.h"
#include "app/navigation/curtain.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "content/asset_bundle_manager.h"
#include "engine/animation/tween.h"
#include "engine/assets/library.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/effects/particles.h"
#include "engine/render/fade_group.h"
#include "engine/render/sprite.h"
#include "engine/render/svg.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "games/coloring/picture/drag_input_controller.h"
#include "games/coloring/picture/letter_coloring.h"
#include "games/coloring/picture/svg_handler.h"
#include "games/coloring/screen/coloring_page_layout.h"
#include "games/coloring/screen/coloring_rules.h"
#include "games/coloring/screen/letter_coloring_audio_manager.h"
#include "games/coloring/screen/right_color_panel.h"
#include "games/common/leave_game.h"
#include "home/flow/close_handle.h"
#include "home/flow/game_table.h"
#include "localisation/letters/characters_manager.h"
#include "platform/delivery/pack.h"

namespace tovin {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kGalleryButtonHiddenY = 100;
// Counted from the start of the reveal: the buttons set off at 0.3 s, during the 0.5 s fade, and
// arrive at 0.8 s.
constexpr float kRevealButtonsDelay = 0.3f;
// A picture that has not come within three seconds never will: the screen goes on without it.
constexpr int kPictureWaitFrames = 180;
constexpr int kTileSide = 144;
constexpr const char* kLetterDrawings = "art/letters/";
constexpr const char* kEasel = "Easel";

// A Pack is asked for its own spelling of the path; with another kind of library the path stands
// as it is. The spelling matters because a background's picture name, cut from this path, is the
// object name that LetterSetup looks for.
std::string SpellingOf(const Library& pack, const std::string& path) {
  const auto* zipped = dynamic_cast<const Pack*>(&pack);
  return zipped ? zipped->Spelling(path) : path;
}

void SetAlpha(const Ref<Object>& picture, float alpha) {
  // The group is added when the picture has none yet, as a freshly loaded one may not. A null
  // picture is skipped.
  if (picture) picture->GetOrAdd<FadeGroup>().alpha = alpha;
}

}  // namespace

TOVIN_COMPONENT(LetterColoringManager);

void LetterColoringManager::Describe(Schema& schema) {
  using S = LetterColoringManager;
  schema.Field("TopConfettiParticle", &S::TopConfettiParticle)
      .Field("middleConfettiParticle", &S::middleConfettiParticle)
      .Field("artGalleryConfettiParticle", &S::artGalleryConfettiParticle)
      .Handler("OnNextButtonClicked", &S::OnNextButtonClicked);
}

// Done as the screen is made, before the close handle or the back key can ask for it.
void LetterColoringManager::Register() {
  GameTable::Register(
      {.screenName = kScreenName, .closeKey = kScreenName, .close = On(&LetterColoringManager::CloseScreen)});
}

// Nothing of the screen goes on under the curtain: no paint, no cheer, no sound.
void LetterColoringManager::CloseScreen() {
  // Routines and tweens end before painting is forbidden, because a save still under way, or its
  // callbacks, would later allow painting again.
  StopRoutines();
  tween::Kill(Self());
  if (dragInputController) dragInputController->AllowPainting(false);
  LetterColoringAudioManager::PlaySecondaryAudio(false);
  if (audioSource) audioSource->Stop();
  BgMusicController::stopAllGameplayAudio();
  Session::currentModeIsLetterColoring = false;
  LeaveGame(Self(), Backdrop::Home);
}

void LetterColoringManager::OnCreate() {
  Register();
  FirstTimeInputManage = true;
  BgMusicController::ChangeBackgroundMusicVolume(0);

  isEnglish = ToUpper(Session::gameplayLocale) == "EN";
  modebundle = AssetBundleManager::Bundle(AssetBundleManager::LetterColoringModeBundleName);
  assetNames.clear();
  if (modebundle) {
    // The list keeps the pack's order, on which both the sequence of backgrounds and the choice of
    // the first matching tile depend.
    for (const std::string& path : modebundle->List()) assetNames.push_back(SpellingOf(*modebundle, path));
  }
  // Needs isEnglish and modebundle, both set above: the one chooses the alphabet, the other tells
  // which letters have a drawing.
  chars_load = ColorableLetters();
  backgroundSVGs = coloring::BackgroundPaths(assetNames);

  letterColoring = Self().Get<LetterColoring>();
  dragInputController = Self().Get<DragInputController>();
  rightColorPanel = Self().Get<RightColorPanel>();
  svgHandler = Self().Get<SvgHandler>();
  pageLayout = Self().Get<ColoringPageLayout>();
  letterColoringAudioManager = Self().Get<LetterColoringAudioManager>();
  audioSource = Self().Get<AudioSource>();
  safeArea = Self().Find("SafeArea");
  nextButton = Self().Find("SafeArea/NextButton");
  artGalleryButton = Self().Find("SafeArea/ArtGalleryButton");

  // The screen's own source stays silent until OnStartGameplay turns it up.
  if (audioSource) audioSource->volume = 0;
  allowNextButtonClick = true;
  if (dragInputController) dragInputController->AllowPainting(false);
  paintedSomething = false;
  // Has an effect only after nextButton has been found above.
  NextButtonShow(false);
  // Tells OnNextButtonClicked which half of its work is due: true saves the picture, false reveals
  // the letter that SaveRoutine has prepared.
  LoadNextLetter = true;
}

void LetterColoringManager::OnActivate() {
  Curtain::StartGameplay.Add(this, &LetterColoringManager::OnStartGameplay);
}

void LetterColoringManager::OnDeactivate() {
  Curtain::StartGameplay.Remove(this);
  // A stroke cut short by the deactivation may never report its end, and its scribble would go on.
  LetterColoringAudioManager::PlaySecondaryAudio(false);
}

void LetterColoringManager::OnFirstFrame() {
  StackManager::Push(Ref<Object>(&Self()));
  // Started here and not in OnCreate, so that BeginOn can still name the letter in between.
  Start(&LetterColoringManager::LetterSetup, true);
  Session::isLetterColoringModeLoaded = true;
  closeBtn = CloseHandle::Current();
  // A handle that is already there is reused, and one is spawned only when there is none. Either
  // way its Location becomes the closeKey given in Register.
  if (!closeBtn) closeBtn = CloseHandle::Spawn(kScreenName);
  if (const Ref<CloseHandle> handle = closeBtn ? closeBtn->GetInChildren<CloseHandle>() : nullptr)
    handle->Location = kScreenName;
}

// Only letters that have a drawing can be shown; a language whose letters have none borrows English's.
std::vector<std::string> LetterColoringManager::ColorableLetters() const {
  const auto hasDrawing = [this](const std::string& letter) { return HasDrawing(letter); };
  const std::vector<std::string>& own =
      isEnglish ? CharactersManager::char_upper_en : CharactersManager::char_upper_load;
  std::vector<std::string> letters = coloring::LettersWithDrawings(own, hasDrawing);
  // Tried for English as well, where it gives the same empty list again. The result can therefore
  // be empty, as it is without a pack, and LetterSetup allows for that.
  if (letters.empty()) letters = coloring::LettersWithDrawings(CharactersManager::char_upper_en, hasDrawing);
  return letters;
}

bool LetterColoringManager::HasDrawing(const std::string& letter) const {
  return modebundle && modebundle->Has(std::string(kLetterDrawings) + letter + SvgHandler::svgExtension);
}

void LetterColoringManager::OnStartGameplay() {
  // With music switched off the source stays at volume 0.
  if (audioSource) audioSource->volume = ChildSettings::MusicIsOn() ? 1 : 0;
  if (rightColorPanel) rightColorPanel->movePanelInside();
  // Speaks the clips that LetterSetup chose through FindProperAuioClip.
  if (letterColoringAudioManager) letterColoringAudioManager->Start(letterColoringAudioManager->PlayAudio());
  AnimateLettersAndBG(true);
  if (dragInputController) dragInputController->AllowPainting(true);
}

// Runs in two ways: with true the pictures fade in at once; with false they are loaded but stay
// invisible behind the cheer until RevealPreparedLetter fades them in.
Routine LetterColoringManager::LetterSetup(bool showLetter) {
  // An id that the list lacks gives place 0, and writing the letter back makes letterAsked_ one
  // that is really shown. With an empty list the place is also 0, but nothing is read from it.
  indexOfLetter = coloring::LetterPlace(chars_load, letterAsked_);
  if (!chars_load.empty()) letterAsked_ = chars_load[indexOfLetter];
  nameOfSVG = chars_load.empty() ? std::string() : chars_load[indexOfLetter];
  // With 3 backgrounds, the letter at place 4 stands on 4 mod 3 = 1, the second one. Without
  // backgrounds the name stays empty, and the steps below skip the picture.
  const std::optional<int> background =
      coloring::BackgroundPlace(indexOfLetter, static_cast<int>(backgroundSVGs.size()));
  nameOfBg = background ? coloring::PictureName(backgroundSVGs[*background]) : std::string();

  // The pictures' rasters are made at the size they will be shown.
  if (pageLayout) pageLayout->Fit();
  if (svgHandler && modebundle) {
    if (!nameOfBg.empty()) svgHandler->LoadSVG(nameOfBg, modebundle.Get());
    if (!nameOfSVG.empty()) svgHandler->LoadLetterSVG(nameOfSVG, modebundle.Get());
  }
  // Looks the object up afresh on each call, because a picture may join SafeArea only some frames
  // after its loading was asked for.
  const auto picture = [this](const std::string& name) {
    return name.empty() || !safeArea ? Ref<Object>() : safeArea->Find(name);
  };
  const std::vector<std::string> awaited = {nameOfSVG, nameOfBg};
  for (const std::string& name : awaited) {
    // Each picture has a count of its own, so the two waits together can last up to 360 frames. An
    // empty name is not waited for.
    for (int frame = 0; !name.empty() && !picture(name) && frame < kPictureWaitFrames; ++frame)
      co_await NextFrame();
  }
  StandOnEasel(picture(nameOfBg), picture(nameOfSVG));
  for (const Ref<Object>& shown : {picture(nameOfBg), picture(nameOfSVG)}) {
    if (!shown) continue;
    // Set before the fade so that it starts from nothing; with showLetter false this is what keeps
    // the next letter hidden.
    SetAlpha(shown, 0);
    if (showLetter) tween::Fade(shown, 1, kFadeSeconds);
  }
  // Only the first letter brings the Next button in from here; later ones leave that to
  // RevealPreparedLetter, after the cheer.
  if (FirstTimeInputManage) {
    FirstTimeInputManage = false;
    if (nextButton) tween::MoveY(nextButton, kNextButtonShownY, kSlideSeconds);
  }
  if (letterColoringAudioManager) letterColoringAudioManager->FindProperAuioClip(nameOfSVG);
}

// The background, then the letter, just above the easel and under the buttons and the panel.
void LetterColoringManager::StandOnEasel(const Ref<Object>& background, const Ref<Object>& letter) {
  const Ref<Object> easel = safeArea ? safeArea->Find(kEasel) : nullptr;
  // With the easel at place 2 the background goes to 3 and the letter to 4, in front of it. A null
  // picture takes no place, so a letter alone would go to 3. Without an easel the count begins at
  // 0.
  int place = easel ? easel->SiblingIndex() + 1 : 0;
  for (const Ref<Object>& shown : {background, letter}) {
    if (shown) shown->SetSiblingIndex(place++);
  }
}

void LetterColoringManager::NextButtonShow(bool show) {
  // The button stays where it is and is not hidden; it only stops or starts taking presses.
  if (const Ref<Button> button = nextButton ? nextButton->Get<Button>() : nullptr)
    button->interactable = show;
}

void LetterColoringManager::OnNextButtonClicked() {
  Log("OnNextButtonClicked paintedSomething: {} allowNextButtonClick: {}",
      paintedSomething ? "True" : "False", allowNextButtonClick ? "True" : "False");
  // SaveRoutine ends by calling this method itself, and the same test applies to it: it sets
  // allowNextButtonClick first, and paintedSomething is still true from the saved picture.
  if (!paintedSomething || !allowNextButtonClick) return;
  // Closes the door on further presses until the save has failed or the prepared letter has been
  // revealed.
  allowNextButtonClick = false;
  if (dragInputController) dragInputController->AllowPainting(false);
  if (LoadNextLetter) {
    // Sounds for the press that starts a save; the routine's own call takes the other branch and
    // makes no click.
    ClickSound::Play();
    Start(&LetterColoringManager::SaveRoutine);
    return;
  }
  RevealPreparedLetter();
}

void LetterColoringManager::RevealPreparedLetter() {
  LoadNextLetter = true;
  // LetterSetup has already moved both names on, so these are the new pictures, waiting at alpha
  // 0.
  for (const std::string& name : {nameOfSVG, nameOfBg}) {
    if (const Ref<Object> shown = name.empty() || !safeArea ? nullptr : safeArea->Find(name))
      tween::Fade(shown, 1, kFadeSeconds);
  }
  // Runs beside the picture fades for the same 0.5 s, so the cheer and the speech begin even when
  // there is no picture to fade.
  tween::Timer(this, kFadeSeconds).Then(this, &LetterColoringManager::OnRevealed);
  if (rightColorPanel) rightColorPanel->movePanelInside();
  if (dragInputController) dragInputController->AllowPainting(true);
  if (nextButton) tween::MoveY(nextButton, kNextButtonShownY, kSlideSeconds).Delay(kRevealButtonsDelay);
  if (artGalleryButton) {
    // SaveRoutine brought this button in for the picture to fly to; now it leaves, and its arrival
    // brings the close handle back.
    tween::MoveY(artGalleryButton, kGalleryButtonHiddenY, kSlideSeconds)
        .Delay(kRevealButtonsDelay)
        .Then(this, &LetterColoringManager::OnGalleryButtonBack);
  } else {
    // Without the button there is no slide to wait for, yet the close handle must return and the
    // Next button be reset.
    OnGalleryButtonBack();
  }
}

void LetterColoringManager::OnRevealed() {
  allowNextButtonClick = true;
  AnimateLettersAndBG(true);
  if (letterColoringAudioManager) letterColoringAudioManager->Start(letterColoringAudioManager->PlayAudio());
}

void LetterColoringManager::OnGalleryButtonBack() {
  ShowCloseHandle(true);
  // Cleared only now, since the call that led to the reveal needed it to be true. The Next button
  // then sleeps until a stroke on the new letter wakes it.
  paintedSomething = false;
  NextButtonShow(false);
}

void LetterColoringManager::ShowCloseHandle(bool show) {
  if (closeBtn) closeBtn->SetActive(show);
}

void LetterColoringManager::OnStrokeStarted() {
  paintedSomething = true;
  NextButtonShow(true);
  // Comes before the start because the source plays the clip it holds; each stroke thus gets the
  // next of the four scribbles.
  LetterColoringAudioManager::SetNextAudio();
  LetterColoringAudioManager::PlaySecondaryAudio(true);
}

void LetterColoringManager::OnStrokeEnded() { LetterColoringAudioManager::PlaySecondaryAudio(false); }

Texture LetterColoringManager::FindTexture(const std::string& textureName, const std::string& parentName) {
  // Without the pack, or without a tile of that name in such a folder, the caller gets an empty
  // texture.
  if (!modebundle) return {};
  const std::optional<std::string> path = coloring::TilePath(assetNames, textureName, parentName);
  if (!path) return {};
  // "art/crayoncolormode/Red-pet.svg" is the picture "crayoncolormode/Red-pet".
  std::string name = *path;
  if (name.starts_with("art/")) name.erase(0, 4);
  // Cuts from the last dot on, so a dot earlier in the path does no harm.
  name.erase(name.rfind('.'));
  const Sprite tile = Sprite::Find(*modebundle, name);
  // A tile that is a drawing is rendered here at 144 by 144 pixels; one without a drawing gives
  // its own pixels as they are.
  if (const std::shared_ptr<Svg> drawing = tile.Drawing())
    return Texture(drawing->Render(drawing->Page(), kTileSide, kTileSide), Filter::Point);
  return tile.Pixels();
}

}  // namespace tovin
