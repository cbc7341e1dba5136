#include "home/wire_home.h"

#include "app/navigation/screen_rules.h"
#include "home/popups/case_chooser.h"

namespace tovin {

void WireHome() {
  ScreenRules::For("SelectLetterCase").back = [](Object& chooser) { chooser.Get<SelectCaseMode>()->Start(&SelectCaseMode::CloseScreen); };
}

}  // namespace tovin
