#pragma once

#include <string>
#include <vector>

#include "app/settings/session.h"

namespace tovin {

// The letters of one set that a grown-up has chosen for the active child, in the order chosen. Every change
// is stored at once, and the set's teach flag follows.
class TaughtLetters {
 public:
  // `set` is a Session::tracingType.
  void Load(int set);
  void Flip(const std::string& letter);

  const std::vector<std::string>& Alphabet() const;
  bool Has(const std::string& letter) const;
  bool Any() const { return !chosen_.empty(); }

 private:
  void setTeachModes() const;

  int set_ = 1;
  std::vector<std::string> chosen_;
};

}  // namespace tovin
