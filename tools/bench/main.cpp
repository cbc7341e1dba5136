// bench: measures named scenes of the real game. See docs/playtest.md.
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/bench.h"
#include "engine/core/strings.h"
#include "wiring/options.h"

namespace tovin {
namespace {

bool Measure(const std::string& name, const DriverOptions& options) {
  Bench bench(name);
  bench.options = options;
  std::vector<std::string> problems;
  try {
    Bench::Scenes().at(name)(bench);
  } catch (const std::exception& error) {
    problems.push_back(error.what());
  }
  for (const std::string& fault : bench.TakeFaults()) problems.push_back(fault);
  for (const std::string& problem : problems) fmt::print("{:<18}FAILED: {}\n", name, problem);
  return problems.empty();
}

// In a process of its own, so that its memory and its cold caches owe nothing to the scene before.
bool MeasureApart(const std::string& name, const DriverOptions& options) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) std::exit(Measure(name, options) ? 0 : 1);
  int status = -1;
  if (child > 0) waitpid(child, &status, 0);
  if (!WIFEXITED(status)) fmt::print("{:<18}FAILED: it did not run to its end\n", name);
  return status == 0;
}

int Main(CommandLine& line) {
  std::vector<std::string> all;
  for (const auto& [name, scene] : Bench::Scenes()) all.push_back(name);
  DriverOptions options;
  PixelSize size;
  std::vector<std::string> names;
  line.AddGameOptions(options, size);
  line.Add("SCENE", names, "Any of " + Join(all, ", ") + "; all of them if none");
  if (const std::optional<int> status = line.Parse()) return *status;
  for (const std::string& name : names) {
    if (!Bench::Scenes().contains(name)) throw std::runtime_error("There is no scene \"" + name + '"');
  }
  options.width = size.width;
  options.height = size.height;
  options.locale = "en_US";
  // Frames are timed as a player's, which make pictures ahead only in the time they leave.
  options.makeAheadInSpareTime = true;

  Bench::PrintHeading();
  bool passed = true;
  for (const std::string& name : names.empty() ? all : names) passed &= MeasureApart(name, options);
  return passed ? 0 : 1;
}

}  // namespace
}  // namespace tovin

int main(int argc, char** argv) {
  return tovin::CommandLine(argc, argv, "Measures scenes of Tovin's Letters.").Run(tovin::Main);
}
