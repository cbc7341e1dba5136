/*
 * Checks that GateWatch names a guarded screen spawned directly, and that it names none when the
 * panel is opened through OpenPanel.
 */
#include "wiring/gate_watch.h"

#include "app/navigation/stack_manager.h"
#include "support/grownup_test.h"

namespace tovin {
namespace {

using GateWatchTest = GrownUpTest;

TEST_F(GateWatchTest, NamesAGrownUpScreenThatNoAnswerOpened) {
  Start();
  Until("MainScreen");
  // One watch serves all three screens, so each must be closed and the breach back to empty before
  // the next is spawned.
  GateWatch watch;
  const struct {
    const char *folder, *name;
  } kGuarded[] = {{"UIPrefab", "OurStory_Video"},
                  {"UIScreens", "TranslationFeedback"},
                  {"Prefabs/UIScreens", "Animatedgifs_Popup"}};
  for (const auto& [folder, name] : kGuarded) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(StackManager::SpawnObjectFromResource(folder, name));
    Wait(0.5f);
    EXPECT_EQ(watch.Breach(), name);
    while (Top() != "MainScreen") StackManager::close();  // With the notices that it opened over itself.
    Wait(0.5f);
    EXPECT_EQ(watch.Breach(), "");
  }
}

TEST_F(GateWatchTest, LetsThePanelOpenAfterARightAnswer) {
  Start();
  Until("MainScreen");
  GateWatch watch;
  OpenPanel();
  EXPECT_EQ(watch.Breach(), "");
}

}  // namespace
}  // namespace tovin
