// Tells the grown-up of a stored file that had to be set aside or that the disk would not give.
#pragma once

#include "app/popups/small_popup.h"
#include "profiles/user_data_manager.h"

namespace tovin {

class StoreNotice : public SmallPopup {
 public:
  static void Describe(Schema& schema);
  // A notice for each trouble that the store has met since the last call, which it then forgets.
  static void ShowDue();

 private:
  void Tell(const UserDataManager::StoreTrouble& trouble);
  void OnOkButtonPressed() { ClickAndClose(); }
};

}  // namespace tovin
