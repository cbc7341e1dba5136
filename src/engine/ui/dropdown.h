#pragma once

#include "engine/ui/selectable.h"

namespace tovin {

class Text;

// Picks one of several texts from a list that opens over everything else.
//   <Dropdown caption="Label" list="Template" onChange="OnChosen"/>
//   <object name="Template" active="false" anchor="fill-bottom" pivot="top" size="0,300">
//     <ScrollView content="Content" viewport="Viewport"/>
//     <object name="Viewport" anchor="fill"><RectMask/>
//       <object name="Content" anchor="fill-top" pivot="top">
//         <object name="Item" anchor="fill-top" size="0,64"><Toggle/> <object name="Item Label"><Text/>...
// The open list is the child "Dropdown List", a copy of `list`, there before the object's other click
// handlers run. Under its "Viewport/Content", child 0 is the inactive item and child n + 1 is option n.
class Dropdown : public Selectable, public ClickHandler, public SubmitHandler {
 public:
  Ref<Text> caption;
  Ref<Object> list;
  // Raised on every change, from code too; on a choice, before the list closes.
  Signal<int> onChange;

  static void Describe(Schema& schema);

  const std::vector<std::string>& Options() const { return options_; }
  // Raises nothing. The value becomes 0 if it no longer fits.
  void SetOptions(std::vector<std::string> options);
  int Value() const { return value_; }
  void SetValue(int value);

  bool IsOpen() const { return open_; }
  // Opening selects the current item. Closing selects the drop-down again, and the list fades out.
  void Open();
  void Close();

  void OnPointerClick(const PointerEvent&) override { Open(); }
  void OnSubmit() override { Open(); }

 private:
  void OnCreate() override { ShowValue(); }
  void OnDeactivate() override;
  void OnFrame() override;
  void ShowValue();
  std::vector<Ref<Selectable>> AddItems(Object& content);

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<Object> shown_;
  bool open_ = false;
};

}  // namespace tovin
