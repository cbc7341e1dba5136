#include "tracing/wire_tracing.h"

#include "app/navigation/screen_rules.h"
#include "home/flow/game_table.h"
#include "tracing/chooser/letter_select.h"

namespace tovin {

void WireTracing() { ScreenRules::For("LetterSelection").back = On(&LetterSelect::CloseScreen); }

}  // namespace tovin
