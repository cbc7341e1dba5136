/*
 * Hooks the functions of this area into Outward and the gate, which hold them as callable slots.
 * It must run before such a slot is used, and it also runs the wiring of promotion and worksheets.
 */
#include "parents/wire_parents.h"

#include "app/navigation/gate.h"
#include "app/navigation/outward.h"
#include "content/packs/story_video.h"
#include "parents/family/family_shop.h"
#include "parents/outward/share_controller.h"
#include "parents/outward/shop_controller.h"
#include "parents/promotion/wire_promotion.h"
#include "parents/rating/review_manager.h"
#include "parents/worksheets/wire_worksheets.h"
#include "platform/settings.h"

namespace tovin {

void WireParents() {
  Outward::openExternalURL = ShopController::OpenExternalURL;
  Outward::isValidCountryForShop = ShopController::OffersShop;
  Outward::share = NativeShareController::onNativeShare;
  Outward::print = NativeShareController::PrintButtonClicked;
  WirePromotion();
  WireWorksheets();

  using enum Gate::Request;
  Gate::ActionFor(OurStory).perform = [] { NativeShareController::onNativeShareWithImage(""); };
  Gate::ActionFor(HomeYoutube).perform = OurStoryDownloadController::getYoutubeLink;
  Gate::ActionFor(AboutUsNativeReview).perform = review::OpenStorePage;
  // The address is looked up when the action runs, not here at wiring.
  Gate::ActionFor(WoodenToyStore).perform = [] {
    ShopController::OpenAfterPress(FamilyShop::WoodenToysURLLink());
  };
  // Both requests get the same function, assigned from right to left.
  Gate::ActionFor(ShopStore).perform = Gate::ActionFor(ShopStoreBook).perform =
      ShopController::OpenAddressLeft;
}

}  // namespace tovin
