// How a screen is used from the keyboard. It opts in with one line on its root; see docs/screens.md.
#pragma once

#include "engine/ui/selectable.h"

namespace tovin {

struct ListedControl {
  Ref<Selectable> selectableObject;
  Ref<Object> HighLightParent;  // Where the frame goes; the control itself if none.
  bool IsDropDownChild = false;

  static void Describe(Schema& schema);
};

// Moves the selection and the frame by arrows and tab, and presses by return and space, while its screen is
// on top. Controls are reached by their links or else by position, and need no listing.
class ScreenNavigation : public Component {
 public:
  // Controls whose frame goes on a child, and with `onlyListed` all that may be reached.
  std::vector<ListedControl> lstOfExplicitSelectables;
  bool onlyListed = false;
  // The selection starts on the first of these that is shown, or else on the screen's first control.
  std::vector<Ref<Selectable>> lstOfDefaultSelectables;
  bool IsListLoaded = true;  // Keys are ignored while it is off.
  Ref<Selectable> LastSelected;
  // If anything listens, the press keys raise this and leave the selected control alone.
  Signal<> onPressKey;

  static void Describe(Schema& schema);

  // Selects the control last reached, or the default. Happens by itself 0.6 s after the screen opens and when
  // it comes back to the top. Does nothing outside keyboard mode.
  void SelectFirstSelectable();
  void SelectFirstSelectableAfterDelay(float seconds);
  virtual void DeselectSelectable();
  void HandleHotKeySelect(Side side);
  void InvokeMethod();

 protected:
  // How many neighbours one move may look at.
  virtual int MostSteps() const { return 14; }
  virtual bool CanStopAt(const Selectable& control) const { return control.IsActive(); }
  // Where the selection starts: the control last reached while it is shown, or else the default.
  virtual Ref<Selectable> FirstControl() const;
  Ref<Selectable> DefaultControl() const;
  virtual void OnMouseDown();
  virtual void AfterPress(Object& pressed);
  const ListedControl* EntryOf(const Ref<Selectable>& control) const;

  void OnFirstFrame() override;
  void OnDeactivate() override;

 private:
  void OnFrame() override;
  void HandleKeys();
  void SelectFirstIfOnTop();
  bool IsOnTop() const;
  Ref<Selectable> SelectedControl() const;
  void Choose(Selectable& control);

  bool wasOnTop_ = false;
  bool wasCovered_ = false;
  bool firstSelectionMissed_ = false;
  bool tookOverArrows_ = false;
};

// The home screen's navigator.
class HomeScreenNavigation : public ScreenNavigation {
 public:
  static inline Ref<HomeScreenNavigation> Instance;

  // These three do nothing without a home screen.
  static void MainMenuSelectFirstSelectable();
  // Registers the rows of an open drop-down list, and has them scroll it.
  static void AddDropDownChildIntoSelectable(const std::vector<Ref<Selectable>>& items, Ref<Object> content,
                                             Ref<Object> scrollView);
  static void ClearDropDownChild();

  void DeselectSelectable() override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  int MostSteps() const override { return 7; }
  bool CanStopAt(const Selectable& control) const override { return control.Self().IsActive(); }
  void OnMouseDown() override;
  void AfterPress(Object& pressed) override;
};

}  // namespace tovin
