#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tovin {

// One HTTP form post that never holds up a frame: call Pump each frame until it has ended. Only https, or
// plain http to 127.0.0.1, is sent at all, so that nothing typed crosses the network in the clear.
class FormPost {
 public:
  using Fields = std::vector<std::pair<std::string, std::string>>;

  FormPost(const std::string& address, const Fields& fields);
  FormPost(const FormPost&) = delete;
  ~FormPost();

  // Whether a post to `address` would be sent at all.
  static bool Sends(const std::string& address);
  // Form encoding, in the order given.
  static std::string Encoded(const Fields& fields);

  // True once it has ended, well or badly.
  bool Pump();
  // It reached the address and was answered with success (2xx).
  bool Succeeded() const { return succeeded_; }

 private:
  std::string address_;
  std::string body_;
  void* easy_;
  void* multi_;
  bool ended_ = false;
  bool succeeded_ = false;
};

}  // namespace tovin
