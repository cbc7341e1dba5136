#pragma once

#include <string>

#include "rewards/certificates/certificate_row.h"
#include "rewards/certificates/certificate_script.h"

namespace tovin {

class Toggle;

// The album's list of the fourteen certificates, in English or in the interface language. Fetching a picture,
// sharing and printing ask for a grown-up, once for each showing of the list.
class CertificateList : public Component {
 public:
  static inline Ref<CertificateList> Instance;

  static void Describe(Schema& schema);
  // The gate's action for ScreenToOpen::certificate: does what was asked for.
  static void OnGatePassed();

  void startDownloadCertificate();
  void onShareParentVerificationSuccess() { Start(Send(CertificateOutlet::Share)); }
  void onPrintParentVerificationSuccess() { Start(Send(CertificateOutlet::Print)); }
  bool isCanDownloadPopup() const { return fetching_ == 0; }

 private:
  using Action = void (CertificateList::*)();

  void OnCreate() override { Instance = this; }
  void OnActivate() override;
  void OnDeactivate() override;

  void EnBTn(bool isOn);
  void OtherBTn(bool isOn);
  void BuildList(const std::string& language);
  Object& Row(int id) const;
  void Show(int id, RowState state);

  // Each is given the control that was pressed.
  void onZoomButtonClick(Ref<Object> button);
  void onDownloadButtonClick(Ref<Object> button);
  void onShareButtonClick(Ref<Object> button);
  void onPrintButtonClick(Ref<Object> button);
  void AskToSend(const Object& button, Action send, float lockSeconds);
  void AskGrownUp(Action action);
  Routine Send(CertificateOutlet outlet);

  void FollowFetch(int id);
  void DisplayDownloadingProgressTextForRhymesBundle();
  void OnCertificateBundleDownloadCompletedEvent(int id, bool success);

  Ref<Object> certificateContainer;
  Ref<Object> ToggleContainer;
  Ref<Object> certificateParentContainer;
  Ref<Toggle> englishToggle;
  Ref<Toggle> OtherToggle;

  Action comeFromWhichButontoParentSection = nullptr;
  int chosen_ = 0;                 // The certificate that the action is for.
  int fetching_ = 0;               // The one whose fetch is shown, if any.
  std::string DownloadTimeLocale;  // In which that was asked for; empty if it was not asked for here.
};

}  // namespace tovin
