// The album's pages of toys, stickers and stamps.
#include "rewards/album/album_page.h"

#include <algorithm>

#include "app/settings/language_traits.h"
#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/ui/layout/layout.h"
#include "profiles/records/child_records.h"
#include "profiles/stored/stored_value.h"
#include "profiles/user_data_manager.h"
#include "rewards/album/album.h"
#include "rewards/album/album_grid_animator.h"
#include "rewards/home_link.h"

namespace tovin {
namespace {

constexpr float kStickersEndX = -4050;
constexpr float kStickerTourDelaySeconds = 1;
constexpr float kStickerTourSeconds = 3;

constexpr int kOlderStamps = 23;  // Those after them are the news.
constexpr const char* kLeadingStamps[] = {"19", "20", "21", "22", "23"};
constexpr float kNewStampsX = -1210;
constexpr float kStampSlideSeconds = 1;
constexpr float kNewStampGapSeconds = 0.08f;
constexpr float kStampPageShare = 0.33f;

std::vector<std::string> RecordedNames(const char* container, const char* element, const char* attribute) {
  std::vector<std::string> names;
  for (const XmlNode record : UserDataManager::Records(container).Children(element))
    names.push_back(record.Get(attribute));
  return names;
}

void LightDot(const Object& footer, int page, bool lit) {
  footer.At(fmt::format("page{}/Lit", page)).SetActive(lit);
}

// A page begins on the side where the interface's words begin, so in a right-to-left language its first
// screenful is at the right, and the items go on leftwards.
bool ReadsFromRight() { return LanguageTraits::IsArabicScript(); }

// From the scroll view's position, which counts from the left: how far the child has read, 0 to 1.
float ReadingShare(float position) { return ReadsFromRight() ? 1 - position : position; }

// A move of the items further into the page, given as it is where the page reads from the left.
float Onwards(float x) { return ReadsFromRight() ? -x : x; }

// A grid with a place for everything of one kind that can be collected, and a dot for each screenful.
class AlbumPage : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("items", &AlbumPage::items_)
        .Field("Footer", &AlbumPage::Footer)
        .Handler("OnValueChanged", &AlbumPage::OnValueChanged);
  }

 protected:
  void OnCreate() override { LightPageDot(*Footer, 1); }
  void OnActivate() override { FaceReadingDirection(); }

  // Turns the page round when the interface's direction has changed since it was last shown. The items and
  // dots change sides but are not flipped, so the pictures stay the right way round whatever scales them.
  void FaceReadingDirection() {
    if (fromRight_ == ReadsFromRight()) return;
    fromRight_ = !fromRight_;
    const float start = fromRight_ ? 1 : 0;
    items_->anchorMin.x = items_->anchorMax.x = items_->pivot.x = start;
    items_->anchoredPosition.x = 0;
    items_->Get<LayoutGroup>()->mirrored = fromRight_;
    for (const auto& dot : Footer->ChildList()) dot->anchoredPosition.x *= -1;
    LightPageDot(*Footer, 1);
  }

  // Colours them and brings each in turn to the front.
  void MarkOwned(const std::vector<std::string>& names) const {
    const std::vector<Ref<Object>> items = items_->Children();
    for (const std::string& name : names) {
      const auto found = std::ranges::find(items, name, [](const Ref<Object>& item) { return item->name; });
      if (found == items.end()) continue;
      (*found)->SetSiblingIndex(0);
      Image& picture = *(*found)->Get<Image>();
      picture.grey = false;
      picture.colour = palette::kWhite;
    }
  }

  static void MarkSeen(const DeviceValue<int>& news) {
    news.Set(1);
    HomeLink::certificateBadgeShowCheck();
  }

  virtual void OnValueChanged(Vec2 position) {
    LightPageDots(*Footer, Footer->ChildCount(), ReadingShare(position.x));
  }

  Ref<Object> items_;
  Ref<Object> Footer;

 private:
  bool fromRight_ = false;
};

class ToyAlbumPage : public AlbumPage {
  void OnFirstFrame() override { MarkOwned({ChildRecords::Toys().rbegin(), ChildRecords::Toys().rend()}); }
};
// One of the three kinds of album page, each a few lines on top of AlbumPage.
TOVIN_COMPONENT(ToyAlbumPage);

class StickerAlbumPage : public AlbumPage {
  void OnFirstFrame() override {
    HomeLink::certificateBadgeShowCheck();
    MarkOwned(OwnedStickers());
    AnimateToEnd();
  }
  void OnDeactivate() override { MarkSeen(Album::kStickersSeen); }

  void AnimateToEnd() {
    if (Album::Instance->doStickersAutoScroll)
      tween::MoveX(items_, Onwards(kStickersEndX), kStickerTourSeconds).Delay(kStickerTourDelaySeconds);
  }
};
// One of the three kinds of album page, each a few lines on top of AlbumPage.
TOVIN_COMPONENT(StickerAlbumPage);

class StampAlbumPage : public AlbumPage {
  void OnActivate() override {
    AlbumPage::OnActivate();
    Album::Instance->IsStampScreen = true;
    for (int i = 0; i < kOlderStamps; ++i) items_->Child(i).scale = {1, 1};
  }

  void OnFirstFrame() override {
    for (const char* name : kLeadingStamps) items_->At(name).SetSiblingIndex(0);
    MarkOwned(OwnedStamps());
    if (Album::kStampsSeen.Get() == 0) Start(SetAnimation());
  }

  void OnDeactivate() override {
    MarkSeen(Album::kStampsSeen);
    if (Album::Instance) Album::Instance->IsStampScreen = false;
  }

  Routine SetAnimation() {
    tween::MoveX(items_, Onwards(kNewStampsX), kStampSlideSeconds);
    for (int i = 0; i < items_->ChildCount(); ++i) {
      if (i < kOlderStamps) {
        items_->Child(i).scale = {1, 1};  // One that is owned may have come to the front since it was shown.
        continue;
      }
      items_->Get<AlbumGridAnimator>()->PopIn(items_->Child(i), true);
      co_await Seconds(kNewStampGapSeconds);
    }
  }

  void OnValueChanged(Vec2 position) override {
    const float read = ReadingShare(position.x);
    LightPageDot(*Footer, 1 + (read >= kStampPageShare) + (read >= 2 * kStampPageShare));
  }
};
// One of the three kinds of album page, each a few lines on top of AlbumPage.
TOVIN_COMPONENT(StampAlbumPage);

}  // namespace

std::vector<std::string> OwnedStickers() { return RecordedNames("Stickers", "sticker", "name"); }
std::vector<std::string> OwnedStamps() { return RecordedNames("Stamps", "stamp", "StampName"); }

void LightPageDots(const Object& footer, int pages, float position) {
  const float reached = std::clamp(position, 0.f, 1.f) * pages;
  for (int page = 1; page <= pages; ++page) LightDot(footer, page, page - 1 <= reached && reached <= page);
}

void LightPageDot(const Object& footer, int page) {
  for (int dot = 1; dot <= footer.ChildCount(); ++dot) LightDot(footer, dot, dot == page);
}

}  // namespace tovin
