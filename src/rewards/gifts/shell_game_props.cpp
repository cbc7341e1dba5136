// What the shell game's template uses besides the game itself.
#include <array>

#include "engine/core/random.h"
#include "engine/render/canvas.h"
#include "engine/scene/schema.h"
#include "rewards/gifts/shell_game.h"

namespace tovin {
namespace {

// Points at each box once in a random order, and then again in another.
class ShellGameHand : public Component {
 public:
  static void Describe(Schema& schema) { schema.Field("gifts", &ShellGameHand::gifts_); }

 private:
  static constexpr float kPointSeconds = 1;
  static constexpr float kRestSeconds = 0.5f;

  void OnCreate() override { Start(StartAnimation()); }

  Routine StartAnimation() {
    Object& hand = Self().Child(0);
    for (;;) {
      Random::Shuffle(gifts_);
      for (const Ref<Object>& gift : gifts_) {
        hand.SetActive(true);
        Self().SetWorldPosition(gift->WorldPosition());
        co_await Seconds(kPointSeconds);
        hand.SetActive(false);
        co_await Seconds(kRestSeconds);
      }
    }
  }

  std::vector<Ref<Object>> gifts_;
};

// On the boxes' parent. The shuffle's animation calls it, so that the nearer of two passing boxes is in
// front.
class ShellGameBoxOrder : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("MainParent", &ShellGameBoxOrder::MainParent)
        .Field("decorations", &ShellGameBoxOrder::decorations_)
        .Handler("AddCanvas", &ShellGameBoxOrder::AddCanvas)
        .Handler("UpdateCanvas1", &ShellGameBoxOrder::UpdateCanvas1)
        .Handler("UpdateCanvas2", &ShellGameBoxOrder::UpdateCanvas2)
        .Handler("RemoveCanvas", &ShellGameBoxOrder::RemoveCanvas);
  }

 private:
  void AddCanvas() {
    Sort({5, 6, 7});
    ShowDecorations(true);
  }
  void UpdateCanvas1() { Sort({5, 6, 5}); }
  void UpdateCanvas2() { Sort({5, 5, 6}); }
  void RemoveCanvas() {
    for (const Ref<Object>& box : Self().Children()) box->Get<Canvas>()->Remove();
    ShowDecorations(false);
    MainParent->ShuffleAnimCompletes();
  }

  void Sort(const std::array<int, 3>& orders) {
    int box = 0;
    for (const int order : orders) Self().Child(box++).GetOrAdd<Canvas>().sorting = Sorting::At(order);
  }
  void ShowDecorations(bool shown) {
    for (const Ref<Object>& decoration : decorations_) decoration->SetActive(shown);
  }

  Ref<ShellGame> MainParent;
  std::vector<Ref<Object>> decorations_;
};

}  // namespace

// The shell game's two small props: the pointing hand and the boxes' order in depth.
TOVIN_COMPONENT(ShellGameHand);
// The second of the shell game's props.
TOVIN_COMPONENT(ShellGameBoxOrder);

}  // namespace tovin
