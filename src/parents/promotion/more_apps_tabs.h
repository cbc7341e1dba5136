#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

// Tabs over pages of the maker's apps and other things, with a badge on the kids' and parents' tabs until
// each has been seen. Tab k opens page k; a tab whose page is not offered is hidden.
class MoreAppsTabs : public Component {
 public:
  static void Describe(Schema& schema);

  void OnTabBtnClick(Ref<Object> tab);
  // Opens the tab's page; an unseen badge on it fades after `badgeWait`.
  void ManageButtons(Ref<Object> tab, float badgeWait = 0);

 private:
  void OnActivate() override;
  void ManageBadge_Ontabs();
  Routine FadeBadge(Ref<Object> badge, DeviceValue<int> seen, float wait);

  std::vector<Ref<Object>> tabs_, pages_;
  Ref<Object> CurrentSelectedTAB, CurrentSelectedContent, FadeKids_Badge, FadeParents_Badge;
};

}  // namespace tovin
