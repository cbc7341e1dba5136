#pragma once

#include "engine/ui/scroll/scroll_view.h"

namespace tovin {

// A scroll view for use inside another: a drag across its own direction goes to its ancestors.
class ScrollHandler : public ScrollView {
 public:
  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  bool routeToParent = false;
};

}  // namespace tovin
