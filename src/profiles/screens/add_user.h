#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

class NameForm;
class ScrollView;

// The grown-up's list of children, newest on top, with the popup that adds one.
class AddUser : public Component {
 public:
  static constexpr const char* kFolder = "UIPrefab/MultiUser";
  static constexpr DeviceValue<int> kHasNamedChild{
      "IsFirstTimeUserAdd", 0, "1 once a child has been given a name; other screens then show it."};
  // Its key alone, for the screens that still read it so.
  static constexpr std::string_view kHasNamedChildKey = kHasNamedChild.key;

  static inline Ref<AddUser> Instance;
  // A grown-up popup is opening, so no other may. The settings screen shares this guard.
  static inline bool& isOpenScreen = PerRun(false);
  // The list has opened, or gained or lost a child: the home screen shows or hides its switcher.
  static inline Event<>& OnProfilesChanged = PerRun<Event<>>();
  // A child was added a moment ago: her new row shows her as she is, not as one switched to.
  static bool ChildJustAdded() { return childJustAdded; }

  static void Describe(Schema& schema);

  // The add button gives way while a row's popup is open.
  Ref<Object> OpenRowPopup(const char* name);
  void DoAddbtnVisible();
  void RemoveRow(Object& row);

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

  static inline bool& childJustAdded = PerRun(false);

  void OnAddUserBtnPressed();
  void CreateUserProfile();
  void OnCloseUserAddPopup();
  void OnShareBtn(Ref<Object> button);
  void OnBackBtnPressed();
  void DestroyHelp() { HintImage->SetActive(false); }

  void AddRow(const std::string& name);
  void OnRowsChanged();
  void SetScrollPosition();
  void AddSelectableInListForNavigation();
  void HideAddPopup();

  Ref<Object> Addbtn;
  Ref<Object> btnClose;
  Ref<Object> btnShare;
  Ref<Object> HintImage;
  Ref<Object> maxchildText;
  Ref<ScrollView> list_;
  Ref<Object> Container;
  Ref<NameForm> AddUserContain;
};

}  // namespace tovin
