#include "playtest/kills/round.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/random.h"
#include "platform/files.h"
#include "playtest/kills/data_folder.h"
#include "playtest/kills/save_watch.h"

namespace tovin::kills {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Long enough for a start on a loaded machine; a restart that takes longer has hung.
constexpr auto kLongestRestart = 180s;
constexpr auto kPollGap = 5ms;
// A kill aimed at a save comes as one of the first pictures of the play is saved.
constexpr int kPicturesAimedAt = 3;

pid_t Spawn(const Round& round, const std::string& script, const std::string& log) {
  const std::string seed = std::to_string(round.seed);
  const pid_t child = fork();
  if (child != 0) return child;
  const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  const char* arguments[] = {round.playtest.c_str(), "--data-dir", round.folder.c_str(),
                             "--returning",          "--seed",     seed.c_str(),
                             script.c_str(),         nullptr};
  execv(arguments[0], const_cast<char* const*>(arguments));
  _exit(127);
}

// The exit status, or nothing if the game is still running when the time is up.
std::optional<int> WaitUntil(pid_t child, Clock::time_point deadline) {
  for (;;) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (Clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(kPollGap);
  }
}

void Kill(pid_t child) {
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The picture whose save began, once the game is killed as the `count`th picture's save of the play begins;
// "" if the game ended first.
std::string KillAtPictureSave(SaveWatch& watch, pid_t child, int count) {
  for (;;) {
    const std::string saving = watch.NextPictureSave(kPollGap);
    if (!saving.empty() && --count == 0) {
      kill(child, SIGKILL);
      return saving;
    }
    if (saving.empty() && WaitUntil(child, Clock::now())) return "";
  }
}

// Kills the game at a moment, or as a picture is being saved. False if it ended first.
bool PlayUntilKilled(const Round& round, RandomStream& random, Outcome& outcome) {
  SaveWatch watch(round.folder);
  const auto start = Clock::now();
  const pid_t child = Spawn(round, round.playScript, round.log + "-play.txt");
  if (round.duringSave) {
    outcome.saving = KillAtPictureSave(watch, child, random.Range(1, kPicturesAimedAt + 1));
    if (outcome.saving.empty()) return false;
  } else {
    const auto seconds = std::chrono::duration<double>(random.Range(0.0f, 1.0f) * round.seconds);
    if (WaitUntil(child, start + std::chrono::duration_cast<Clock::duration>(seconds))) return false;
    kill(child, SIGKILL);
  }
  outcome.killedAt = SecondsSince(start);
  int status = 0;
  waitpid(child, &status, 0);
  if (!outcome.saving.empty()) {
    outcome.cutShort = FileExists(outcome.saving);
    outcome.saving = outcome.saving.substr(round.folder.size() + 1);
    outcome.saving.resize(outcome.saving.size() - std::string_view(".unfinished").size());
  }
  return WIFSIGNALED(status);
}

}  // namespace

Outcome PlayAndKill(const Round& round) {
  RandomStream random(round.seed);
  const FolderState before = Inspect(round.folder);
  Outcome outcome;
  outcome.killed = PlayUntilKilled(round, random, outcome);

  const pid_t restart = Spawn(round, round.checkScript, round.log + "-restart.txt");
  const std::optional<int> status = WaitUntil(restart, Clock::now() + kLongestRestart);
  if (!status) {
    Kill(restart);
    outcome.losses.push_back("the restart did not get home in time");
  } else if (*status != 0) {
    outcome.losses.push_back("the restart failed with status " + std::to_string(*status));
  }
  const std::vector<std::string> losses = Losses(before, Inspect(round.folder));
  outcome.losses.insert(outcome.losses.end(), losses.begin(), losses.end());
  return outcome;
}

}  // namespace tovin::kills
