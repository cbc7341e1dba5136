// kills: plays the game and kills it at random moments, a third of them as a picture is being saved, and
// checks after each that the game starts again with every child's progress and every picture whole.
// See docs/playtest.md.
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <new>
#include <vector>

#include "platform/folders.h"
#include "playtest/kills/round.h"
#include "wiring/options.h"

namespace tovin::kills {
namespace {

namespace fs = std::filesystem;

// Every third round of a lane aims at a save.
constexpr uint32_t kSaveEvery = 3;
// A round whose game ends before its kill, as when it saves fewer pictures than the kill waits for, is played
// again with another seed, at most this many times.
constexpr uint32_t kPlaysARound = 5;

struct Tally {
  int kills = 0;
  int duringSaves = 0;
  int cutShort = 0;
  int notKilled = 0;
  int faulty = 0;
};

struct Plan {
  Round base;
  std::vector<std::string> plays;
  uint32_t runs = 300;
  uint32_t jobs = 3;
  uint32_t seed = 1;
  std::string folder;
};

void Report(uint32_t index, const Round& round, const Outcome& outcome, Tally& tally) {
  std::string line = "round " + std::to_string(index) + ", seed " + std::to_string(round.seed) + ": ";
  if (!outcome.killed) {
    ++tally.notKilled;
    line += "the game ended before the kill";
  } else {
    ++tally.kills;
    char at[32];
    std::snprintf(at, sizeof at, "killed at %.2f s", outcome.killedAt);
    line += at;
    if (!outcome.saving.empty()) {
      ++tally.duringSaves;
      tally.cutShort += outcome.cutShort;
      line += (outcome.cutShort ? ", within the save of " : ", just after the save of ") + outcome.saving;
    }
  }
  if (outcome.losses.empty()) line += "; all whole";
  for (const std::string& loss : outcome.losses) line += "\n  " + loss;
  tally.faulty += !outcome.losses.empty();
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// One lane plays every `jobs`-th round on a data folder of its own.
void PlayLane(const Plan& plan, uint32_t lane, Tally& tally) {
  Round round = plan.base;
  round.folder = fs::absolute(fs::path(plan.folder) / ("lane" + std::to_string(lane)));
  fs::create_directories(round.folder);
  for (uint32_t index = lane; index < plan.runs; index += plan.jobs) {
    // Each lane aims at saves and plays every script in turn.
    const uint32_t turn = index / plan.jobs;
    round.duringSave = turn % kSaveEvery == kSaveEvery - 1;
    round.playScript = plan.plays[(turn + lane) % plan.plays.size()];
    round.log = fs::path(plan.folder) / ("round" + std::to_string(index));
    for (uint32_t play = 0; play < kPlaysARound; ++play) {
      round.seed = plan.seed + index + play * plan.runs;
      const Outcome outcome = PlayAndKill(round);
      Report(index, round, outcome, tally);
      if (outcome.killed) break;
    }
  }
}

int Main(CommandLine& line) {
  Plan plan;
  plan.base.playtest = fs::read_symlink("/proc/self/exe").parent_path() / "playtest";
  plan.base.checkScript = fs::path(TOVIN_KILLS) / "check";
  for (const fs::directory_entry& play : fs::directory_iterator(fs::path(TOVIN_KILLS) / "plays"))
    plan.plays.push_back(play.path());
  std::ranges::sort(plan.plays);
  std::string seconds = "2.5";
  line.Add("--runs", plan.runs, "How many kills");
  line.Add("--jobs", plan.jobs, "How many games at once");
  line.Add("--seed", plan.seed, "Seed of the first round; each round after it has the next");
  line.Add("--seconds", seconds, "The latest moment of a kill, in seconds of play");
  line.Add("--folder", plan.folder, "Where the data folders and the logs go; a temporary folder if none");
  if (const std::optional<int> status = line.Parse()) return *status;
  plan.base.seconds = std::stod(seconds);
  plan.jobs = std::max(plan.jobs, 1u);
  const TemporaryFolder temporary;
  if (plan.folder.empty()) plan.folder = temporary.Path();

  auto* tallies = static_cast<Tally*>(
      mmap(nullptr, sizeof(Tally) * plan.jobs, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  std::vector<pid_t> lanes;
  for (uint32_t lane = 0; lane < plan.jobs; ++lane) {
    new (&tallies[lane]) Tally();
    if (const pid_t child = fork(); child != 0) {
      lanes.push_back(child);
      continue;
    }
    try {
      PlayLane(plan, lane, tallies[lane]);
    } catch (const std::exception& error) {
      std::fprintf(stderr, "kills: lane %u stopped: %s\n", lane, error.what());
      _exit(1);
    }
    _exit(0);
  }
  Tally total;
  for (uint32_t lane = 0; lane < plan.jobs; ++lane) {
    int status = 0;
    waitpid(lanes[lane], &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "kills: lane %u did not finish its rounds\n", lane);
      ++total.faulty;
    }
    total.kills += tallies[lane].kills;
    total.duringSaves += tallies[lane].duringSaves;
    total.cutShort += tallies[lane].cutShort;
    total.notKilled += tallies[lane].notKilled;
    total.faulty += tallies[lane].faulty;
  }
  std::printf(
      "%d kills, %d of them as a picture was being saved (%d within the save, the rest just after it); "
      "%d plays ended before their kill and were played again; %d plays found something lost or spoilt\n",
      total.kills, total.duringSaves, total.cutShort, total.notKilled, total.faulty);
  return total.faulty == 0 ? 0 : 1;
}

}  // namespace
}  // namespace tovin::kills

int main(int argc, char** argv) {
  return tovin::CommandLine(argc, argv, "Kills Tovin's Letters at random moments of play.")
      .Run(tovin::kills::Main);
}
