// A web server on the loopback interface that takes form posts and answers as told. It has no thread: call
// Serve each frame.
#pragma once

#include <string>
#include <vector>

#include "support/loopback.h"

namespace tovin {

class FormServer {
 public:
  using Form = std::vector<std::pair<std::string, std::string>>;  // In the order sent, decoded.

  int status = 200;
  std::vector<Form> received;

  ~FormServer();

  std::string Address() const;  // Of the path "/comments".
  void Serve();

 private:
  struct Visitor {
    int socket;
    std::string request;
    bool answered = false;
  };

  bool Attend(Visitor& visitor);

  LoopbackListener listener_;
  std::vector<Visitor> visitors_;
};

}  // namespace tovin
