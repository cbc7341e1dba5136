/*
 * Puts the shared popup beside the given screen, under the same parent, through StackManager.
 */
#include "parents/no_connection.h"

#include "app/navigation/stack_manager.h"
#include "engine/scene/templates.h"

namespace tovin {

void ShowNoConnectionOver(Object& screen) {
  StackManager::SpawnScreen(Template("UIPrefab/NoInternetConnectionErrorPopup"), *screen.Parent());
}

}  // namespace tovin
