/*
 * Takes a child's credits as a list of strings and compares two such lists place by place, so that
 * one full win shows which places change and a win left early can be held to the same.
 */
#include "support/earned.h"

#include <gtest/gtest.h>

#include "playtest/driver.h"
#include "profiles/records/child_records.h"
#include "rewards/certificates/certificates_manager.h"

namespace tovin {

Earned Earned::Now() {
  Earned earned;
  for (int id = 1; id <= CertificatesManager::kCount; ++id)
    earned.credits.push_back(CertificatesManager::getCertificateCompleteCount(id));
  // Comes after the certificates, whose ids start at 1: place 0 is certificate 1, and this is
  // place kCount.
  earned.credits.push_back(std::to_string(ChildRecords::Activities().size()));
  return earned;
}

std::vector<size_t> Earned::ChangedFrom(const Earned& before) const {
  std::vector<size_t> changed;
  for (size_t place = 0; place < credits.size() && place < before.credits.size(); ++place) {
    if (credits[place] != before.credits[place]) changed.push_back(place);
  }
  return changed;
}

void ExpectCountedAsJudged(Driver& game, const WinAndLeave& steps) {
  Earned before = Earned::Now();
  steps.win();
  steps.untilNext();
  const std::vector<size_t> whole = Earned::Now().ChangedFrom(before);
  ASSERT_FALSE(whole.empty()) << "a win earns something";

  steps.next();
  // Taken afresh, so that whatever the first win added late is not credited to the second.
  before = Earned::Now();
  steps.win();
  game.Wait(Earned::kJudged);
  const Earned judged = Earned::Now();
  EXPECT_EQ(judged.ChangedFrom(before), whole) << "all of it counted as the win is judged";
  steps.leave();
  game.Wait(Earned::kCelebrationOver);
  EXPECT_EQ(Earned::Now().credits, judged.credits) << "kept, and counted once";
  EXPECT_EQ(game.Stack().size(), 1u) << "only the home screen, or the chooser the game came from";
}

}  // namespace tovin
