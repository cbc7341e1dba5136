#pragma once

#include "app/settings/session.h"
#include "engine/scene/component.h"

namespace tovin {

class TextField;

// Where a picture of a certificate is going.
enum class CertificateOutlet { Share, Print };

// One certificate as it is shown and printed: that of CertificatesManager::Zoomed(), in
// Session::certificateLocale, with the month in which it was won and a line for the child's name.
class CertificateScript : public Component {
 public:
  static void Describe(Schema& schema);
  // Makes it in a "Album/CertificateContainer", whose rectangle is the picture that is sent.
  static Ref<CertificateScript> Spawn(Object& container);

  void Send(CertificateOutlet outlet);
  // Shows or hides all that only invites typing.
  void EnableDisablePlaceHolder(bool shown);

 private:
  void OnFirstFrame() override;
  void WriteWords(int id);
  void onInputStart();
  void endInput(const std::string& typed);
  void OnEditButtonClick();
  TextField& NameField() const;
};

}  // namespace tovin
