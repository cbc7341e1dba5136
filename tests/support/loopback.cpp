/*
 * Opens a non-blocking listening socket on the loopback interface and hands over the connections
 * that are waiting on it.
 */
#include "support/loopback.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace tovin {

LoopbackListener::LoopbackListener() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
  sockaddr_in address{
      .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  // Port 0 lets the system choose at bind, so getsockname has to come after it to write the real
  // port into `address`.
  if (bind(socket_, generic, size) != 0 || listen(socket_, 32) != 0 ||
      getsockname(socket_, generic, &size) != 0) {
    throw std::runtime_error("Cannot listen on the loopback interface");
  }
  port_ = ntohs(address.sin_port);
}

LoopbackListener::~LoopbackListener() { close(socket_); }

void LoopbackListener::LetGo(int socket) { close(socket); }

std::vector<int> LoopbackListener::Accept() {
  std::vector<int> visitors;
  // A negative result ends the loop, as when the queue is empty. The caller then owns the sockets
  // and must let each go.
  for (int visitor; (visitor = accept4(socket_, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) {
    const int on = 1;
    setsockopt(visitor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    visitors.push_back(visitor);
  }
  return visitors;
}

}  // namespace tovin
