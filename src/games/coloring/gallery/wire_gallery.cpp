/*
 * Sets what the gate performs for its share and print requests; each action asks for the pop-up
 * when it runs and does nothing if it gets none.
 */
#include "games/coloring/gallery/wire_gallery.h"

#include "app/navigation/gate.h"
#include "games/coloring/gallery/gallery_share_pop_up.h"

namespace tovin {

void WireColoringGallery() {
  Gate::ActionFor(Gate::Request::shareArtGallery).perform = [] {
    if (const Ref<GallerySharePopUp> popup = GallerySharePopUp::Open()) popup->PerformShare();
  };
  Gate::ActionFor(Gate::Request::printArtGallery).perform = [] {
    if (const Ref<GallerySharePopUp> popup = GallerySharePopUp::Open()) popup->PerformPrint();
  };
}

}  // namespace tovin
