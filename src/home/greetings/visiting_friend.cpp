/*
 * Plays one visit by a friend to the home screen, from slide-in to destruction.
 * startCharacterAnimation stores the name and place and, after a short delay, Enter picks the rig,
 * places the object and starts the first clip. From then on the end of a clip drives the visit:
 * OnAnimationEnd starts the next one or hands over to Leave, which tells IntroQueue and destroys
 * the object once its exit tween is done. The name and place must stay unchanged until then, since
 * the later stages read them again.
 */
#include "home/greetings/visiting_friend.h"

#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "home/greetings/intro_queue.h"
#include "home/screen/home_screen.h"

namespace tovin {
namespace {

using Friend = VisitingFriend;

constexpr const char* kOnTrain = "OnTrainsLastBox";
constexpr float kEntryDelay = 0.5f;
constexpr float kEntrySeconds = 0.3f;
constexpr float kStraightenSeconds = 0.15f;
constexpr float kExitSeconds = 0.2f;
constexpr float kCatScale = 0.88f;
constexpr float kCatScaleOnTrain = 0.85f;
constexpr Vec2 kTrainSeat{-16, 43};

// How a friend leans in from one edge of the screen, and out again.
constexpr struct Edge {
  std::string_view place;
  // Multiplies the horizontal scale: -1 mirrors the friend at the left edge.
  float facing;
  Vec2 start;
  float x, angle;
  Vec2 exit;
  Ease slideIn, leanIn, out;
} kEdges[] = {
    {"From_LeftSide", -1, {-75, -190}, 45, -40, {-75, -210}, Ease::InQuad, Ease::OutQuad, Ease::InQuad},
    {"From_RightSide", 1, {75, -185}, -40, 45, {75, -210}, Ease::OutSine, Ease::OutSine, Ease::InSine}};

const Edge* EdgeNamed(std::string_view place) {
  for (const Edge& edge : kEdges) {
    if (edge.place == place) return &edge;
  }
  return nullptr;
}

}  // namespace

TOVIN_COMPONENT(VisitingFriend);

void Friend::Describe(Schema& schema) {
  schema.Field("Cat_HiSound", &Friend::Cat_HiSound)
      .Field("Cat_Laugh", &Friend::Cat_Laugh)
      .Field("Bear_HiSound", &Friend::Bear_HiSound)
      .Field("Bear_Laugh", &Friend::Bear_Laugh);
}

void Friend::OnCreate() {
  RegisterAs(Instance);
  Character::OnCreate();
}

void Friend::startCharacterAnimation(std::string charName, std::string AnimationPlaceName) {
  currentCharName = std::move(charName);
  currentAnimationPlaceName = std::move(AnimationPlaceName);
  currentAnimationCount = 0;
  CallAfter(kEntryDelay, &Friend::Enter);
}

void Friend::Enter() {
  const bool isCat = currentCharName == "Cat";
  skeleton->SetRig(isCat ? "sorra" : "quindle");
  skeleton->SetEnabled(true);
  PlayOnce(currentCharName + "_Entry");
  if (const Edge* edge = EdgeNamed(currentAnimationPlaceName)) {
    // At the left edge the cat gets the scale (-0.88, 0.88) and the bear (-1, 1).
    Self().scale = Vec2(edge->facing, 1) * (isCat ? kCatScale : 1);
    Self().anchoredPosition = edge->start;
    // Only x is tweened; y stays at the starting height, -190 on the left.
    tween::MoveX(this, edge->x, kEntrySeconds).Ease(edge->slideIn);
    tween::Rotate(this, edge->angle, kEntrySeconds).Ease(edge->leanIn);
  } else if (currentAnimationPlaceName == kOnTrain) {
    Self().anchoredPosition = {};
    Self().rotation = 0;
    Self().scale = {1, 1};
    tween::Move(this, kTrainSeat, kEntrySeconds).Ease(Ease::InQuad);
    // On the train the parent carries the mirroring and the cat's size, so the friend's own scale
    // is set to 1.
    tween::Scale(Self().Parent(), Vec2(-1, 1) * (isCat ? kCatScaleOnTrain : 1), kEntrySeconds);
  }
}

// For the cat, Enter plays Cat_Entry; its end plays Cat_Intro_Updated_Final at count 0, the next
// end plays Cat_Entry again at count 1, and the third finds count 2 and leaves.
void Friend::OnAnimationEnd(const std::string&) {
  constexpr const char* kNextSteps[] = {"_Intro_Updated_Final", "_Entry"};
  if (currentAnimationCount == std::ssize(kNextSteps)) return Leave();
  PlayOnce(currentCharName + kNextSteps[currentAnimationCount++]);
}

void Friend::Leave() {
  IntroQueue::Instance->AgainCounterForAnimation();
  const auto vanish = [this] { Self().Destroy(); };
  if (const Edge* edge = EdgeNamed(currentAnimationPlaceName)) {
    // Straightening takes 0.15 s and the move 0.2 s, so the destruction hangs on the move, which
    // ends last.
    tween::Rotate(this, 0, kStraightenSeconds).Ease(edge->out);
    tween::Move(this, edge->exit, kExitSeconds).Ease(edge->out).Then(this, vanish);
  } else if (currentAnimationPlaceName == kOnTrain) {
    tween::MoveX(this, 0, kEntrySeconds).Ease(Ease::InQuad);
    tween::Scale(Self().Parent(), 0, kEntrySeconds).Then(this, vanish);
  }
}

void Friend::OnAnimationEvent(const std::string& event) {
  // While another screen is on top the clip plays on, but without its voice.
  if (!HomeScreen::IsOnTop()) return;
  const std::pair<std::string_view, const AudioClip&> clips[] = {{"Cat_Lipsing", Cat_HiSound},
                                                                 {"Cat_Smiling", Cat_Laugh},
                                                                 {"Bear_Lipsing", Bear_HiSound},
                                                                 {"Bear_Smiling", Bear_Laugh}};
  for (const auto& [name, clip] : clips) {
    if (name == event) Sound(clip);
  }
}

}  // namespace tovin
