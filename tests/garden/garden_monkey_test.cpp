// Toddlers let loose in the garden, each come in from the home screen: they put the characters on toys, and
// whatever they do, once both characters are at rest again every toy is free, input is allowed and the way
// back is shown.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <set>

#include "engine/core/clock.h"
#include "garden/characters/pella_drag_control.h"
#include "garden/characters/tovin_drag_control.h"
#include "garden/core/garden_state_info.h"
#include "garden_test.h"
#include "platform/preferences.h"
#include "playtest/monkey.h"

namespace tovin {
namespace {

// Longer than any toy takes to be put back after its rider has gone: the scooter takes no one until its
// ride time is over, however soon the rider was taken off.
constexpr float kRestSeconds = 10;
constexpr float kLongestRoutine = 60;
// A character let go lands, or slides onto its floor, well within this.
constexpr float kLongestFall = 8;
constexpr float kLongestLock = 5;
// The child is looked at between spans, and a child who has left the garden is let go.
constexpr float kSpanMinutes = 0.25f;

bool OnAToy(Status status) { return status >= Status::SkateRampActivity; }
// Each toy by the status it gives its rider, from the first.
constexpr const char* kToys[] = {"SkateRamp", "Car",    "BallonStand", "Piano", "WoobleToy",  "BathTub",
                                 "FootBall",  "Carpet", "Bench",       "Table", "Trampoline", "Horse",
                                 "Plane",     "Swing",  "Slide",       "Egg",   "BouncyBall", "Scooter"};
bool Carried(Status status) {
  return status == Status::FaceDragActivity || status == Status::TummyDragActivity;
}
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
      // A fresh data folder makes each seed a run that can be played again alone; every other one is a
      // child who has been in the garden before and has seen the hand's hint.
      Stop();
      options.dataFolder.clear();
      options.seed = seed;
      options.beforeStart = [seed] { kHandHintDone.Set(seed % 2); };
      OpenGarden();
      Monkey monkey(*this, seed);
      const double end = Time() + minutes * 60;
      std::optional<Watcher> watcher;
      const auto observe = [&] { watcher->Observe(*this); };
      do {
        // The child watches the two come in and greet each other.
        Until([] { return Characters().size() == 2 && std::ranges::all_of(Characters(), CanBeTaken); });
        watcher.emplace(outcome);
        while (Time() < end && Top() == kGarden) EXPECT_NO_THROW(monkey.Play(kSpanMinutes, observe));
      } while (Time() < end && BackIntoTheGarden());
      // Left to itself at the end, the garden comes to rest.
      OnEachFrame(observe);
      EXPECT_NO_THROW(Until([&] { return Top() != kGarden || watcher->restChecked; }, kLongestRoutine));
      OnEachFrame({});
      if (Top() == kGarden) {
        EXPECT_NO_THROW(UntilInputAllowed(kLongestLock));
      }
      for (const std::string& fault : TakeFaults()) ADD_FAILURE() << "Fault: " << fault;
    }
    return outcome;
  }

  // Counts the characters' toys, and checks the garden whenever both have been at rest for a while. The
  // child's own taps lock input for a moment (a pencil, the flower pot), but never for long. Neither
  // character stays on a toy for good, nor hangs in the air in its carried pose once the finger has gone.
  struct Watcher {
    struct Spell {
      Status status = Status::Intro;
      double since = 0;
      double held = 0;  // Last seen in a hand, or in no carried pose.
      bool reported = false;
    };
    Outcome& outcome;
    std::map<const ICharacter*, Spell> spells;
    double restSince = 0, freeSince = 0;
    bool restChecked = false, lockReported = false;

    void Observe(GardenMonkey& game) {
      const std::vector<const ICharacter*> both =
          game.Top() == kGarden ? Characters() : std::vector<const ICharacter*>();
      const double now = game.Time();
      if (!both.empty()) outcome.gardenMinutes += 1 / (60.0 * Clock::kStepsPerSecond);
      bool rest = both.size() == 2;
      for (const ICharacter* character : both) {
        const Status status = character->CurrentStatus();
        Spell& spell = spells[character];
        if (spell.status != status) {
          if (OnAToy(status)) ++outcome.visits[status];
          spell = {status, now, now};
        }
        // Carried by no one: in flight, or sliding onto its floor.
        const bool hanging = Carried(status) && !character->IsCharacterDragging();
        if (!hanging) spell.held = now;
        const double longest = hanging ? kLongestFall : OnAToy(status) ? kLongestRoutine : 0;
        if (longest > 0 && !spell.reported && now - std::max(spell.since, spell.held) > longest) {
          spell.reported = true;
          ADD_FAILURE() << NameOf(*character)
                        << (hanging ? " hangs, carried by no one," : " stays on the toy") << " in status "
                        << static_cast<int>(status) << " since " << std::max(spell.since, spell.held) << " s";
        }
        rest = rest && AtRest(status);
      }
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

  // A child who has gone back to the rooms is taken into the garden again, if the way is open.
  bool BackIntoTheGarden() {
    if (Top() != RoomsScreen::kScreenName) return false;
    try {
      TapWhenReady("btnGarden");
      Until(kGarden);
      return true;
    } catch (const DriverError&) {
      return false;
    }
  }

  static std::string NameOf(const ICharacter& character) {
    return character.characterName() == CharacterName::Tovin ? "the lion" : "the rabbit";
  }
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

  // Both characters stand in the garden, the toys are free and the way back is shown.
  void ExpectTheGardenFree() {
    EXPECT_EQ(BusyToys(), std::vector<std::string>()) << "at " << Time() << " s";
    EXPECT_TRUE(IsTappable("BackButton")) << "at " << Time() << " s";
    const Rect garden = RectOf(*Garden().Self().FindBelow("Content"));
    for (const ICharacter* character : Characters()) {
      const Vec2 at = RectOf(*character->CharacterTransform()).Centre();
      EXPECT_TRUE(at.x > garden.min.x && at.x < garden.Max().x && at.y > 0 && at.y < WindowSize().y)
          << NameOf(*character) << " is at " << at.x << ", " << at.y << " at " << Time() << " s";
    }
  }
};

TEST_F(GardenMonkey, PutTheCharactersOnSeveralToysAndEveryToyIsFreedAgain) {
  const Outcome outcome = PlaySeeds(1, 8, 1);
  EXPECT_GE(outcome.visits.size(), 6u);
  EXPECT_GT(outcome.restsChecked, 8);
}

// A long soak, run by hand: TOVIN_SOAK="SEEDS MINUTES WIDTHxHEIGHT FIRST_SEED", e.g. "30 2 2340x1080 1".
TEST_F(GardenMonkey, DISABLED_Soak) {
  int seeds = 30, first = 1;
  float minutes = 2;
  if (const char* soak = std::getenv("TOVIN_SOAK")) {
    std::sscanf(soak, "%d %f %dx%d %d", &seeds, &minutes, &options.width, &options.height, &first);
  }
  const Outcome outcome = PlaySeeds(first, seeds, minutes);
  std::cout << "visits of each toy:";
  for (const auto& [status, visits] : outcome.visits) {
    std::cout << ' ' << kToys[static_cast<int>(status) - static_cast<int>(Status::SkateRampActivity)] << ' '
              << visits;
  }
  std::cout << "; rests checked: " << outcome.restsChecked
            << "; minutes in the garden: " << outcome.gardenMinutes << '\n';
}

}  // namespace
}  // namespace tovin
