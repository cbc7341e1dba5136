/*
 * Runs the collect-letters screen as a shell around its content. Activation takes the asset pack,
 * makes sure an object called "MainContent" stands under "SafeArea", and only then activates the
 * frame. The hooks for start, completion, closing and the next round look up the CollectContent at
 * that path and pass the call on; without it they do nothing, or report the level as not complete.
 * The asset getters read modeBundle, so they give empty results until activation has set it.
 */
#include "games/catch_and_seek/collect/collect_letter_mode.h"

#include "content/asset_bundle_manager.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"
#include "games/catch_and_seek/collect/collect_content.h"
#include "localisation/letters/characters_manager.h"

namespace tovin {

const ActionFrame kCollectLetterFrame = {.screenName = CollectLetterMode::kScreenName,
                                         .closeKey = CollectLetterMode::kScreenName,
                                         .title = "Collect_all_the_letter",
                                         .afterNext = ActionFrame::AfterNext::InPlace,
                                         .pushesItself = false,
                                         .showsGameBG = false,
                                         .gameplayMusicVolume = false,
                                         .nextSendsNavigation = false,
                                         .closeStopsSound = true,
                                         .usesCanvasRule = false,
                                         .next = {.inputLock = 1.2f, .shownY = 15, .focusDelay = 1.35f}};

TOVIN_COMPONENT(CollectLetterMode);

CollectLetterMode::CollectLetterMode() : ActionGame(kCollectLetterFrame) {}

void CollectLetterMode::Register() { ActionGame::Register(kCollectLetterFrame); }

void CollectLetterMode::Describe(Schema& schema) {
  ActionGame::Describe(schema);
  schema.Field("BasketParent", &CollectLetterMode::BasketParent)
      .Field("clone_Que", &CollectLetterMode::clone_Que);
}

void CollectLetterMode::OnCreate() {
  Instance = this;
  lstAllLetters = CharactersManager::totalLetterLstFunModes;
  ActionGame::OnCreate();
}

void CollectLetterMode::OnActivate() {
  // Comes before the frame's activation, so that a hook run from there already finds the content
  // at its path.
  SetupMainContent();
  ActionGame::OnActivate();
}

// The content comes with the screen, or else from the pack; either way it is called "MainContent".
void CollectLetterMode::SetupMainContent() {
  // Set ahead of the early returns, because the content fetches its sounds and sprites through the
  // pack even when its object came with the screen.
  modeBundle = AssetBundleManager::Bundle(AssetBundleManager::CollectLetterModeBundleName);
  if (Self().Find("SafeArea/MainContent")) return;
  // An object still under its template name only needs the new name, since Content() searches for
  // "MainContent" alone.
  if (const Ref<Object> content = Self().Find(std::string("SafeArea/") + kContentTemplate)) {
    content->name = "MainContent";
    return;
  }
  const Ref<Object> safeArea = Self().Find("SafeArea");
  const Template content = GetGameObjectFromAssetBundle(kContentTemplate);
  if (!safeArea || !content) return;
  const Ref<Object> made = content.InstantiateAs("MainContent", safeArea);
  made->anchoredPosition = {0, 0};
  made->scale = {1, 1};
  made->SetActive(true);
}

Ref<CollectContent> CollectLetterMode::Content() const {
  return Self().Get<CollectContent>("SafeArea/MainContent");
}

AudioClip CollectLetterMode::GetAudioFromAssetBundle(const std::string& name) const {
  return modeBundle ? AudioClip::Find(*modeBundle, name) : AudioClip();
}

Sprite CollectLetterMode::GetSpriteFromAssetBundle(const std::string& name) const {
  return modeBundle ? Sprite::Find(*modeBundle, name) : Sprite();
}

Template CollectLetterMode::GetGameObjectFromAssetBundle(const std::string& name) const {
  return modeBundle ? Template(name, *modeBundle) : Template();
}

void CollectLetterMode::StartGame() {
  if (const Ref<CollectContent> content = Content()) content->Start(&CollectContent::SetIntroState);
}

bool CollectLetterMode::IsLevelCompleted() const {
  const Ref<CollectContent> content = Content();
  return content && content->IsLevelComplete();
}

void CollectLetterMode::OnClosing() {
  if (const Ref<CollectContent> content = Content()) content->OnClosing();
}

// Most rounds bring chocolates of letters the last did not show, and each round makes its chocolates' rasters
// ahead as it begins: what the round just played rasterised may go as the next is dealt.
void CollectLetterMode::StartNextRoundInPlace() {
  // The first Next finds -1 and forgets nothing. If Next is pressed at frames 500 and 2000, the
  // second press forgets what was made since 500. The new mark is set before the content resets,
  // so pictures made for the coming round fall under it and go at the following press.
  if (roundBegan_ >= 0) ForgetPicturesMadeSince(roundBegan_);
  roundBegan_ = PicturesFrame();
  if (const Ref<CollectContent> content = Content()) content->ResetOnNextButtonPress();
}

}  // namespace tovin
