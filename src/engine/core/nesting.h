#pragma once

namespace tovin {

// No document the game reads or writes nests its elements deeper than this. A deeper one is not one of ours,
// and every walk over it would be slow or, done recursively, overflow the stack.
inline constexpr int kDeepestXmlNesting = 64;

}  // namespace tovin
