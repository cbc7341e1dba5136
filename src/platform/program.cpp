/*
 * Starts a program with posix_spawnp and later asks after it without blocking. Poll collects the
 * exit status once and keeps the outcome, so a process id already given back to the system is not
 * asked about again.
 */
#include "platform/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

namespace tovin {

Program::Program(std::vector<std::string> words) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  // A browser may outlive the game, and must not keep the game's files open.
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  // The arguments point into words, which lives through this call. An error comes back as the
  // result, not in errno.
  const int error = posix_spawnp(&process_, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error == 0) return;
  LogError("Cannot start {}: {}", words[0], std::strerror(error));
  state_ = error == ENOENT ? State::Missing : State::Failed;
}

Program::State Program::Poll() {
  if (state_ != State::Running) return state_;
  int status = 0;
  const pid_t ended = waitpid(process_, &status, WNOHANG);
  if (ended == 0) return state_;
  // A nonzero exit code, death by a signal and a failed waitpid all count as Failed.
  const bool succeeded = ended == process_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return state_ = succeeded ? State::Succeeded : State::Failed;
}

}  // namespace tovin
