/*
 * Takes screens off the stack by popping from the top until the given one is gone.
 */
#include "grownup/stacking.h"

#include "app/navigation/stack_manager.h"

namespace tovin {

void RemoveWithAllAbove(Object& screen) {
  // Held by Ref because popping may destroy the screen; the loop tests this before using the
  // reference again.
  const Ref<Object> leaving = screen;
  while (leaving && StackManager::Holds(screen)) StackManager::PopAndDestroy();
  Destroy(leaving);
}

void GiveWayToHomeScreen(Object& screen) {
  RemoveWithAllAbove(screen);
  StackManager::ReturnToMainScreen();
}

Ref<Object> StackedHomeScreen() {
  for (const Ref<Object>& screen : StackManager::popupStack) {
    if (screen && screen->name == "MainScreen") return screen;
  }
  return nullptr;
}

}  // namespace tovin
