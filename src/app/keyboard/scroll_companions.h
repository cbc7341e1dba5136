// Companions of list items that scroll the list their own way when the keyboard selects them. An item without
// one is simply brought into view.
#pragma once

#include "engine/input/selection.h"
#include "engine/scene/signal.h"

namespace tovin {

class ScrollView;

// What the companions share. A mouse press never scrolls, and ends the keyboard's selection.
class ScrollCompanion : public Component, public SelectHandler {
 public:
  Ref<ScrollView> itemScrollbar;  // The nearest one above the item, if none.
  Ref<Object> ScrollContent;      // That view's content, if none.
  float Row_ID = 1;
  float TotalNoOFRow = 1;
  bool isnavHelp = false;  // An item of the pages that slide by themselves.

  static void Describe(Schema& schema);

 protected:
  ScrollView& View() const;
  Object& Content() const;

 private:
  void OnFrame() override;
};

class VerticalScrollCompanion : public ScrollCompanion {
 public:
  bool isUseExtensionMethod = false;

  static void Describe(Schema& schema);
  void OnSelect() override;
  void OnScrollToCurrentItem();
};

class HorizontalScrollCompanion : public ScrollCompanion {
 public:
  bool isFromParentGames = false;
  bool isShopScreen = false;

  static void Describe(Schema& schema);
  void OnSelect() override;
};

// On the story's speech area: onTriggered turns it back to its first page.
class SignallingScrollCompanion : public ScrollCompanion {
 public:
  Signal<> onTriggered;

  static void Describe(Schema& schema);
  void OnSelect() override;
};

}  // namespace tovin
