/*
 * Shows one chosen text in a caption and, while open, a list of toggles copied from a template.
 * Open builds the list through AddItems, and pressing a row goes through SetValue and then Close.
 * The copy stays in shown_ after open_ turns false, so that OnFrame can fade it out before it is
 * destroyed. ShowValue keeps value_ a valid index, or 0 without options, and Open relies on that
 * when it picks the row to select.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/input/pointer_events.h"
#include "engine/render/canvas.h"
#include "engine/render/fade_group.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/ui/blocker.h"
#include "engine/ui/scroll/scroll_view.h"
#include "engine/ui/toggle.h"

namespace tovin {
namespace {

constexpr int kListOrder = 1000;
constexpr float kFadeSeconds = 0.15f;

void LinkInColumn(const std::vector<Ref<Selectable>>& items) {
  for (size_t i = 0; i < items.size(); ++i) {
    const Ref<Selectable> previous = i > 0 ? items[i - 1] : nullptr;
    const Ref<Selectable> next = i + 1 < items.size() ? items[i + 1] : nullptr;
    items[i]->SetLinks(previous, next, previous, next);
  }
}

}  // namespace

TOVIN_COMPONENT(Dropdown);

void Dropdown::Describe(Schema& schema) {
  Selectable::Describe(schema);
  schema.Field("caption", &Dropdown::caption)
      .Field("list", &Dropdown::list)
      .Field("options", &Dropdown::options_)
      .Field("value", &Dropdown::value_)
      .Field("onChange", &Dropdown::onChange);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  ShowValue();
}

void Dropdown::SetValue(int value) {
  // The upper bound is applied first, so with no options it is -1 and the outer max still gives 0.
  // With three options, 7 becomes 2.
  value = std::max(0, std::min<int>(value, std::ssize(options_) - 1));
  if (std::exchange(value_, value) == value) return;
  ShowValue();
  onChange(value);
}

void Dropdown::ShowValue() {
  if (value_ < 0 || value_ >= std::ssize(options_)) value_ = 0;
  if (caption) caption->text = options_.empty() ? "" : options_[value_];
}

void Dropdown::Open() {
  if (open_ || !IsUsable()) return;
  // A list from the last opening may still be fading out, and shown_ can hold only one.
  Destroy(shown_);
  shown_ = list->Copy(Self());
  shown_->name = "Dropdown List";
  shown_->GetOrAdd<Canvas>().sorting = Sorting::At(kListOrder, SortingLayer::NewCC);
  shown_->GetOrAdd<FadeGroup>().alpha = 0;
  shown_->Add<Blocker>();
  // Presses that miss the items stop here, short of the drop-down's own handlers.
  PointerEvents& misses = shown_->Add<PointerEvents>();
  misses.onDown.Add(this, [](const PointerEvent&) {});
  misses.onClick.Add(this, &Dropdown::Close);

  Object& content = shown_->At("Viewport/Content");
  const std::vector<Ref<Selectable>> items = AddItems(content);
  LinkInColumn(items);
  // Cuts the list down to short content: three rows of 64 in a viewport of 300 take 108 off. This
  // has to follow AddItems, which sets the content's height.
  shown_->sizeDelta.y -= std::max(0.f, content.Parent()->Size().y - content.Size().y);
  shown_->SetActive(true);
  open_ = true;
  if (items.empty()) return;
  if (const Ref<ScrollView> view = shown_->Get<ScrollView>(); view && items.size() > 1) {
    // Position 1 is the top, so index 1 of five rows gives 0.75. A single row would divide by
    // zero.
    view->SetVerticalPosition(1 - value_ / (items.size() - 1.f));
  }
  items[value_]->Select();
}

std::vector<Ref<Selectable>> Dropdown::AddItems(Object& content) {
  Object& model = content.Child(0);
  const float height = model.Size().y;
  content.SetSize({content.Size().x, height * options_.size()});
  std::vector<Ref<Selectable>> items;
  for (int index = 0; index < std::ssize(options_); ++index) {
    Object& item = model.Copy(content);
    item.name = fmt::format("Item {}: {}", index, options_[index]);
    item.SetActive(true);
    item.SetLocalPosition(
        {item.LocalPosition().x, content.LocalRect().Max().y - (index + 1 - item.pivot.y) * height});
    item.FindBelow("Item Label")->Get<Text>()->text = options_[index];
    Toggle& toggle = item.GetOrAdd<Toggle>();
    toggle.SetOnQuietly(index == value_);
    toggle.onChange.Add(this, [this, index, &toggle](bool) {
      // Pressing the row that is already on would turn it off, so it is put back on. SetValue then
      // raises nothing, but the list still closes.
      toggle.SetOnQuietly(true);
      SetValue(index);
      Close();
    });
    items.emplace_back(toggle);
  }
  model.SetActive(false);
  return items;
}

void Dropdown::Close() {
  if (!std::exchange(open_, false)) return;
  if (const Ref<FadeGroup> fade = shown_ ? shown_->Get<FadeGroup>() : nullptr) {
    fade->blocksPresses = fade->interactable = false;
    shown_->DestroyAfter(kFadeSeconds);
  }
  Select();
}

void Dropdown::OnDeactivate() {
  Selectable::OnDeactivate();
  // Clearing the flag here rather than through Close skips both the fade and the Select call.
  open_ = false;
  Destroy(shown_);
}

void Dropdown::OnFrame() {
  if (!shown_) return Close();
  float& alpha = shown_->Get<FadeGroup>()->alpha;
  alpha = Clamp01(alpha + (open_ ? 1 : -1) * Clock::kStep / kFadeSeconds);
}

}  // namespace tovin
