#include "engine/ui/toggle.h"

#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Groups keep no list of their own, so a toggle may change group or parent at any time.
auto& allToggles = PerRun<std::vector<Ref<Toggle>>>();

std::vector<Ref<Toggle>> TogglesOnIn(const ToggleGroup& group) {
  std::vector<Ref<Toggle>> found;
  for (const Ref<Toggle>& toggle : allToggles) {
    if (toggle && toggle->IsOn() && toggle->Group() == &group) found.push_back(toggle);
  }
  return found;
}

}  // namespace

// A group exists only to serve its toggles, so it lives beside them.
TOVIN_COMPONENT(ToggleGroup);
TOVIN_COMPONENT(Toggle);

Ref<Toggle> ToggleGroup::Current() const {
  const std::vector<Ref<Toggle>> on = TogglesOnIn(*this);
  return on.empty() ? nullptr : on.front();
}

Toggle::Toggle() {
  std::erase(allToggles, nullptr);
  allToggles.emplace_back(this);
}

void Toggle::Describe(Schema& schema) {
  Selectable::Describe(schema);
  schema.Field("isOn", &Toggle::isOn_)
      .Field("onGraphic", &Toggle::onGraphic)
      .Field("offGraphic", &Toggle::offGraphic)
      .Field("group", &Toggle::group)
      .Field("onChange", &Toggle::onChange);
}

Ref<ToggleGroup> Toggle::Group() const { return group ? group : Self().GetInParents<ToggleGroup>(); }

void Toggle::OnSubmit() {
  if (!IsUsable()) return;
  Flash();
  SetOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  const Ref<ToggleGroup> owner = Group();
  const bool grouped = owner && owner->IsEnabled();
  const std::vector<Ref<Toggle>> wereOn = grouped ? TogglesOnIn(*owner) : std::vector<Ref<Toggle>>();
  if (!on && wereOn.size() == 1) return;
  isOn_ = on;
  ShowState();
  for (const Ref<Toggle>& other : wereOn) {
    if (on && isOn_ && other) other->Set(false, notify);
  }
  // A handler may have changed it back, and has then told everyone.
  if (notify && isOn_ == on) onChange(on);
}

void Toggle::ShowState() {
  if (onGraphic) onGraphic->SetActive(isOn_);
  if (offGraphic) offGraphic->SetActive(!isOn_);
}

}  // namespace tovin
