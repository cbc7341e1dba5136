// Upkeep of language material that arrives from translators and studios. See docs/localisation.md.
#include <CLI/CLI.hpp>

#include "engine/assets/library.h"
#include "engine/core/log.h"
#include "languages/media_files.h"
#include "languages/text_files.h"
#include "localisation/language_data.h"

namespace tovin::tool {
namespace {

// The parser writes into `folder` when it runs, so the string must live until then.
void AddFolder(CLI::App& command, const char* name, std::string& folder, const char* help) {
  command.add_option(name, folder, help)->required()->check(CLI::ExistingDirectory);
}

// Parses the command line and runs the one tool it names. The structs come before the parser
// because its options are bound to their fields, whose initial values serve as defaults.
int Run(int argc, char** argv) {
  AudioRenaming clips{.dataFolder = std::filesystem::temp_directory_path()};
  ConvertToBytes pictures;
  FindMissingTags missing;
  RemoveExtraTags extra;
  std::string resources = ShippedFolder() + "/resources";

  CLI::App app("Upkeep of the languages' recordings, pictures and texts");
  // Set before any option or subcommand is added, since these inherit the settings when they are
  // made. Falling through lets --resources also stand after the subcommand's name.
  app.require_subcommand(1)->fallthrough()->option_defaults()->always_capture_default();
  app.add_option("--resources", resources, "Holds data/Locale.xml and data/Locales");

  CLI::App& renaming = *app.add_subcommand("lower-case-clips", "Give every .wav a lower-case name");
  AddFolder(renaming, "project", clips.projectFolder, "The delivery");
  renaming.add_option("--sounds", clips.soundpath, "Its languages' folders, below it");
  renaming.add_option("--data", clips.dataFolder, "Where clips wait on their way");

  CLI::App& converting = *app.add_subcommand("pictures-to-bytes", "Rename .png pictures to .bytes");
  AddFolder(converting, "project", pictures.projectFolder, "The delivery");
  converting.add_option("--sounds", pictures.soundpath, "Its languages' folders, below it");

  CLI::App& completing = *app.add_subcommand("add-missing-texts", "Complete text files from working copies");
  AddFolder(completing, "project", missing.projectFolder, "The delivery");
  AddFolder(completing, "copies", missing.stringCopyDataPath, "The working copies, strings-<CODE>.xml");
  completing.add_option("--texts", missing.resourcepath, "Where the completed files go, below the delivery");
  completing.add_option("--reference", missing.LatinBaseLang, "The language that has every id");

  CLI::App& reporting = *app.add_subcommand("extra-texts", "List the ids that the reference language lacks");
  reporting.add_option("--reference", extra.LatinBaseLang, "The language that has every id");
  // On a bad command line, or a call for help, this returns from Run with the parser's exit code,
  // before any file is touched.
  CLI11_PARSE(app, argc, argv);

  // Opened after parsing, so that --resources counts, and handed over before the tools run, since
  // they read the languages from it. It lives until they are done.
  const FolderLibrary library(resources);
  UseLanguageData(library);
  if (renaming) {
    // The first call parks the clips under lower-case names and the second brings them home, so
    // the order matters.
    clips.moveToStreamingAudios();
    clips.moveToBundlesAudios();
  }
  if (converting) pictures.toBytes();
  if (completing) missing.FindTags();
  if (reporting) extra.FindTags();
  return 0;
}

}  // namespace
}  // namespace tovin::tool

int main(int argc, char** argv) {
  // The tools report their progress through the log, so every level goes to standard output. Only
  // the failure that ends a run goes to standard error.
  tovin::SetLogSink([](tovin::LogLevel, std::string_view line) { fmt::print("{}\n", line); });
  try {
    return tovin::tool::Run(argc, argv);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
}
