// The arrow keys of the recognise-letters game: they frame only letters that are wholly on the screen, so the
// child never presses one that is still coming in or half gone.
#pragma once

#include "app/keyboard/screen_navigation.h"

namespace tovin {

class FlyingLetterKeys : public ScreenNavigation {
 protected:
  bool CanStopAt(const Selectable& control) const override;
  // The letter the screen would frame first, or else the whole one nearest to it.
  Ref<Selectable> FirstControl() const override;
};

}  // namespace tovin
