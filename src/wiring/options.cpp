/*
 * Wraps a CLI11 parser for the programs that share these options. Options are registered first,
 * through AddGameOptions and Add, and are bound to the caller's variables, which Parse then fills;
 * those variables must therefore live until Parse has returned. Run surrounds the program's body
 * and turns an exception into a message and status 1, while a mistake on the command line gives
 * status 2.
 */
#include "wiring/options.h"

#include <CLI/CLI.hpp>

#include "engine/core/strings.h"
#include "platform/files.h"

namespace tovin {
namespace {

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;
constexpr int kMisuseStatus = 2;

}  // namespace

std::optional<PixelSize> ParseSize(std::string_view text) {
  const std::vector<std::string> sides = Split(text, 'x');
  if (sides.size() != 2) return std::nullopt;
  // A side that is not a number counts as 0 and so falls to the range check below.
  const PixelSize size{ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0)};
  const auto [shorter, longer] = std::minmax(size.width, size.height);
  // The limits hold whichever way round the window is: 100x8192 passes, 99x1024 and 8193x640 do
  // not.
  return shorter >= kSmallestSide && longer <= kLargestSide ? std::optional(size) : std::nullopt;
}

struct CommandLine::Parser {
  int argc;
  char** argv;
  CLI::App app;
};

CommandLine::CommandLine(int argc, char** argv, const std::string& description)
    : parser_(new Parser{argc, argv, CLI::App(description, FileNameOf(argv[0]))}) {
  parser_->app.set_version_flag("--version", "Tovin's Letters " TOVIN_VERSION);
}

// Defined here because the unique_ptr can only delete Parser where that type is complete.
CommandLine::~CommandLine() = default;

int CommandLine::Run(int (*body)(CommandLine&)) {
  try {
    return body(*this);
  } catch (const std::exception& error) {
    std::cerr << parser_->app.get_name() << ": " << error.what() << '\n';
    if (showStop_) showStop_(error.what());
    return 1;
  }
}

void CommandLine::ShowStopsIn(void (*show)(const std::string& reason)) { showStop_ = show; }

void CommandLine::AddGameOptions(SessionOptions& session, PixelSize& size) {
  CLI::App& app = parser_->app;
  // CLI11 calls this during Parse. A ValidationError is a ParseError, so a bad size ends up in
  // Parse's handler like any other mistake.
  const auto readSize = [&size](const std::string& text) {
    if (!ParseSize(text))
      throw CLI::ValidationError("--size", '"' + text + "\" is not a size such as 1136x640");
    size = *ParseSize(text);
  };
  app.add_option_function<std::string>("--size", readSize, "Size of the window")->type_name("WxH");
  app.add_option("--data-dir", session.dataFolder, "Keep all saved data in this folder")->type_name("DIR");
  app.add_option("--config", session.settingsFile, "Read this settings file")->type_name("FILE");
  app.add_option("--link", session.link, "Start as if opened by this link")->type_name("URL");
  Add("--keyboard", session.keyboard, "Play with the arrow keys and Return");
  Add("--verbose", session.verbose, "Copy the log to the terminal");
}

void CommandLine::Add(const std::string& name, bool& flag, const std::string& help) {
  parser_->app.add_flag(name, flag, help);
}

void CommandLine::Add(const std::string& name, std::uint32_t& value, const std::string& help) {
  parser_->app.add_option(name, value, help);
}

void CommandLine::Add(const std::string& name, std::string& value, const std::string& help) {
  parser_->app.add_option(name, value, help);
}

void CommandLine::Add(const std::string& name, std::vector<std::string>& values, const std::string& help) {
  parser_->app.add_option(name, values, help);
}

std::optional<int> CommandLine::Parse() {
  try {
    parser_->app.parse(parser_->argc, parser_->argv);
  } catch (const CLI::ParseError& error) {
    // exit prints the help, the version or the error. It gives 0 for the first two, and its
    // various error codes are all folded into one status.
    return parser_->app.exit(error) == 0 ? 0 : kMisuseStatus;
  }
  return std::nullopt;
}

}  // namespace tovin
