#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace tovin {

// Any pointer to a member, with its type erased: how routines, calls and listeners are identified.
class MemberKey {
 public:
  MemberKey() = default;
  template <class Member>
  requires std::is_member_pointer_v<Member> MemberKey(Member member) {
    static_assert(sizeof member <= sizeof words_);
    std::memcpy(words_, &member, sizeof member);
  }

  template <class Member>
  Member As() const {
    Member member;
    std::memcpy(&member, words_, sizeof member);
    return member;
  }
  bool operator==(const MemberKey&) const = default;

 private:
  uintptr_t words_[2] = {};
};

}  // namespace tovin
