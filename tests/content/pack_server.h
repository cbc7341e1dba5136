#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/loopback.h"

namespace tovin {

// A pack source on the loopback interface that misbehaves to order. It has no thread: call Serve each frame.
class PackServer {
 public:
  enum class Manner { Prompt, Stalls, CutsOff, Corrupts, Missing };

  // How packs are sent; the list of sums always comes promptly. Stalled answers go on when this changes.
  Manner manner = Manner::Prompt;
  int packRequests = 0;
  int listRequests = 0;

  ~PackServer();

  std::string Address() const;
  void AddPack(const std::string& name, const std::map<std::string, std::string>& files);
  // The same packs and list as a folder.
  void CopyTo(const std::string& folder) const;
  void Serve();

 private:
  struct Visitor {
    int socket;
    std::string request;
    std::string unsent;
    size_t heldBack = 0;  // Of `unsent`, while it stalls.
    bool answered = false;
  };

  void Answer(Visitor& visitor);
  // False once the visitor has been dealt with.
  bool Attend(Visitor& visitor);

  LoopbackListener listener_;
  std::map<std::string, std::string> files_ = {{"SHA256SUMS", ""}};
  std::vector<Visitor> visitors_;
};

}  // namespace tovin
