#pragma once

#include <string>

#include "app/popups/small_popup.h"

namespace tovin {

// Asks before it leaves the game for the maker's board of worksheets.
class PinterestPopup : public SmallPopup {
 public:
  static constexpr const char* kName = "PinterestConfirmationPopup";

  static void Describe(Schema& schema);
  // The board's address, from the settings; empty when the maker has none.
  static std::string pageUrl();

 private:
  void OnYesbtnPressed(Ref<Object> button);
  void OnClosebtnPressed(Ref<Object> button);
  bool Acknowledge(Ref<Object> button);
  void OpenBoard();
};

}  // namespace tovin
