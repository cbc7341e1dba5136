/*
 * Lays out a sheet of earlier prints with three stamps to choose from, and plays the press of one.
 * LayOut shuffles the blocks once; prints fill the first nine at most and the stamps take the
 * three after them. Press leaves a print, records the stamp and hands over to DropStamp, which
 * lets the stamps fall and then raises finished. Names of the pictures loaded along the way are
 * kept, so that they can be forgotten when the board is destroyed.
 */
#include "rewards/boards/stamp_board.h"

#include "app/audio/bg_music_controller.h"
#include "app/navigation/input_lock.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "profiles/stored/stored_value.h"
#include "profiles/user_data_manager.h"
#include "rewards/boards/board_records.h"

namespace tovin {
namespace {

constexpr ChildValue<int> kHelpShown{"StampHelp", 0, "1 once the hand showed her how a stamp is placed."};
constexpr const char* kPrint = "stamp/top/stamp_sticker1";
constexpr const char* kHandle = "stamp/top/stamp_sticker";
constexpr const char* kShine = "Particles/stamp_shine";

// Also the index of the first stamp's block, so the sheet needs at least 9 + 3 = 12 blocks.
constexpr size_t kMostPrints = 9;
constexpr float kLogoDelay = 2.5f;
constexpr float kHintDelay = 3;
constexpr Vec2 kHintPlace{30, 10};
constexpr float kPressLockSeconds = 1;

constexpr float kHop = 15;
constexpr float kHopScale = 1.25f;
constexpr float kHopSeconds = 0.35f;
constexpr float kFallenY = -1350;
constexpr float kFallSeconds = 0.75f;

std::string PrintName(int id) { return fmt::format("Texture/StampPicture/{}", id); }
std::string HandleName(int id) { return fmt::format("Texture/StampTopPicture/{}", id); }

Object& Print(Object& block, const Sprite& picture) {
  Object& print = block.At("StampImage");
  print.Get<Image>()->sprite = picture;
  print.Get<Image>()->SetNativeSize();
  print.SetActive(true);
  return print;
}

// Goes by the panel's name, which MakeStampDataVisible uses to find it. The first panel gets the
// fallback, orange.
const char* InkOf(const Object& panel) {
  if (panel.name == "MainPanel_2") return "blue";
  return panel.name == "MainPanel_3" ? "pink" : "orange";
}

}  // namespace

TOVIN_COMPONENT(StampBoard);

void StampBoard::Describe(Schema& schema) {
  schema.Field("MainPanelHelp", &StampBoard::MainPanelHelp)
      .Field("logo", &StampBoard::logo)
      .Field("StampSound", &StampBoard::StampSound)
      .Field("StickerDropSound", &StampBoard::StickerDropSound);
}

void StampBoard::LayOut() {
  Self().SetActive(true);
  availableBlocks = Self().At("Main-Board/StampParent").Children();
  // Has to come before both calls below, which share this order: a later shuffle could put a stamp
  // on a block with a print.
  Random::Shuffle(availableBlocks);
  const std::vector<int> collected = boards::CollectedStamps();
  SetStampsData(collected);
  MakeStampDataVisible(boards::StampsToOffer(collected));
  CallAfter(kLogoDelay, [this] { logo->SetActive(true); });
}

void StampBoard::SetStampsData(std::vector<int> collected) {
  // With more than nine collected, this decides which of them are seen. It works on a copy, so
  // LayOut's own list keeps its order.
  Random::Shuffle(collected);
  for (size_t i = 0; i < std::min(collected.size(), kMostPrints); ++i) {
    Object& print = Print(*availableBlocks[i], Shown(PrintName(collected[i])));
    if (i == 0) Instantiate(kShine, print);
  }
}

void StampBoard::MakeStampDataVisible(const std::vector<int>& offer) {
  for (size_t i = 0; i < offer.size(); ++i) {
    Object& panel = Self().At(fmt::format("MainPanel_{}", i + 1));
    // Keeps the local position, so the panel sits in its new block as it did in its old parent.
    panel.SetParent(availableBlocks[kMostPrints + i], Keep::Local);
    panel.Get<Image>(kPrint)->sprite = Shown(PrintName(offer[i]));
    panel.Get<Image>(kHandle)->sprite = Shown(HandleName(offer[i]));
    panel.SetActive(true);
    ListOfStampObject.emplace_back(panel);
  }
}

Sprite StampBoard::Shown(const std::string& name) {
  shownPictures_.push_back(name);
  return Sprite::Load(name);
}

// Each board shows a few of the many stamps, seldom the same again soon: what it read is let go with it.
void StampBoard::OnDestroy() {
  for (const std::string& name : shownPictures_) Sprite::Forget(name);
}

void StampBoard::OfferHelp() {
  // Started by its member pointer so that Press can stop it by the same one.
  if (kHelpShown.Get() == 0) Start(&StampBoard::StampHelp);
}

Routine StampBoard::StampHelp() {
  co_await Seconds(kHintDelay);
  _StampHelp = Instantiate("UIPrefab/Mode/hand_click_Parent", MainPanelHelp);
  _StampHelp->SetLocalPosition(kHintPlace);
}

void StampBoard::Press(Ref<Object> panel) {
  if (!InputLock::canInput()) return;
  InputLock::DisableInputForDelay(kPressLockSeconds);
  BgMusicController::playAudio(StampSound, SoundType::_SFX);
  panel->Get<Animator>("stamp")->SetTrigger("stamp_click");
  // Printed on the block, not on the panel, so the print stays when DropStamp hides the panel.
  Print(*panel->Parent(), panel->Get<Image>(kPrint)->sprite);
  Instantiate(fmt::format("Particles/stamp_click_effect_{}", InkOf(*panel)), panel);

  UserDataManager::AddCollectedStampDetails(panel->Get<Image>(kHandle)->sprite.Name());
  kHelpShown.Set(1);
  // Stopped before the hand is destroyed: after a press within the first three seconds, the
  // waiting routine would otherwise still bring one out.
  Stop(&StampBoard::StampHelp);
  Destroy(_StampHelp);
  Start(&StampBoard::DropStamp, panel);
}

Routine StampBoard::DropStamp(Ref<Object> panel) {
  co_await Seconds(0.65f);
  // The pressed stamp falls with the others. Each takes 0.35 s to hop and grow and 0.75 s to drop,
  // 1.1 s in all.
  for (const Ref<Object>& stamp : ListOfStampObject) {
    tween::Sequence(stamp)
        .Append(tween::MoveLocalY(stamp, kHop, kHopSeconds).Relative())
        .Join(tween::Scale(stamp, kHopScale, kHopSeconds))
        .Append(tween::MoveLocalY(stamp, kFallenY, kFallSeconds).Ease(Ease::InQuad));
  }
  co_await Seconds(0.2f);
  BgMusicController::playAudio(StickerDropSound, SoundType::_SFX);
  co_await Seconds(0.5f);
  Instantiate(kShine, panel->Parent());
  co_await Seconds(0.8f);
  // By now 0.2 + 0.5 + 0.8 = 1.5 s have passed since the fall began, so the stamps are hidden only
  // after it has ended.
  for (const Ref<Object>& stamp : ListOfStampObject) stamp->SetActive(false);
  finished();
}

}  // namespace tovin
