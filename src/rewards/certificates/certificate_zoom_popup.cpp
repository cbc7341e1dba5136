/*
 * Shows the zoomed certificate full screen and sends it to be printed or shared once the grown-up
 * gate is passed. A press goes through Ask, which sends at once if the gate was already passed on
 * this visit, and otherwise remembers the outlet and opens the gate. The gate's answer comes back
 * through the static OnGatePassed, which finds the popup by Instance.
 */
#include "rewards/certificates/certificate_zoom_popup.h"

#include "app/display/resolution_detector.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/gate.h"
#include "app/navigation/stack_manager.h"
#include "app/sharing/native_share.h"
#include "engine/scene/schema.h"
#include "rewards/album/album.h"
#include "rewards/certificates/certificates_manager.h"
#include "rewards/home_link.h"

namespace tovin {
namespace {

constexpr float kGateDelaySeconds = 0.2f;
constexpr float kLockSeconds = 0.9f;
constexpr float kSendDelaySeconds = 0.2f;
constexpr Vec2 kRaised{0, 35};  // Makes room for the buttons on a low screen.
constexpr Vec2 kShareBesidePrint{-121, 9};

}  // namespace

TOVIN_COMPONENT(CertificateZoomPopup);

void CertificateZoomPopup::Describe(Schema& schema) {
  schema.Field("certificateContainer", &CertificateZoomPopup::certificateContainer)
      .Field("btnPrint", &CertificateZoomPopup::btnPrint)
      .Field("btnShare", &CertificateZoomPopup::btnShare)
      .Handler("onBacktnClick", &CertificateZoomPopup::onBacktnClick)
      .Handler("onBtnPrintClick", &CertificateZoomPopup::onBtnPrintClick)
      .Handler("onBtnShareClick", &CertificateZoomPopup::onBtnShareClick);
}

void CertificateZoomPopup::Open(int id) {
  if (Instance) return;
  // Must come before the spawn: CertificateScript::Spawn reads the zoomed id to choose its prefab.
  CertificatesManager::SetZoomed(id);
  StackManager::SpawnUIObjectFromResource("Prefabs/UIScreens", "CertificateZoomPopup");
}

void CertificateZoomPopup::OnFirstFrame() {
  StackManager::Push(Self());
  SpawnObject = CertificateScript::Spawn(*certificateContainer);
  const bool canShare = NativeShare::IsAvailable();
  btnShare->SetActive(canShare);
  // In keyboard mode the print button stays as the prefab has it, and the share button is not
  // moved to stand beside it.
  if (KeyboardMode::IsOn()) return;
  btnPrint->SetActive(canShare);
  btnShare->anchoredPosition = kShareBesidePrint;
}

void CertificateZoomPopup::OnDeactivate() {
  FollowsResolution::OnDeactivate();
  // Within the album the pass lasts until the album closes.
  if (!Album::Instance) CertificatesManager::SetGatePassed(false);
}

void CertificateZoomPopup::UpdateResolution() {
  const ScreenType type = ResolutionDetector::ScreenClass();
  // On these three classes the certificate sits 35 units higher; on the rest it returns to the
  // origin, so a change of class works in both directions.
  const bool isLow = type == ScreenType::Wide || type == ScreenType::ExtraWide || type == ScreenType::Normal;
  certificateContainer->anchoredPosition = isLow ? kRaised : Vec2();
}

void CertificateZoomPopup::onBacktnClick() {
  if (!GameUIController::AcceptPress(nullptr, kLockSeconds)) return;
  HomeLink::showCertificateAfterZoomPopup();
  StackManager::close();
}

void CertificateZoomPopup::Ask(CertificateOutlet outlet) {
  if (!GameUIController::AcceptPress(nullptr, kLockSeconds)) return;
  if (CertificatesManager::GateIsPassed())
    return CallAfter(kSendDelaySeconds, [this, outlet] { Send(outlet); });
  // Kept before the gate opens, because OnGatePassed is told nothing about which button was
  // pressed.
  comeFromWhichButontoParentSection = outlet;
  CallAfter(kGateDelaySeconds, [] { Gate::Ask(Gate::Request::certificateFullScreen); });
}

void CertificateZoomPopup::OnGatePassed() {
  // The popup may have closed while the gate was up; the pass is then neither counted nor marked.
  if (!Instance) return;
  // Counts answers of the gate, not pictures sent: a second print on the same visit skips the gate
  // and adds nothing.
  CertificatesManager::updateSessionCount();
  Instance->Send(Instance->comeFromWhichButontoParentSection);
}

void CertificateZoomPopup::Send(CertificateOutlet outlet) {
  CertificatesManager::SetGatePassed(true);
  SpawnObject->Send(outlet);
}

}  // namespace tovin
