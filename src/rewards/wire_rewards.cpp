/*
 * Gives two gate requests the function that runs as their action, and sets DeleteAllPopup's back
 * rule; calling it again only assigns the same values.
 */
#include "rewards/wire_rewards.h"

#include "app/navigation/gate.h"
#include "app/navigation/screen_rules.h"
#include "rewards/certificates/certificate_list.h"
#include "rewards/certificates/certificate_zoom_popup.h"

namespace tovin {

void WireRewards() {
  Gate::ActionFor(Gate::Request::certificate).perform = CertificateList::OnGatePassed;
  Gate::ActionFor(Gate::Request::certificateFullScreen).perform = CertificateZoomPopup::OnGatePassed;
  ScreenRules::For("DeleteAllPopup").back = ScreenRules::PopAndHide;
}

}  // namespace tovin
