/*
 * Edits text as code points at a caret, so a key press cannot split a UTF-8 sequence, and converts
 * on the way in and out. The caret stays between 0 and the text's length, which keeps insert and
 * erase in range.
 */
#include "engine/ui/line_editor.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace tovin {
namespace {

bool IsControl(char32_t c) { return c < U' ' || (c >= 0x7F && c < 0xA0); }

}  // namespace

void LineEditor::Set(std::string_view text, int limit) {
  text_.clear();
  caret_ = 0;
  Insert(text, limit);
}

void LineEditor::Insert(std::string_view text, int limit) {
  for (const char32_t c : ToCodePoints(text)) {
    if (limit > 0 && text_.size() >= size_t(limit)) return;
    if (!IsControl(c)) text_.insert(caret_++, 1, c);
  }
}

void LineEditor::Press(Key key) {
  if (key == Key::Backspace && caret_ > 0) text_.erase(--caret_, 1);
  // At the end of the text this erases nothing.
  if (key == Key::Delete) text_.erase(caret_, 1);
  if (key == Key::Left && caret_ > 0) --caret_;
  if (key == Key::Right) MoveCaret(caret_ + 1);
  if (key == Key::Home) caret_ = 0;
  if (key == Key::End) caret_ = text_.size();
}

void LineEditor::MoveCaret(size_t position) { caret_ = std::min(position, text_.size()); }

std::string LineEditor::Text() const { return ToUtf8(text_); }

std::string LineEditor::TextBefore(size_t position) const {
  // The position may be at most Length(), as substr throws beyond that.
  return ToUtf8(std::u32string_view(text_).substr(0, position));
}

}  // namespace tovin
