#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "platform/form_post.h"

namespace tovin {

class Text;
class TextField;

// A grown-up's remark about the words of the game in its present language, sent to the makers. It is
// offered only where the settings give an address that it would be sent to.
class TranslationFeedback : public Component {
 public:
  static constexpr const char* kFolder = "UIScreens";
  static constexpr const char* kName = "TranslationFeedback";
  static constexpr const char* kAddress = "feedback";

  static bool IsOffered();
  // What is sent, in this order. The remark goes as typed, spaces and all.
  static FormPost::Fields FeedbackFields(const std::string& feedback, std::string language);

  std::string Currentfeedback;

  static void Describe(Schema& schema);

 private:
  void OnActivate() override;
  void OnDeactivate() override;

  void OnStartInputField();
  void OnEnterFieldEnd();
  void onSendTranslationFeedback();
  void onCloseBtn();
  Routine Send(FormPost::Fields fields);
  void ShowSendable();
  void Close();

  Ref<TextField> InputField;
  Ref<Object> thankYou, sendButton, form;
  std::unique_ptr<FormPost> post_;
};

}  // namespace tovin
