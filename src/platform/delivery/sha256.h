#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace tovin {

// A SHA-256 sum taken a piece at a time.
class Sha256 {
 public:
  Sha256();

  void Add(std::string_view bytes);
  // In lower-case hexadecimal, as the lists of sums give it. Begins a new sum.
  std::string Finish();

 private:
  std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> digest_;
};

}  // namespace tovin
