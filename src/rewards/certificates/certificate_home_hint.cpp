/*
 * Points the child from the home screen to a certificate she has just won. On its first frame the
 * popup clears the stored announcements, lifts the album's button above its dimmer and fills in
 * the picture; while it is up, its mask follows the button. Collecting closes it and leads either
 * to the zoomed certificate or to the album, and its end puts the button back in its usual order.
 */
#include "app/navigation/game_ui_controller.h"
#include "app/popups/small_popup.h"
#include "app/settings/session.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "localisation/gameplay_language.h"
#include "profiles/stored/stored_value.h"
#include "rewards/album/album.h"
#include "rewards/certificates/certificate_keys.h"
#include "rewards/certificates/certificate_look.h"
#include "rewards/certificates/certificate_zoom_popup.h"
#include "rewards/certificates/certificates_manager.h"
#include "rewards/home_link.h"

namespace tovin {
namespace {

namespace keys = certificate_keys;

constexpr DeviceValue<int> kHelpShown{"isOnceCertificateHelpShow", 0, "1 once the hint's badge was shown."};
constexpr int kAlbumButtonOrder = 7;  // Between the template's dimmer and the rest of it.
constexpr float kCollectSeconds = 0.2f;

// Dims the home screen but for the album's button, and invites the child to collect a new certificate.
class CertificateHomeHint : public SmallPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("onButtonClick", &CertificateHomeHint::onButtonClick)
        .Handler("onCloseClick", &CertificateHomeHint::onCloseClick);
  }

 private:
  void OnFirstFrame() override {
    SmallPopup::OnFirstFrame();
    // Both marks go together, so the same certificate is announced neither by this hint nor by the
    // other popup again.
    keys::kHintDue.Set(0);
    keys::kPopupDue.Set(0);
    if (HomeLink::btnSticker) {
      lift_ = HomeLink::btnSticker->Add<Canvas>();
      lift_->sorting = Sorting::At(kAlbumButtonOrder, SortingLayer::Default);
    }
    // With no latest certificate the id is -1, no thumbnail is found, and the template's own
    // picture stays.
    if (const Sprite thumbnail = CertificateThumbnail(Latest()))
      Self().Get<Image>("Screen/Prize/Certificate")->sprite = thumbnail;
    // Read before the mark is set in the next statement; the other way round, the badge would
    // never appear.
    Self().At("Screen/maskContainer/badge").SetActive(kHelpShown.Get() == 0);
    kHelpShown.Set(1);
  }

  void OnLateFrame() override {
    if (HomeLink::btnSticker)
      Self().At("Screen/maskContainer").SetWorldPosition(HomeLink::btnSticker->WorldPosition());
  }

  void OnDeactivate() override {
    // The canvas sits on the home screen's button, not on this popup, so it would outlast the
    // popup and keep the button at order 7.
    if (lift_) lift_->Remove();
    HomeLink::OnCertificateHintHidden();
  }

  void onCloseClick() {
    if (GameUIController::AcceptPress()) StackManager::close();
  }

  void onButtonClick() {
    if (GameUIController::AcceptPress(nullptr, kCollectSeconds)) CallAfter(kCollectSeconds, Collect);
  }

  // Static, since it closes the popup first and needs nothing from it afterwards. The
  // certificate's language is set before the trigger and the zoomed view, which come after it for
  // that reason; a certificate that is not free goes to the album instead.
  static void Collect() {
    StackManager::close();
    if (!CertificatesManager::checkCertificateFree(Latest())) return Album::Open(true);
    Session::certificateLocale = Session::tracingLocale;
    GameplayLanguage::certificateLocalizationtrigger();
    CertificateZoomPopup::Open(Latest());
  }

  static int Latest() { return keys::kLatestId.Get(); }

  Ref<Canvas> lift_;
};
TOVIN_COMPONENT(CertificateHomeHint);

}  // namespace
}  // namespace tovin
