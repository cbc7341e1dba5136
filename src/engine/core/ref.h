// Weak references. The tree owns its objects; everything else holds a Ref.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace tovin {

// A shared note of whether something is still there.
class Life {
 public:
  Life() = default;
  Life(const Life& other) : record_(other.record_) {
    if (record_) ++record_->holders;
  }
  Life(Life&& other) noexcept : record_(std::exchange(other.record_, nullptr)) {}
  Life& operator=(Life other) noexcept {
    std::swap(record_, other.record_);
    return *this;
  }
  ~Life() {
    if (record_) Release();
  }

  bool IsAlive() const { return record_ && record_->stage == Stage::Alive; }
  bool IsInMemory() const { return record_ && record_->stage != Stage::Freed; }
  // Tells "was alive once" from "never referred to anything".
  bool HasEnded() const { return record_ && record_->stage != Stage::Alive; }
  bool operator==(const Life&) const = default;

 private:
  friend class Tracked;
  enum class Stage { Alive, Destroyed, Freed };
  struct Record {
    int holders = 1;
    Stage stage = Stage::Alive;
  };

  void Release();

  Record* record_ = nullptr;
};

// Base of whatever can be referred to weakly or own a subscription. A copy has a life of its own.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  ~Tracked() { life_.record_->stage = Life::Stage::Freed; }

  const Life& GetLife() const { return life_; }
  bool IsDestroyed() const { return !life_.IsAlive(); }

 protected:
  void MarkDestroyed() { life_.record_->stage = Life::Stage::Destroyed; }

 private:
  Life life_;
};

[[noreturn]] void ThrowEmptyRef(const char* signature);

// Tests as none from the moment its target is destroyed. It can still be followed until the frame
// ends, so that a step which destroyed its own screen can finish; after that, following it is a fault.
// T may be incomplete wherever a Ref is only stored, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), life_(target ? target->GetLife() : Life()) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : target_(other.life_.IsInMemory() ? other.target_ : nullptr), life_(other.life_) {}

  explicit operator bool() const { return life_.IsAlive(); }
  // Null when none.
  T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!life_.IsInMemory()) ThrowEmptyRef(__PRETTY_FUNCTION__);
    return target_;
  }
  const Life& GetLife() const { return life_; }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  template <class>
  friend class Ref;

  T* target_ = nullptr;
  Life life_;
};

}  // namespace tovin
