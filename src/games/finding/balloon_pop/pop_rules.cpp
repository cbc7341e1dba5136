#include "games/finding/balloon_pop/pop_rules.h"

#include "engine/core/random.h"
#include "profiles/stored/stored_value.h"

namespace tovin {
namespace {

constexpr int kBalloonsClearOfLion = 5;
constexpr int kPointsOverLion = 2;

constexpr DeviceValue<int> kPlayedBefore{"OnceNewBalloon", 0,
                                         "1 once the balloon game has been played on the device."};
constexpr const char* kSkins[] = {"Bubble", "RoundBalloon", "HeartBalloon", "StarryBubble"};
// Bubbles come in the first four.
constexpr const char* kColours[] = {"blue", "pink", "purple", "red", "green", "yellow"};
constexpr size_t kBubbleColours = 4;

// The colour words, in the order they are looked for in a picture's name; the first found is the index of
// the letter's colour. A balloon whose name holds none has the colour after them, a bubble a white letter.
const std::vector<std::string_view> kBubbleWords = {"blue", "pink", "purple", "red"};
const std::vector<std::string_view> kBalloonWords = {"blue", "red", "green", "purple", "pink"};

// A bubble's letter takes the deep shade of its rim; a balloon's is white, but on yellow, where white
// would hardly show.
const std::vector<Colour> TextColor_mode1 = {Colour::Hex(0x14549E), Colour::Hex(0xB02F7C),
                                             Colour::Hex(0x553092), Colour::Hex(0xB02A45)};
const std::vector<Colour> TextColor_mode2 = {palette::kWhite, palette::kWhite, palette::kWhite,
                                             palette::kWhite, palette::kWhite, Colour::Hex(0x8A4500)};
const std::vector<Colour>* const kTextColours[] = {&TextColor_mode1, &TextColor_mode2, &TextColor_mode2,
                                                   &TextColor_mode1};

}  // namespace

std::string KeepComing::Next(const std::string& candidate, const std::string& wanted) {
  if (++randomGenaretedBalloonCount < currentShowAfterList[isFirstIndexShow ? 0 : 1]) return candidate;
  randomGenaretedBalloonCount = 0;
  if (candidate != wanted) isFirstIndexShow = !isFirstIndexShow;
  return wanted;
}

int NextSpawnPoint(int points, int previous, int madeInThisPass) {
  const int point = Random::Range(madeInThisPass < kBalloonsClearOfLion ? kPointsOverLion : 0, points);
  return point == previous ? (point + 1) % points : point;
}

void BalloonSkins::loadBalloonsBasedonSelection() {
  const bool playedBefore = kPlayedBefore.Get() != 0;
  _balloonType = playedBefore ? Random::Index(std::size(kSkins)) + 1 : 1;
  if (!playedBefore) kPlayedBefore.Set(1);
}

std::string BalloonSkins::TemplateName() const {
  return std::string("BalloonPop/") + kSkins[_balloonType - 1];
}

const BalloonColour& BalloonSkins::RandomColour() const {
  return BalloonColour::Named(kColours[Random::Index(IsBubble() ? kBubbleColours : std::size(kColours))]);
}

const std::vector<Colour>& BalloonSkins::TextColor() const { return *kTextColours[_balloonType - 1]; }

Colour BalloonSkins::calculateTextColor(std::string_view name) const {
  const std::vector<std::string_view>& words = IsBubble() ? kBubbleWords : kBalloonWords;
  for (size_t index = 0; index < words.size(); ++index) {
    if (name.find(words[index]) != std::string_view::npos) return TextColor()[index];
  }
  return IsBubble() ? palette::kWhite : TextColor()[words.size()];
}

}  // namespace tovin
