// A listening socket on the loopback interface, on a port that the system chooses. It never waits.
#pragma once

#include <algorithm>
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
  // Takes the new visitors in and attends to each, letting go of those that `attend` is done with.
  template <class Visitor, class Attend>
  void Serve(std::vector<Visitor>& visitors, Attend attend) {
    for (const int socket : Accept()) visitors.push_back({.socket = socket});
    std::erase_if(visitors,
                  [&](Visitor& visitor) { return !attend(visitor) && (LetGo(visitor.socket), true); });
  }
  static void LetGo(int socket);

 private:
  int socket_;
  int port_;
};

}  // namespace tovin
