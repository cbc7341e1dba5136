// What a garden toy plays on the character it holds, as plain data, so that the content tool can read it too.
// Names are written in the lion's form; the rabbit plays each with every "Tv_" replaced by "Px_".
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tovin {

// Once `finished` has completed, the toy plays `next`.
struct ChainLink {
  std::string_view finished;
  std::string_view next;
};

struct ToyRoutine {
  std::string_view toy;
  // The steps that do no more than play the next animation; the toy's own code takes the others.
  std::span<const ChainLink> chain;
  // Every other animation that the toy plays or waits for.
  std::span<const std::string_view> plays;
};

inline std::string RabbitForm(std::string_view lionName) {
  constexpr std::string_view kLion = "Tv_";
  std::string name(lionName);
  for (size_t at = name.find(kLion); at != std::string::npos; at = name.find(kLion, at + kLion.size())) {
    name.replace(at, kLion.size(), "Px_");
  }
  return name;
}

}  // namespace tovin
