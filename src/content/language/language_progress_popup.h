#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tovin {

class Slider;
class Text;

// Shows how far a language's download has come. It lives in the main scene and is shown by activating it;
// closing it does not stop the download.
class LanguageProgressPopup : public Component {
 public:
  static constexpr const char* kScreenName = "DownloadingLanguage";

  static void Describe(Schema& schema);
  // None unless it is showing.
  static Ref<LanguageProgressPopup> Shown();
  // Shows it for the download of that language, in whose words it speaks.
  static void Show(const std::string& language);

  // Cancels: when the download ends, the language in use stays.
  void OnCloseResponse();
  void OnEscapeBtnPressed();
  // Goes on without the language, which is offered again once it has come.
  void AutoCloseScreen();
  void WaitLanguagePackDownloadScreen();
  static void EnableErrorIcon();

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnCloseButtonPressed();
  void ChangeDownloadingText();
  void EnableCloseButton();
  void ShowContinueInEnglish();
  void Hide() { Self().SetActive(false); }

  Ref<Text> downloadingProgress, downloadingContent;
  Ref<Object> closeButton;
  Ref<Slider> bar_;
  std::string language_ = "EN";
};

}  // namespace tovin
