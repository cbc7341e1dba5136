// The rules of balloon pop that need no screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "games/common/balloon_skin.h"
#include "games/common/letters.h"

namespace tovin {

// Chooses each balloon's letter at random, but keeps the wanted one coming: on the third balloon, then on the
// second, by turns. It counts on across passes and rounds.
class KeepComing {
 public:
  std::string Next(const std::string& candidate, const std::string& wanted);

 private:
  static constexpr int currentShowAfterList[] = {3, 2};

  int randomGenaretedBalloonCount = 0;
  bool isFirstIndexShow = true;
};

// Never the same point twice running. The first two are where the lion stands while a pass opens.
int NextSpawnPoint(int points, int previous, int madeInThisPass);

// What the balloons of one round look like.
class BalloonSkins {
 public:
  explicit BalloonSkins(int type = 1) : _balloonType(type) {}

  // The first round on a device has plain bubbles; after that any of the four may come.
  void loadBalloonsBasedonSelection();

  // From 1 to 4, as BalloonBurst knows them.
  int Type() const { return _balloonType; }
  bool IsBubble() const { return _balloonType == 1 || _balloonType == 4; }
  std::string TemplateName() const;
  const BalloonColour& RandomColour() const;
  // The letter's colour on a balloon whose picture has that name: the first colour word that the name holds
  // picks it from the skin's TextColor.
  Colour calculateTextColor(std::string_view name) const;
  const std::vector<Colour>& TextColor() const;

 private:
  int _balloonType = 1;
};

}  // namespace tovin
