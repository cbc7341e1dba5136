/*
 * Fills the hooks of the first-launch help with calls into the home screen and the intro queue,
 * and makes the back key close the letter-case chooser through its own CloseScreen routine.
 */
#include "home/wire_home.h"

#include "app/launch/first_launch.h"
#include "app/navigation/screen_rules.h"
#include "home/greetings/intro_queue.h"
#include "home/popups/letter_case_chooser.h"
#include "home/screen/home_screen.h"

namespace tovin {

void WireHome() {
  FirstLaunch::Hooks& help = FirstLaunch::hooks;
  help.isLanguagePackReady = HomeScreen::IsShowLanguageReadyPopup;
  help.startCharacterIntro = [] { IntroQueue::Instance->StartAnimationFromMainScreen(); };
  help.offerSettingsHand = [] {
    // The hook can be called while no home screen exists; the hand is then simply not offered.
    if (HomeScreen::instance) HomeScreen::instance->EnableSettingButtonHandAnimation();
  };

  ScreenRules::For("SelectLetterCase").back = [](Object& chooser) {
    chooser.Get<LetterCaseChooser>()->Start(&LetterCaseChooser::CloseScreen);
  };
}

}  // namespace tovin
