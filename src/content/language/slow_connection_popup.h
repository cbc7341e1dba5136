#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tovin {

class Text;

// Asks whether to wait for the first launch's language or go on in English. The second time there is no
// waiting, and it soon goes on by itself.
class SlowConnectionPopup : public Component {
 public:
  static constexpr const char* kScreenName = "SlowInternetConnectionErrorPopup";

  static void Describe(Schema& schema);
  // It speaks in the words of the language awaited.
  static void Open(bool hideWaitButton, const std::string& language);

 private:
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  bool Answer(Ref<Object> button, bool skip);
  void OnWaitButtonClick(Ref<Object> button);
  void OnSkipButtonClick(Ref<Object> button) { Answer(button, true); }
  void AutoCloseScreen();

  bool isHideWaitBtn = false;
  std::string language_ = "EN";
  Ref<Object> btn_Wait, btn_Skip, btnClose;
  Ref<Text> txtTitle;
};

}  // namespace tovin
