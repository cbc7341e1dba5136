#include "home/wire_home.h"

#include "app/launch/first_launch.h"
#include "app/navigation/screen_rules.h"
#include "home/greetings/intro_queue.h"
#include "home/popups/case_chooser.h"
#include "home/screen/main_screen.h"

namespace tovin {

void WireHome() {
  FirstLaunch::Hooks& help = FirstLaunch::hooks;
  help.isLanguagePackReady = Mainscreen::IsShowLanguageReadyPopup;
  help.startCharacterIntro = [] { CharacterIntroController::Instance->StartAnimationFromMainScreen(); };
  help.offerSettingsHand = [] {
    if (Mainscreen::instance) Mainscreen::instance->EnableSettingButtonHandAnimation();
  };

  ScreenRules::For("SelectLetterCase").back = [](Object& chooser) {
    chooser.Get<SelectCaseMode>()->Start(&SelectCaseMode::CloseScreen);
  };
}

}  // namespace tovin
