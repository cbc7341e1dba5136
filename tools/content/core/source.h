// Source files and the errors found in them.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tovin::tool {

using Path = std::filesystem::path;

// Where something was written. Line 0 stands for the whole file.
struct Place {
  Path file;
  int line = 0;

  std::string ToString() const;
};

// A mistake in the sources. It stops the build, and reads as a compiler's error does.
class SourceError : public std::runtime_error {
 public:
  SourceError(const Place& place, std::string_view message);
};

// A line of a text source, trimmed.
struct Line {
  Place place;
  std::string text;
  bool indented = false;
};

// Leaves out blank lines and those that begin with '#'.
std::vector<Line> ReadLines(const Path& file);
// The two trimmed sides of `name = value`.
std::pair<std::string, std::string> SplitAssignment(const Line& line);
// Splits at white space; "double quotes" keep words together.
std::vector<std::string> SplitWords(std::string_view text, const Place& place);

std::string ReadFile(const Path& file);
// Makes the folder if need be. A reader sees the old file or the new one, never half of it.
void WriteFile(const Path& file, std::string_view bytes);
// Every file below a folder that may not exist, sorted, less hidden files and editors' backups.
std::vector<Path> FilesBelow(const Path& folder);

}  // namespace tovin::tool
