#pragma once

#include <string>
#include <vector>

namespace tovin {

// Another program of the desktop, started without a shell and never waited for.
class Program {
 public:
  enum class State { Running, Succeeded, Failed, Missing };

  // The first word is sought on PATH; each of the others reaches the program as one argument.
  explicit Program(std::vector<std::string> words);

  State Poll();

 private:
  int process_ = 0;
  State state_ = State::Running;
};

}  // namespace tovin
