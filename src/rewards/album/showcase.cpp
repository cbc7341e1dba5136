/*
 * Shows the child's toys or stickers as a scrolling board with a dot for each page. SetContent is
 * the centre of it: it rebuilds the board from Names on the first frame, after a pause and
 * whenever the other kind is chosen, and sets pages_, which the scroll handler then needs to light
 * the dots. Each item is an instance of a template that carries the name of its record.
 */
#include <algorithm>

#include "app/audio/click_sound.h"
#include "app/navigation/stack_manager.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "profiles/records/child_records.h"
#include "rewards/album/album_page.h"

namespace tovin {
namespace {

constexpr int kItemsOnAPage = 10;
constexpr int kMostPages = 5;
constexpr int kMostShown = 50;  // Stickers on the board.
constexpr float kColumnPitch = 175;
constexpr float kHalfDotPitch = 22.5f;
constexpr float kHoverScale = 1.1f;

// A simpler album that shows only what is owned, toys or stickers. It takes the place of the screen on top.
// No screen opens it at present.
class Showcase : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("OnToys", &Showcase::OnToys)
        .Handler("OnStickers", &Showcase::OnStickers)
        .Handler("OnValueChanged", &Showcase::OnValueChanged)
        .Handler("OnClose", &Showcase::OnClose);
  }

 private:
  void OnFirstFrame() override {
    // The order matters: the old top screen goes first, since a close after the push would take
    // this one off instead.
    StackManager::close();
    StackManager::Push(Self());
    SetContent();
  }
  void OnPause(bool paused) override {
    if (!paused) FromPause();
  }
  void FromPause() { SetContent(); }

  void OnToys() { Choose(true); }
  void OnStickers() { Choose(false); }
  void Choose(bool toys) {
    showsToys_ = toys;
    ClickSound::Play();
    SetContent();
  }

  // Toys are always reversed. Stickers are recorded oldest first and are reversed only from 50
  // records up, so that the cut below keeps the latest: of 60 numbered stickers the last 50 stay,
  // newest first, while 20 keep their recorded order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names = showsToys_ ? ChildRecords::Toys() : OwnedStickers();
    if (showsToys_ || std::ssize(names) >= kMostShown) std::ranges::reverse(names);
    // A record's name goes into a resource's, so it must be a number.
    std::erase_if(names, [](const std::string& name) { return !ParseInt(name); });
    // The smaller of the two sizes is taken because a plain resize to 50 would pad a short list
    // with empty names.
    names.resize(std::min<size_t>(names.size(), kMostShown));
    return names;
  }

  void SetContent() {
    ShowTitle("Title/btnToy", showsToys_);
    ShowTitle("Title/btnSticker", !showsToys_);
    Object& content = Self().At("Mainscroll/Container");
    content.DestroyChildren();
    for (const std::string& name : Names()) AddStickers(content, name);
    // Counted from the children and not from the names, as a name without a picture adds no item.
    const int count = content.ChildCount();
    // The items stand in columns of two, and an odd one gets a column to itself: 7 items make 4
    // columns, 700 wide.
    content.sizeDelta.x = kColumnPitch * ((count + 1) / 2);
    content.anchoredPosition.x = 0;
    Self().At("txtNo").SetActive(count == 0 && showsToys_);

    // Rounds up, so 23 items need 3 pages; an empty board still has one page and one dot.
    pages_ = std::clamp((count + kItemsOnAPage - 1) / kItemsOnAPage, 1, kMostPages);
    Object& footer = Self().At("Footer");
    for (int page = 0; page < kMostPages; ++page) footer.Child(page).SetActive(page < pages_);
    // Each hidden dot moves the footer by half a pitch to keep the rest centred: with 3 pages of 5
    // it is 2 * 22.5 = 45.
    footer.anchoredPosition.x = (kMostPages - pages_) * kHalfDotPitch;
    LightPageDot(footer, 1);
  }

  void ShowTitle(const char* button, bool chosen) {
    Self().At(button).At("Selectbtn").SetActive(chosen);
    Self().Get<Button>(button)->SetEnabled(!chosen);
  }

  void AddStickers(Object& content, const std::string& name) {
    if (const Sprite picture = Sprite::Find((showsToys_ ? "toys/" : "stickers/") + name))
      Template("UIPrefab/Sticker").InstantiateAs(name, content)->Get<Image>()->sprite = picture;
  }

  // On the border between two pages both dots are lit: with 2 pages, position 0.5 belongs to each
  // of them.
  void OnValueChanged(Vec2 position) { LightPageDots(Self().At("Footer"), pages_, position.x); }

  void OnClose() {
    ClickSound::Play();
    StackManager::close();
    StackManager::ReturnToMainScreen();
  }

  bool showsToys_ = true;
  int pages_ = 1;
};
TOVIN_COMPONENT(Showcase);

// One of its items, which grows under the pointer.
class ShowcaseItem : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("Grow", &ShowcaseItem::Grow).Handler("Settle", &ShowcaseItem::Settle);
  }

 private:
  void Grow() { Self().scale = Vec2::All(kHoverScale); }
  void Settle() { Self().scale = {1, 1}; }
};
// An item of the showcase above, which only grows under the pointer.
TOVIN_COMPONENT(ShowcaseItem);

}  // namespace
}  // namespace tovin
