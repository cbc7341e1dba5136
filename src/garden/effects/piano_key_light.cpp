#include "garden/effects/piano_key_light.h"

#include "app/common/helpers.h"
#include "engine/effects/particles.h"
#include "engine/render/image.h"

namespace tovin {
namespace {

// On the garden's own sorting layer, or it would be drawn behind the whole garden.
constexpr int kLightOrder = 18;
// The light's child that is the key itself.
constexpr const char* kLitKey = "Key";

Colour Rgba8(int r, int g, int b, int a) { return Colour::Bytes(r, g, b, a); }

}  // namespace

PianoKeyLight::PianoKeyLight(const Ref<Object>& model, const std::vector<Vec2>& keyPlaces)
    : model_(model), keyPlaces_(keyPlaces), unused_{Rgba8(240, 255, 0, 160), Rgba8(169, 0, 255, 160),
                                                    Rgba8(255, 0, 223, 160), Rgba8(255, 81, 0, 160),
                                                    Rgba8(0, 255, 56, 160),  Rgba8(0, 204, 255, 160)} {}

Colour PianoKeyLight::NextColour() {
  if (unused_.empty()) {
    unused_ = std::move(used_);
    used_.clear();
  }
  Helpers::Shuffle(unused_);
  const Colour colour = unused_.front();
  used_.push_back(colour);
  unused_.erase(unused_.begin());
  return colour;
}

void PianoKeyLight::Light(const Ref<Object>& piano, int key, bool fromLeft) {
  if (key < 1 || key > static_cast<int>(keyPlaces_.size())) return;
  const Colour colour = NextColour();
  if (!shown_) {
    if (!model_ || !piano) return;
    shown_ = model_->Copy(piano);
    shown_->name = model_->name;
    for (const Ref<Particles>& layer : shown_->GetAllInChildren<Particles>()) {
      layer->sorting = Sorting::At(kLightOrder, SortingLayer::NewCC);
    }
    shown_->SetAnchors({fromLeft ? 0.f : 1.f, 0.5f});
  } else {
    shown_->SetActive(false);
  }
  if (const Ref<Particles> light = shown_->Get<Particles>()) light->Tint(colour);
  // The glow's colours are see-through, and pale on a white key: the key itself lights in the full colour.
  if (const Ref<Object> face = shown_->Find(kLitKey)) {
    if (const Ref<Image> image = face->Get<Image>()) image->colour = colour.WithAlpha(1);
  }
  shown_->anchoredPosition = keyPlaces_[key - 1];
  shown_->SetActive(true);
}

void PianoKeyLight::Release() {
  Destroy(shown_);
  shown_ = nullptr;
}

}  // namespace tovin
