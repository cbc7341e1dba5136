/*
 * Scrolls a list to the item that the keyboard has just selected, from the item's own row number
 * and not from its measured place. Selection calls OnSelect on the item's companion, which sets
 * the view's position and then, for the first rows, puts the content at a fixed start. A press of
 * the pointer leaves the list where it is, except for help items that use the extension method.
 */
#include "app/keyboard/scroll_companions.h"

#include "app/keyboard/keyboard_mode.h"
#include "app/keyboard/keys.h"
#include "app/navigation/stack_manager.h"
#include "app/scrolling/ui_extensions.h"
#include "engine/scene/schema.h"
#include "engine/ui/scroll/scroll_view.h"

namespace tovin {
namespace {

// While one of this many first rows is selected, the list stays at its start.
constexpr int kPinnedRows = 2;
constexpr Vec2 kParentGamesStart{390, 0};
constexpr float kShopShift = 52.5f;

}  // namespace

// The companions are three small variants of one base, so they live together.
TOVIN_COMPONENT(VerticalScrollCompanion);
TOVIN_COMPONENT_FORMERLY(VerticalScrollCompanion, SelectScrollObject);
// The companions are three small variants of one base, so they live together.
TOVIN_COMPONENT(HorizontalScrollCompanion);
// The companions are three small variants of one base, so they live together.
TOVIN_COMPONENT(SignallingScrollCompanion);

void ScrollCompanion::Describe(Schema& schema) {
  schema.Field("itemScrollbar", &ScrollCompanion::itemScrollbar)
      .Field("ScrollContent", &ScrollCompanion::ScrollContent)
      .Field("Row_ID", &ScrollCompanion::Row_ID)
      .Field("TotalNoOFRow", &ScrollCompanion::TotalNoOFRow)
      .Field("isnavHelp", &ScrollCompanion::isnavHelp);
}

ScrollView& ScrollCompanion::View() const {
  return itemScrollbar ? *itemScrollbar : *Self().GetInParents<ScrollView>();
}

Object& ScrollCompanion::Content() const { return ScrollContent ? *ScrollContent : *View().content; }

void ScrollCompanion::OnFrame() {
  // The first companion to see the press clears the selection, so the others in the list find none
  // and return. A press while typing leaves it alone.
  if (!keys::MouseDown() || !Selection::Current() || Selection::IsTyping()) return;
  KeyboardMode::ResetHighlightImageProperties();
  Selection::Clear();
}

void VerticalScrollCompanion::Describe(Schema& schema) {
  ScrollCompanion::Describe(schema);
  schema.Field("isUseExtensionMethod", &VerticalScrollCompanion::isUseExtensionMethod);
}

void VerticalScrollCompanion::OnSelect() {
  if (isnavHelp) {
    if (isUseExtensionMethod) OnScrollToCurrentItem();
    return;
  }
  if (Input::PointerDown()) return;
  // Row 3 of 12 gives 1 - 0.25 = 0.75, and the last row gives 0. Row 1 gives less than 1, so the
  // pinning below has to come after this.
  View().SetVerticalPosition(1 - Row_ID / TotalNoOFRow);
  const int pinnedRows = StackManager::GetPeekScreenName() == "workSheetPopup" ? 1 : kPinnedRows;
  if (Row_ID <= pinnedRows) Content().anchoredPosition = {};
}

void VerticalScrollCompanion::OnScrollToCurrentItem() { UIExtensions::ScrollToCentre(View(), Self()); }

void HorizontalScrollCompanion::Describe(Schema& schema) {
  ScrollCompanion::Describe(schema);
  schema.Field("isFromParentGames", &HorizontalScrollCompanion::isFromParentGames)
      .Field("isShopScreen", &HorizontalScrollCompanion::isShopScreen);
}

void HorizontalScrollCompanion::OnSelect() {
  if (isnavHelp || Input::PointerDown()) return;
  View().SetHorizontalPosition(Row_ID / TotalNoOFRow);
  const bool pinned = Row_ID <= kPinnedRows;
  // The parent games' flag wins over the shop's. In the shop each row gets a fixed offset, -52.5
  // for rows 1 and 2 and 52.5 after them; elsewhere rows from 3 on keep the position set above.
  if (isShopScreen && !isFromParentGames) {
    Content().anchoredPosition = {0, pinned ? -kShopShift : kShopShift};
  } else if (pinned) {
    Content().anchoredPosition = isFromParentGames ? kParentGamesStart : Vec2();
  }
}

void SignallingScrollCompanion::Describe(Schema& schema) {
  // The base's fields are left out, as nothing this companion runs reads them.
  schema.Field("onTriggered", &SignallingScrollCompanion::onTriggered);
}

void SignallingScrollCompanion::OnSelect() {
  if (Input::PointerDown()) return;
  Log("Triggered");
  onTriggered();
}

}  // namespace tovin
