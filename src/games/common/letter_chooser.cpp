/*
 * Spawns the letter chooser's screen and hands it the tracing design, doing nothing more if no
 * chooser comes back.
 */
#include "games/common/letter_chooser.h"

#include "app/navigation/stack_manager.h"

namespace tovin {

void LetterChooser::Open(TracingDesignType design) {
  const Ref<Object> chooser = StackManager::SpawnObjectFromResource("UIPrefab", kScreenName);
  if (LetterChooser* offered = chooser ? chooser->Pointer<LetterChooser>() : nullptr) offered->Offer(design);
}

}  // namespace tovin
