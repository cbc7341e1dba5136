#pragma once

#include <string>
#include <string_view>

#include "engine/input/key.h"

namespace tovin {

// One line of text with a caret, and what typing does to it.
class LineEditor {
 public:
  // Replaces the text and puts the caret at its end. `limit` counts code points; 0 is no limit.
  void Set(std::string_view text, int limit);
  // Control characters, and whatever is beyond the limit, are left out.
  void Insert(std::string_view text, int limit);
  // Backspace, delete, left, right, home and end; other keys do nothing.
  void Press(Key key);
  void MoveCaret(size_t position);

  std::string Text() const;
  std::string TextBefore(size_t position) const;
  size_t Length() const { return text_.size(); }
  size_t Caret() const { return caret_; }

 private:
  std::u32string text_;
  size_t caret_ = 0;
};

}  // namespace tovin
