/*
 * Collects each connection's bytes until a whole HTTP request is there, keeps the decoded form if
 * it was posted to /comments, and answers with the status the test has set. Serve hands the
 * visitors to the listener, which calls Attend for them; a request may therefore be put together
 * over several calls.
 */
#include "support/form_server.h"

#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/strings.h"

namespace tovin {
namespace {

// Undoes form encoding: "a%20b+c" becomes "a b c". A percent sign with fewer than two characters
// after it is kept as it is.
std::string Decoded(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      decoded += ' ';
    } else if (text[i] == '%' && i + 2 < text.size()) {
      decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

FormServer::Form FormOf(std::string_view body) {
  FormServer::Form form;
  // Split before decoding, so that an encoded "&" or "=" inside a value does not divide it.
  for (const std::string& pair : Split(body, '&')) {
    const size_t equals = pair.find('=');
    form.emplace_back(Decoded(pair.substr(0, equals)), Decoded(pair.substr(equals + 1)));
  }
  return form;
}

}  // namespace

FormServer::~FormServer() {
  for (const Visitor& visitor : visitors_) close(visitor.socket);
}

std::string FormServer::Address() const {
  return fmt::format("http://127.0.0.1:{}/comments", listener_.Port());
}

void FormServer::Serve() {
  listener_.Serve(visitors_, [this](Visitor& visitor) { return Attend(visitor); });
}

// False once it is done with.
bool FormServer::Attend(Visitor& visitor) {
  char block[1024];
  const ssize_t count = recv(visitor.socket, block, sizeof block, 0);
  // Zero means that the other side has closed; a negative count adds nothing and the visitor is
  // kept.
  if (count == 0) return false;
  if (count > 0) visitor.request.append(block, count);
  const size_t headEnd = visitor.request.find("\r\n\r\n");
  if (headEnd == std::string::npos || visitor.answered) return true;
  const std::string head = ToLower(visitor.request.substr(0, headEnd));
  const size_t length = head.find("content-length:");
  // The head is in lower case, so the header is found however it was written; 15 is the length of
  // its name with the colon.
  const size_t bodySize = length == std::string::npos ? 0 : std::stoul(head.substr(length + 15));
  // The 4 is the blank line's "\r\n\r\n": with the head ending at 100 and a body of 20, 124 bytes
  // are needed.
  if (visitor.request.size() < headEnd + 4 + bodySize) return true;
  if (visitor.request.starts_with("POST /comments "))
    received.push_back(FormOf(visitor.request.substr(headEnd + 4)));
  const std::string answer =
      fmt::format("HTTP/1.1 {} Answer\r\nConnection: close\r\nContent-Length: 0\r\n\r\n", status);
  send(visitor.socket, answer.data(), answer.size(), MSG_NOSIGNAL);
  visitor.answered = true;
  return false;
}

}  // namespace tovin
