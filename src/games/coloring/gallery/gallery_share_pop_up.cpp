/*
 * Shows one picture large and sends it out to be shared or printed. A press on share or print does
 * not act on the file: it asks the gate, and the file is handed to Outward later, in PerformShare
 * or PerformPrint. Both check the path through MayLeave first. The opener must fill in texture and
 * ArtGalleryImagePath after spawning the popup.
 */
#include "games/coloring/gallery/gallery_share_pop_up.h"

#include "app/navigation/gate.h"
#include "app/navigation/outward.h"
#include "app/navigation/press_then.h"
#include "app/navigation/stack_manager.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "games/coloring/gallery/gallery_folder.h"

namespace tovin {
namespace {

constexpr float kContinueDelay = 0.5f;
constexpr const char* kOrigin = "LetterColoring";

}  // namespace

TOVIN_COMPONENT(GallerySharePopUp);

void GallerySharePopUp::Describe(Schema& schema) {
  schema.Field("shareBtn", &GallerySharePopUp::shareBtn)
      .Field("printBtn", &GallerySharePopUp::printBtn)
      .Field("deleteBtn", &GallerySharePopUp::deleteBtn)
      .Field("closeBtn", &GallerySharePopUp::closeBtn)
      .Field("img", &GallerySharePopUp::img)
      .Handler("OnShareBtnClicked", &GallerySharePopUp::OnShareBtnClicked)
      .Handler("OnPrintBtnClicked", &GallerySharePopUp::OnPrintBtnClicked)
      .Handler("OnCloseBtnClicked", &GallerySharePopUp::OnCloseBtnClicked);
}

Ref<GallerySharePopUp> GallerySharePopUp::Open() {
  // The search covers the canvas on which the gallery spawns this popup, so one placed elsewhere
  // would not be found.
  return StackManager::staticUICanvas().GetInChildren<GallerySharePopUp>();
}

void GallerySharePopUp::OnFirstFrame() {
  StackManager::Push(Self());
  Start(&GallerySharePopUp::ShowPicture);
}

Routine GallerySharePopUp::ShowPicture() {
  // The texture may arrive after the first frame, and a sprite made before then would have no
  // picture.
  co_await Until([this] { return static_cast<bool>(texture); });
  img->sprite = Sprite(texture, "GalleryPicture");
}

void GallerySharePopUp::OnShareBtnClicked(Ref<Object> button) {
  PressThen(button, kContinueDelay, [] { Gate::Ask(Gate::Request::shareArtGallery); });
}

void GallerySharePopUp::OnPrintBtnClicked(Ref<Object> button) {
  PressThen(button, kContinueDelay, [] { Gate::Ask(Gate::Request::printArtGallery); });
}

void GallerySharePopUp::OnCloseBtnClicked(Ref<Object> button) {
  PressThen(button, kContinueDelay, StackManager::close);
}

// Checked when the picture is about to leave, not when the popup opens, because the file can
// disappear in between and the path is a public field.
bool GallerySharePopUp::MayLeave() const {
  if (gallery_folder::Holds(ArtGalleryImagePath)) return true;
  LogError("Only a picture of the gallery is shared or printed, not \"{}\"", ArtGalleryImagePath);
  return false;
}

void GallerySharePopUp::PerformShare() {
  if (!MayLeave()) return;
  // Set before the call, so that it is already true while share runs, and left alone when the
  // picture is refused.
  Outward::isLetterColoringShare = true;
  Outward::share("General", kOrigin, ArtGalleryImagePath);
}

void GallerySharePopUp::PerformPrint() {
  if (MayLeave()) Outward::print("Landscape", kOrigin, ArtGalleryImagePath);
}

}  // namespace tovin
