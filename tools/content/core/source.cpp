/*
 * Reads and writes files and forms the errors that point into them. ReadLines loads a file through
 * ReadFile and gives each kept line its Place, which SplitAssignment passes on to SourceError, so
 * that a mistake is shown with its file and line.
 */
#include "content/core/source.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/core/strings.h"

namespace tovin::tool {

namespace fs = std::filesystem;

std::string Place::ToString() const {
  return line > 0 ? fmt::format("{}:{}", file.string(), line) : file.string();
}

SourceError::SourceError(const Place& place, std::string_view message)
    : runtime_error(fmt::format("{}: error: {}", place.ToString(), message)) {}

std::vector<Line> ReadLines(const Path& file) {
  std::vector<Line> lines;
  int number = 0;
  for (const std::string& raw : Split(ReadFile(file), '\n')) {
    // Counted before blank lines and comments are skipped, so the numbers match the file.
    ++number;
    const std::string_view text = Trim(raw);
    if (text.empty() || text.front() == '#') continue;
    // Indentation is taken from the raw line, since trimming has removed it from `text`.
    lines.push_back({{file, number}, std::string(text), raw.front() == ' ' || raw.front() == '\t'});
  }
  return lines;
}

std::pair<std::string, std::string> SplitAssignment(const Line& line) {
  const std::string_view text = line.text;
  const size_t equals = text.find('=');
  // A name is required but a value is not: `a =` gives `a` and an empty string. Only the first
  // sign splits, so `a = b = c` gives `a` and `b = c`.
  if (equals == text.npos || equals == 0) throw SourceError(line.place, "expected 'name = value'");
  return {std::string(Trim(text.substr(0, equals))), std::string(Trim(text.substr(equals + 1)))};
}

std::vector<std::string> SplitWords(std::string_view text, const Place& place) {
  std::vector<std::string> words;
  bool quoted = false;
  bool inWord = false;
  for (const char c : text) {
    if (!quoted && (c == ' ' || c == '\t')) {
      inWord = false;
      continue;
    }
    // The word begins before the quotation mark is examined, so `""` gives an empty word. Quotes
    // may also open inside a word: `a"b c"d` gives `ab cd`.
    if (!inWord) words.emplace_back();
    inWord = true;
    if (c == '"') {
      quoted = !quoted;
    } else {
      words.back() += c;
    }
  }
  if (quoted) throw SourceError(place, "a quotation mark is never closed");
  return words;
}

std::string ReadFile(const Path& file) {
  // Opened at the end, so that tellg gives the size.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) throw SourceError({file}, "cannot be read");
  std::string bytes(static_cast<size_t>(in.tellg()), '\0');
  if (!in.seekg(0).read(bytes.data(), std::ssize(bytes))) throw SourceError({file}, "cannot be read");
  return bytes;
}

void WriteFile(const Path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  // The draft lies in the same folder because a rename replaces a file in one step only within a
  // file system. The thread's id keeps concurrent writers apart, and the leading dot makes
  // FilesBelow pass over a draft left behind.
  const Path draft = file.parent_path() / fmt::format(".draft-{}", gettid());
  std::ofstream out(draft, std::ios::binary);
  out.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the last bytes, so a full disk may show only now; the check has to come after
  // it.
  out.close();
  if (!out) {
    fs::remove(draft);
    throw SourceError({file}, "cannot be written");
  }
  fs::rename(draft, file);
}

std::vector<Path> FilesBelow(const Path& folder) {
  std::vector<Path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (entry.is_regular_file() && !name.starts_with('.') && !name.ends_with('~')) files.push_back(entry);
  }
  // Directories are listed in no particular order, so sorting by the path's characters makes the
  // result repeatable.
  std::ranges::sort(files, {}, [](const Path& file) -> const std::string& { return file.native(); });
  return files;
}

}  // namespace tovin::tool
