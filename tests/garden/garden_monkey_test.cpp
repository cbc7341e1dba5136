// Toddlers let loose in the garden, each come in from the home screen: they put the characters on toys, and
// whatever they do, once both characters are at rest again every toy is free, input is allowed and the way
// back is shown.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>

#include "garden/characters/pella_drag_control.h"
#include "garden/characters/tovin_drag_control.h"
#include "garden/core/garden_state_info.h"
#include "garden_test.h"
#include "playtest/monkey.h"

namespace tovin {
namespace {

// Longer than any toy takes to be put back after its rider has gone.
constexpr float kRestSeconds = 4;
constexpr float kLongestRoutine = 60;
constexpr float kLongestLock = 5;
// The child is looked at between spans, and a child who has left the garden is let go.
constexpr float kSpanMinutes = 0.25f;

bool OnAToy(Status status) { return status >= Status::SkateRampActivity; }
bool AtRest(Status status) {
  return status == Status::Idle ||
         (status >= Status::IdleWalkingLeft && status <= Status::HappyIdleWalkingLeft);
}

class GardenMonkey : public GardenTest {
 protected:
  struct Outcome {
    std::map<Status, int> visits;  // Of each toy, counted as a character gets on it.
    int restsChecked = 0;
    double gardenMinutes = 0;
  };

  // Each seed on a game of its own, from the home screen into the garden, for as long as the child stays.
  Outcome PlaySeeds(std::uint32_t first, int seeds, float minutes) {
    Outcome outcome;
    for (std::uint32_t seed = first; seed < first + seeds; ++seed) {
      SCOPED_TRACE("seed " + std::to_string(seed));
      Stop();
      options.seed = seed;
      OpenGarden();
      // The child watches the two come in and greet each other.
      Until([] { return Characters().size() == 2 && std::ranges::all_of(Characters(), CanBeTaken); });
      Watcher watcher(outcome);
      const auto observe = [&] { watcher.Observe(*this); };
      Monkey monkey(*this, seed);
      const double end = Time() + minutes * 60;
      const double start = Time();
      while (Time() < end && Top() == kGarden) EXPECT_NO_THROW(monkey.Play(kSpanMinutes, observe));
      outcome.gardenMinutes += (Time() - start) / 60;
      // Left to itself at the end, the garden comes to rest.
      OnEachFrame(observe);
      EXPECT_NO_THROW(Until([&] { return Top() != kGarden || watcher.restChecked; }, kLongestRoutine));
      OnEachFrame({});
      if (Top() == kGarden) {
        EXPECT_NO_THROW(UntilInputAllowed(kLongestLock));
      }
      for (const std::string& fault : TakeFaults()) ADD_FAILURE() << "Fault: " << fault;
    }
    return outcome;
  }

  // Counts the characters' toys, and checks the garden whenever both have been at rest for a while. The
  // child's own taps lock input for a moment (a pencil, the flower pot), but never for long.
  struct Watcher {
    Outcome& outcome;
    std::map<const ICharacter*, Status> last;
    double restSince = 0, freeSince = 0;
    bool restChecked = false, lockReported = false;

    void Observe(GardenMonkey& game) {
      const std::vector<const ICharacter*> both =
          game.Top() == kGarden ? Characters() : std::vector<const ICharacter*>();
      bool rest = both.size() == 2;
      for (const ICharacter* character : both) {
        const Status status = character->CurrentStatus();
        if (OnAToy(status) && last[character] != status) ++outcome.visits[status];
        last[character] = status;
        rest = rest && AtRest(status);
      }
      const double now = game.Time();
      if (!rest) {
        restSince = freeSince = now;
        restChecked = false;
        return;
      }
      if (game.InputAllowed()) freeSince = now;
      if (!restChecked && now - restSince > kRestSeconds) {
        restChecked = true;
        ++outcome.restsChecked;
        game.ExpectTheGardenFree();
      }
      if (!lockReported && now - freeSince > kLongestLock) {
        lockReported = true;
        ADD_FAILURE() << "input locked since " << freeSince << " s with both at rest";
      }
    }
  };

  static bool CanBeTaken(const ICharacter* character) {
    return character->CurrentStatus() != Status::Intro && character->IsCharacterCanDrag();
  }
  static std::vector<const ICharacter*> Characters() {
    if (!TovinDragControl::Instance || !PellaDragControl::Instance) return {};
    return {TovinDragControl::Instance.Get(), PellaDragControl::Instance.Get()};
  }

  // Every activity in the garden that is not one of a character's own: the toys.
  static std::vector<std::string> BusyToys() {
    std::vector<std::string> busy;
    for (const Ref<GardenStateInfo>& toy : Garden().Self().GetAllInChildren<GardenStateInfo>()) {
      const bool own = std::ranges::any_of(Characters(), [&](const ICharacter* character) {
        return toy->Self().IsInside(*character->CharacterTransform());
      });
      if (!own && !toy->IsactivityFree()) busy.push_back(toy->Self().name);
    }
    return busy;
  }

  void ExpectTheGardenFree() {
    EXPECT_EQ(BusyToys(), std::vector<std::string>()) << "at " << Time() << " s";
    EXPECT_TRUE(IsTappable("BackButton")) << "at " << Time() << " s";
  }
};

TEST_F(GardenMonkey, PutTheCharactersOnSeveralToysAndEveryToyIsFreedAgain) {
  const Outcome outcome = PlaySeeds(1, 4, 1);
  EXPECT_GE(outcome.visits.size(), 3u);
  EXPECT_GT(outcome.restsChecked, 4);
}

// A long soak, run by hand: TOVIN_SOAK="SEEDS MINUTES WIDTHxHEIGHT FIRST_SEED", e.g. "30 2 2340x1080 1".
TEST_F(GardenMonkey, DISABLED_Soak) {
  int seeds = 30, first = 1;
  float minutes = 2;
  if (const char* soak = std::getenv("TOVIN_SOAK")) {
    std::sscanf(soak, "%d %f %dx%d %d", &seeds, &minutes, &options.width, &options.height, &first);
  }
  const Outcome outcome = PlaySeeds(first, seeds, minutes);
  std::cout << "toys reached:";
  for (const auto& [status, visits] : outcome.visits)
    std::cout << ' ' << static_cast<int>(status) << 'x' << visits;
  std::cout << "; rests checked: " << outcome.restsChecked
            << "; minutes in the garden: " << outcome.gardenMinutes << '\n';
}

}  // namespace
}  // namespace tovin
