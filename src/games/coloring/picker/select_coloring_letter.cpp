/*
 * Builds the letter picker when it is created: it chooses the letters, drops those without a
 * drawing, and copies a template cell for each one left. The cells go into one list in index
 * order, which the keyboard links depend on. Clicks pass through PressThen, and the follow-up
 * closes this screen before it spawns the coloring screen or the gallery from the same pack.
 */
#include "games/coloring/picker/select_coloring_letter.h"

#include "app/audio/bg_music_controller.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/keyboard/screen_navigation.h"
#include "app/navigation/curtain.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/press_then.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/session.h"
#include "content/asset_bundle_manager.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll/scroll_view.h"
#include "games/coloring/gallery/gallery_folder.h"
#include "games/coloring/gallery/keyboard_grid.h"
#include "games/coloring/picker/letter_drawings.h"
#include "games/coloring/picker/picker_cells.h"
#include "games/coloring/screen/letter_coloring_manager.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/ui_language.h"
#include "platform/delivery/pack.h"

namespace tovin {
namespace {

constexpr float kContinueDelay = 0.5f;
constexpr const char* kColoringScreen = "LetterColoring";
constexpr const char* kGalleryScreen = "GalleryPopUp";

}  // namespace

TOVIN_COMPONENT(SelectColoringLetter);

void SelectColoringLetter::Describe(Schema& schema) {
  schema.Field("ScrollRect", &SelectColoringLetter::ScrollRect)
      .Field("Content", &SelectColoringLetter::Content)
      .Field("closeButton", &SelectColoringLetter::closeButton)
      .Field("ArtGalleryButton", &SelectColoringLetter::ArtGalleryButton)
      .Field("DummyLetter", &SelectColoringLetter::DummyLetter)
      .Field("explicitKeyboardNavigation", &SelectColoringLetter::explicitKeyboardNavigation)
      .Handler("CloseButtonClicked", &SelectColoringLetter::CloseButtonClicked)
      .Handler("ArtGalleryButtonClicked", &SelectColoringLetter::ArtGalleryButtonClicked);
}

void SelectColoringLetter::OnCreate() {
  StackManager::Push(Self());
  ChooseLetters();
  modebundle = AssetBundleManager::Bundle(AssetBundleManager::LetterColoringModeBundleName);
  clip_Title = AssetBundleManager::LoadAudioFromAssetBundle("select_letter", uiLanguage);
  if (modebundle) assetNames = modebundle->List();
  // Has to come before the cells are built, as BuildCell takes each card from this list. Without a
  // pack the list of paths is empty, and so is this one.
  backgroundSprites = picker_cells::PicturesIn(assetNames, picker_cells::kBackgroundFolder);

  // Only a letter that the coloring screen can draw is offered.
  std::erase_if(chars_load, [this](const std::string& letter) {
    // Without a pack every letter is dropped, so BuildCell can use modebundle without a check.
    // Filtering before building also keeps the indices free of gaps, and with them the tilts,
    // cards and rows.
    return !modebundle || !letter_drawings::Has(*modebundle, letter);
  });
  for (int i = 0; i < static_cast<int>(chars_load.size()); ++i) BuildCell(i, chars_load[i]);
  // Must run before SetupNavigation, which reads from the button's active state whether the
  // gallery takes part in the links.
  ArtGalleryCheckup();
  if (KeyboardMode::IsOn()) SetupNavigation();
  BgMusicController::playAudio(clip_Title, SoundType::_Vocal);
}

// The home screen offers coloring only in languages that read the English way, so every thumbnail is the
// pack's.
void SelectColoringLetter::ChooseLetters() {
  // The whole locale is compared, in capitals, so "en" and "EN" both match; other values take the
  // loaded letters.
  const bool isEnglish = ToUpper(Session::gameplayLocale) == "EN";
  chars_load = isEnglish ? CharactersManager::char_upper_en : CharactersManager::char_upper_load;
}

void SelectColoringLetter::BuildCell(int index, const std::string& letter) {
  Object& cell = DummyLetter->Copy(Content);
  cell.name = letter;
  cell.rotation = picker_cells::TiltOf(index);

  Image& face = *cell.FindBelow("Letter")->Get<Image>();
  // The letter "A" is looked up as "thumbnails/A". If no sprite is found, the cell is still built
  // and can be clicked, but its face is not resized.
  face.sprite = Sprite::Find(*modebundle, std::string(picker_cells::kThumbnailFolder) + letter);
  if (face.sprite) face.SetNativeSize();
  // With no backgrounds this is -1, and the copied card keeps the sprite it has in the template.
  const int background = picker_cells::BackgroundOf(index, static_cast<int>(backgroundSprites.size()));
  if (background >= 0)
    cell.FindBelow("Bg")->Get<Image>()->sprite = Sprite::Find(*modebundle, backgroundSprites[background]);

  // Index 7 of 26 letters is in row 7 / 3 + 1 = 3, and the scroller is told of 26 / 3 = 8 rows.
  keyboard_grid::ScrollTo(
      cell, Content, ScrollRect, keyboard_grid::RowOf(index, picker_cells::kColumns),
      keyboard_grid::RowCount(static_cast<int>(chars_load.size()), picker_cells::kColumns));
  cell.SetActive(true);
  // Appended in index order, since keyboard_grid::Link finds neighbours by their position in this
  // list.
  selectables.push_back(cell.Get<Selectable>());
  const Ref<Object> cellRef = cell;
  // The handler keeps its own copy of the letter, because the parameter is a reference that ends
  // its use with this call.
  cell.Get<Button>()->onClick.Add(this, [this, cellRef, letter] { LetterClicked(cellRef, letter); });
}

void SelectColoringLetter::ArtGalleryCheckup() {
  ArtGalleryButton->Self().SetActive(gallery_folder::HasPictures());
}

void SelectColoringLetter::SetupNavigation() {
  // Both front() and back() below, and the one in Offer, need at least one cell.
  if (selectables.empty()) return;
  const Ref<Selectable> back = closeButton;
  const Ref<Selectable> gallery = ArtGalleryButton;
  const bool hasGallery = ArtGalleryButton->Self().IsActive();
  const Ref<Selectable> galleryOrBack = hasGallery ? gallery : back;
  keyboard_grid::Link(selectables, picker_cells::kColumns, back, galleryOrBack);
  // The links go left, right, up, down. With the gallery shown they close a ring: right from the
  // last cell leads to back, then to the gallery, then to the first cell, and left runs the same
  // ring the other way. With it hidden, back leads straight to the first cell.
  back->SetLinks(selectables.back(), hasGallery ? gallery : selectables.front(), selectables.back(),
                 selectables.front());
  gallery->SetLinks(back, selectables.front(), selectables.back(), selectables.front());

  keyboard_grid::Offer(*explicitKeyboardNavigation, selectables, {back, gallery});
}

void SelectColoringLetter::LetterClicked(Ref<Object> letterObj, std::string letter) {
  PressThen(letterObj, kContinueDelay, [this, letter] { OpenColoring(letter); });
}

void SelectColoringLetter::CloseButtonClicked(Ref<Object> button) {
  PressThen(button, kContinueDelay, StackManager::close);
}

void SelectColoringLetter::ArtGalleryButtonClicked(Ref<Object> button) {
  PressThen(button, kContinueDelay, [this] { OpenGallery(); });
}

// The curtain stays down until the coloring screen says that it has loaded.
void SelectColoringLetter::OpenColoring(std::string letter) {
  // Read from the member before the first close, so that nothing after it depends on this
  // component still being there: the letter is a parameter held by value, and OpenFromPack is
  // static.
  const Pack& pack = *modebundle;  // Which this screen came from.
  StackManager::close();
  // Cleared before the new screen is spawned; clearing it afterwards could wipe out a load already
  // reported during the spawn.
  Session::isLetterColoringModeLoaded = false;
  Session::currentModeIsLetterColoring = true;
  Curtain::Show();
  StackManager::close();
  InputLock::DisableInputForDelay(Curtain::kSeconds);
  const Ref<Object> opened = OpenFromPack(pack, kColoringScreen);
  // The letter is handed over only if the screen was spawned and carries a manager.
  if (const Ref<LetterColoringManager> coloring = opened ? opened->Get<LetterColoringManager>() : nullptr)
    coloring->BeginOn(std::move(letter));
}

void SelectColoringLetter::OpenGallery() {
  // Taken before the close for the same reason as in OpenColoring.
  const Pack& pack = *modebundle;
  StackManager::close();
  OpenFromPack(pack, kGalleryScreen);
}

Ref<Object> SelectColoringLetter::OpenFromPack(const Pack& pack, const char* screen) {
  const Ref<Object> opened =
      StackManager::SpawnScreen(Template(screen, pack), StackManager::staticUICanvas());
  // The spawned object takes its template's name, such as "GalleryPopUp".
  if (opened) opened->name = screen;
  return opened;
}

}  // namespace tovin
