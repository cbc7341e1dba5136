#pragma once

#include "app/display/follows_resolution.h"
#include "rewards/certificates/certificate_script.h"

namespace tovin {

// One certificate full screen, where a grown-up types the child's name, and prints or shares it.
class CertificateZoomPopup : public FollowsResolution {
 public:
  static inline Ref<CertificateZoomPopup> Instance;

  static void Describe(Schema& schema);
  // Does nothing while one is open.
  static void Open(int id);
  // The gate's action for ScreenToOpen::certificateFullScreen: counts the pass and does what was asked for.
  static void OnGatePassed();

  void printCertificate() { Send(CertificateOutlet::Print); }
  void shareCertificate() { Send(CertificateOutlet::Share); }

 private:
  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void UpdateResolution() override;

  void onBacktnClick();
  void onBtnPrintClick() { Ask(CertificateOutlet::Print); }
  void onBtnShareClick() { Ask(CertificateOutlet::Share); }
  void Ask(CertificateOutlet outlet);
  void Send(CertificateOutlet outlet);

  Ref<Object> certificateContainer;
  Ref<Object> btnPrint;
  Ref<Object> btnShare;
  Ref<CertificateScript> SpawnObject;
  CertificateOutlet comeFromWhichButontoParentSection = CertificateOutlet::Share;
};

}  // namespace tovin
