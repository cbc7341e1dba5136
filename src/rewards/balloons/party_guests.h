#pragma once

#include <vector>

#include "characters/character.h"
#include "engine/animation/ease.h"

namespace tovin {

// A friend at the good-job party, who answers two taps and says goodbye at the third.
class PartyGuest : public Character {
 public:
  static void Describe(Schema& schema);

  void OnTapped();
  // False if the friend has left, or is leaving, already.
  bool Leave();

 protected:
  virtual void Answer(size_t /*tap*/) {}
  virtual Routine SayGoodbye() = 0;

  AudioClip bye, characterOut;

 private:
  std::vector<AudioClip> lines_;
  size_t taps_ = 0;
  bool hasLeft_ = false;
};

// Sorra and Quindle, who pop up from below and wave.
class WavingGuest : public PartyGuest {
 public:
  static void Describe(Schema& schema);

  void SlideIn();

 private:
  void Answer(size_t tap) override { Wave(waves_.at(tap)); }
  Routine SayGoodbye() override;
  void Wave(int times);

  std::string wave_;  // What the names of the wave's three animations begin with.
  std::string idle_;
  std::vector<int> waves_;  // For each tap.
  float shownY_ = 0;
  Curve moveCurve;
};

// Pella, who dances in from the right.
class DancingGuest : public PartyGuest {
 public:
  void GoodJobDance();

 private:
  void OnAnimationEnd(const std::string& finished) override;
  Routine SayGoodbye() override;

  int rabbitdance = 0;
};

}  // namespace tovin
