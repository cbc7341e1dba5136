// playtest: plays the game by script and answers each command with a line of JSON. See docs/playtest.md.
#include <fstream>
#include <iostream>

#include "playtest/driver.h"
#include "playtest/script.h"
#include "wiring/options.h"

namespace tovin {
namespace {

int Play(Driver& driver, std::istream& commands) {
  driver.Start();
  Script script(driver);
  for (std::string line; std::getline(commands, line);) {
    const std::string answer = script.Run(line);
    // Flushed after each answer, so that a program feeding commands through a pipe can read it
    // before sending the next.
    if (!answer.empty()) std::cout << answer << std::endl;
  }
  driver.Stop();
  // Taken after the stop, so a fault recorded during it counts as well. Any fault left here fails
  // the run, even if the script passed.
  const std::vector<std::string> unanswered = driver.TakeFaults();
  for (const std::string& fault : unanswered) std::cerr << "playtest: fault: " << fault << '\n';
  return script.Passed() && unanswered.empty() ? 0 : 1;
}

int Main(CommandLine& line) {
  Driver driver;
  PixelSize size;
  std::string scriptFile;
  line.AddGameOptions(driver.options, size);
  line.Add("--seed", driver.options.seed, "Seed of the game's and the monkey's random numbers");
  line.Add("--intro", driver.options.intro, "Begin with the start-up scene");
  line.Add("--returning", driver.options.returning, "Play as one whose first launches are over");
  line.Add("SCRIPT", scriptFile, "File of commands, one a line; standard input if none");
  if (const std::optional<int> status = line.Parse()) return *status;
  // The size is bound to the options above but filled in by parsing, so it can be copied only now.
  driver.options.width = size.width;
  driver.options.height = size.height;

  if (scriptFile.empty() || scriptFile == "-") return Play(driver, std::cin);
  std::ifstream file(scriptFile);
  // Forces a first read, because a directory can be opened and fails only when read. An empty file
  // merely reaches its end here, which is no failure, and plays as a script without commands.
  file.peek();
  if (file.fail()) throw std::runtime_error("Cannot read the script " + scriptFile);
  return Play(driver, file);
}

}  // namespace
}  // namespace tovin

int main(int argc, char** argv) {
  return tovin::CommandLine(argc, argv, "Plays Tovin's Letters by script.").Run(tovin::Main);
}
