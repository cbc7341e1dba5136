#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tovin {

class Text;
class Toggle;

// One child's row in the list. Its object is named after her.
class UserContainEdit : public Component {
 public:
  // A row has switched to its child, whose settings and records are loaded by now. The flag is true when the
  // list is only setting itself up, so the music need not restart.
  static inline auto& OnChangeUser = PerRun<Event<const std::string&, bool>>();

  static void Describe(Schema& schema);
  void SwitchOnIfActive();

 private:
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnBoolChange(bool isOn);
  void OnEditBtnClicked();
  void DeleteUserAndData();
  void OnRenamed(const std::string& newXmlName, const std::string& OldXmlName);

  Ref<Toggle> toggle;
  Ref<Text> label_;
  bool isFromStart = false;
};

}  // namespace tovin
