/*
 * Posts one form through libcurl a piece at a time: the constructor encodes the fields and sets up
 * the transfer, and repeated calls of Pump carry it on until it ends. An address that Sends
 * refuses is ended in the constructor, so the first Pump returns true and Succeeded stays false.
 */
#include "platform/form_post.h"

#include <curl/curl.h>

#include <memory>

#include "engine/core/log.h"
#include "platform/delivery/pack_source.h"

namespace tovin {
namespace {

// Real time, kept short: a grown-up is looking at the form meanwhile.
constexpr long kGiveUpSeconds = 20;
constexpr long kConnectSeconds = 10;
constexpr long kFirstSuccess = 200;
constexpr long kLastSuccess = 299;

std::string Escaped(const std::string& text) {
  std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

}  // namespace

// The fields a = "x y" and b = "1&2" become a=x%20y&b=1%262, so a separator inside a value cannot
// split it.
std::string FormPost::Encoded(const Fields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    body += Escaped(name) + '=' + Escaped(value);
  }
  return body;
}

bool FormPost::Sends(const std::string& address) { return IsSecureAddress(address); }

FormPost::FormPost(const std::string& address, const Fields& fields)
    : address_(address), body_(Encoded(fields)), easy_(curl_easy_init()), multi_(curl_multi_init()) {
  if (!Sends(address_)) {
    LogWarning("Not posting to {}: only https is sent", address_);
    ended_ = true;
    return;
  }
  curl_easy_setopt(easy_, CURLOPT_URL, address_.c_str());
  // libcurl keeps this pointer and does not copy the text, so body_ must stay unchanged until the
  // transfer is over.
  curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body_.c_str());
  curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy_, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(easy_, CURLOPT_TIMEOUT, kGiveUpSeconds);
  curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  curl_easy_setopt(easy_, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  // The answer is not read; only whether it came.
  curl_easy_setopt(
      easy_, CURLOPT_WRITEFUNCTION, +[](char*, size_t, size_t count, void*) { return count; });
  // An empty proxy overrides one set in the environment, so a plain http post goes straight to its
  // address.
  if (address_.starts_with("http://")) curl_easy_setopt(easy_, CURLOPT_PROXY, "");
  curl_multi_add_handle(multi_, easy_);
}

FormPost::~FormPost() {
  // The easy handle leaves the multi handle before either is freed; removing one that never joined
  // does nothing.
  curl_multi_remove_handle(multi_, easy_);
  curl_easy_cleanup(easy_);
  curl_multi_cleanup(multi_);
}

bool FormPost::Pump() {
  if (ended_) return true;
  int running = 0;
  if (curl_multi_perform(multi_, &running) != CURLM_OK) {
    LogWarning("Cannot post to {}", address_);
    return ended_ = true;
  }
  const CURLMsg* ended = curl_multi_info_read(multi_, &running);
  // No message yet means that the transfer is still under way.
  if (!ended) return false;
  long status = 0;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
  // A redirection is not followed, so only a 2xx answer means that the words arrived.
  succeeded_ = ended->data.result == CURLE_OK && status >= kFirstSuccess && status <= kLastSuccess;
  Log("Posted to {}: {}, answer {}", address_, curl_easy_strerror(ended->data.result), status);
  return ended_ = true;
}

}  // namespace tovin
