#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/session.h"

namespace tovin {

struct PixelSize {
  int width = 1136;
  int height = 640;
};

// Reads "1024x768". Nothing if it is malformed or no window could be that size.
std::optional<PixelSize> ParseSize(std::string_view text);

// The options of the game and of the tools that play it.
class CommandLine {
 public:
  CommandLine(int argc, char** argv, const std::string& description);
  ~CommandLine();

  // Calls `body`. If that throws, prints the message, shows it where ShowStopsIn says, and gives a failing
  // status.
  int Run(int (*body)(CommandLine&));
  // Where the message of a failure is shown besides the terminal. Nowhere else by default.
  void ShowStopsIn(void (*show)(const std::string& reason));

  // --size, --data-dir, --config, --keyboard, --link and --verbose.
  void AddGameOptions(SessionOptions& session, PixelSize& size);
  // A name without dashes is positional.
  void Add(const std::string& name, bool& flag, const std::string& help);
  void Add(const std::string& name, std::uint32_t& value, const std::string& help);
  void Add(const std::string& name, std::string& value, const std::string& help);
  void Add(const std::string& name, std::vector<std::string>& values, const std::string& help);
  // Gives an exit status if the program should end: after --help, --version or a mistake.
  std::optional<int> Parse();

 private:
  struct Parser;
  std::unique_ptr<Parser> parser_;
  void (*showStop_)(const std::string& reason) = nullptr;
};

}  // namespace tovin
