// The one selected object, which gets the keyboard. Pressing a control selects it; pressing anything else
// clears the selection before the press is delivered.
#pragma once

#include "engine/scene/object.h"

namespace tovin {

struct Keystroke;

enum class Side { Left, Right, Up, Down };

class SelectHandler {
 public:
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
};

// Submitting is the keyboard's click.
class SubmitHandler {
 public:
  virtual void OnSubmit() = 0;
};

// An arrow key went down while navigation is on.
class MoveHandler {
 public:
  virtual void OnMove(Side side) = 0;
};

class TypingHandler {
 public:
  // While true, the keys come here and do not navigate.
  virtual bool IsEditing() const = 0;
  virtual void OnKeystroke(const Keystroke& stroke) = 0;
};

class Selection {
 public:
  static Ref<Object> Current();
  // Deselects the old object, then selects the new. Selecting the selected object does nothing.
  static void Select(Ref<Object> object);
  static void Clear() { Select(nullptr); }
  // These deliver an event to every active handler on the object, its control first, and change no selection.
  static void Submit(const Ref<Object>& object);
  static void SendDeselect(const Ref<Object>& object);

  // While on, the arrow keys move the selection and return, enter and space submit it. Off at the start.
  static void SetNavigation(bool enabled);
  static bool Navigation();
  // A text field is taking the keys.
  static bool IsTyping();

  static void RouteKeys();
};

}  // namespace tovin
