// The popups that a child's row opens.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tovin {

class NameForm;
class Text;

// Stands over the list of children, which gets its add button back when this goes.
class RowPopup : public Component {
 public:
  static void Describe(Schema& schema);

 protected:
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void OnBackButtonPressed();
};

// Renames a child.
class RenameChildPopup : public RowPopup {
 public:
  // With the new name and the old. The store has renamed her by now, and its ActiveName has followed.
  static inline auto& OnEditUserDetails = PerRun<Event<const std::string&, const std::string&>>();

  std::string OldName;

  static void Describe(Schema& schema);

 private:
  void OnFirstFrame() override;
  Routine OnSaveBtnClick();

  Ref<NameForm> form_;
};

// Asks before a child is deleted.
class DeleteChildPopup : public RowPopup {
 public:
  static void Describe(Schema& schema);
  void AskAbout(Object& row);

 private:
  void OnYesBtnClick();

  Ref<Text> question_;
  Ref<Object> ObjToDelete;
};

}  // namespace tovin
