/*
 * Runs child processes with their output captured through a pipe, and keeps temporary files in a
 * folder of their own. RunProgram starts the child, reads until no writer is left, and only then
 * collects its exit status. Scratch creates its folder when constructed, hands out numbered paths
 * and deletes everything when destroyed.
 */
#include "content/core/programs.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/core/strings.h"

namespace tovin::tool {
namespace {

// Returns 0, or an error number.
int Spawn(const Arguments& command, int output, pid_t& process) {
  std::vector<char*> argv;
  for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
  // The list must end in a null pointer. The others point into `command`, which outlives the call.
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  // Errors share the pipe with normal output, so both appear in the returned text and in a
  // failure's message.
  posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
  const int error = posix_spawnp(&process, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

std::string ReadToEnd(int input) {
  std::string text;
  char buffer[4096];
  for (ssize_t count; (count = read(input, buffer, sizeof buffer)) > 0;) text.append(buffer, count);
  return text;
}

}  // namespace

std::string RunProgram(const Arguments& command, const Place& cause) {
  int ends[2];
  // Close-on-exec keeps these ends out of children that other threads start meanwhile; a stray
  // copy of the write end would delay the end of the output. The copies made by dup2 lack the
  // flag, so this child keeps its own.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  pid_t process = 0;
  const int error = Spawn(command, ends[1], process);
  // While this process held the write end, the read below would never reach its end.
  close(ends[1]);
  // Reading comes before waiting: a child that filled the pipe would block and never exit.
  const std::string printed = ReadToEnd(ends[0]);
  close(ends[0]);
  if (error != 0) {
    throw SourceError(cause,
                      fmt::format("cannot run {}: {}", command[0], std::generic_category().message(error)));
  }
  int status = 0;
  // Status 0 is a normal exit with code 0; another code or a signal gives something else.
  if (waitpid(process, &status, 0) != process || status != 0) {
    throw SourceError(cause, fmt::format("{} failed: {}", command[0], Trim(printed)));
  }
  return printed;
}

Scratch::Scratch() {
  std::string pattern = std::filesystem::temp_directory_path() / "tovin-content-XXXXXX";
  // mkdtemp replaces the Xs in place, so `pattern` then holds the real name.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  folder_ = pattern;
}

Scratch::~Scratch() {
  // A destructor must not throw, so this takes the overload that reports through an error code.
  std::error_code ignored;
  remove_all(folder_, ignored);
}

// The atomic count keeps names apart across threads: `.wav` may give `0.wav`, and a following
// `.txt` then gives `1.txt`.
Path Scratch::NewPath(std::string_view ending) { return folder_ / fmt::format("{}{}", count_++, ending); }

Path Scratch::NewFile(std::string_view ending, std::string_view bytes) {
  const Path file = NewPath(ending);
  WriteFile(file, bytes);
  return file;
}

}  // namespace tovin::tool
