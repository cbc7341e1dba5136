// A listening socket on the loopback interface, on a port that the system chooses. It never waits.
#pragma once

#include <vector>

namespace tovin {

class LoopbackListener {
 public:
  LoopbackListener();
  LoopbackListener(const LoopbackListener&) = delete;
  ~LoopbackListener();

  int Port() const { return port_; }
  // The visitors that have come since, none of whom will make a read or a write wait.
  std::vector<int> Accept();

 private:
  int socket_;
  int port_;
};

}  // namespace tovin
