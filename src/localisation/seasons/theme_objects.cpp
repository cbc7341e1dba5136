/*
 * Shows and places seasonal objects by language and by screen shape. Visibility follows the
 * language through the Refresh hook, while positions are written on activation and, for the home
 * screen, again at each change of resolution. Positions are set outright from constants or from
 * another object's place, not added to the old value, so doing it again does no harm.
 */
#include "localisation/seasons/theme_objects.h"

#include "app/display/resolution_detector.h"
#include "app/settings/language_traits.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

using Scenery = GameEasterEggs;
using Home = HomeEasterDecorations;

// Added to a tree's anchored position: a tree at (-1000, 40) puts its egg at (380, 22).
constexpr Vec2 kEggFromTree{1380, -18};

struct EasterLayout {
  Vec2 egg1, egg2, flower, basket, bunny, cloud;
};

// The values follow the order of EasterLayout's fields. A class without a case of its own takes
// the default, from which ExtraWide differs in the flower and the bunny alone.
EasterLayout LayoutFor(ScreenType screen) {
  switch (screen) {
    case ScreenType::NearSquare:
    case ScreenType::ExtraTall:
    case ScreenType::Tall: return {{-45, 175}, {275, -11}, {170, 48}, {100, 124}, {130, -9}, {-165, -70}};
    case ScreenType::Normal: return {{-48, 137}, {366, -11}, {170, 0}, {88, 124}, {55, -9}, {-220, -28}};
    case ScreenType::ExtraWide: return {{-28, 175}, {366, -11}, {246, 0}, {50, 124}, {-66, -9}, {-220, -28}};
    default: return {{-28, 175}, {366, -11}, {170, 0}, {50, 124}, {55, -9}, {-220, -28}};
  }
}

}  // namespace

// One of the small parts of the seasonal decorations, kept in one place.
TOVIN_COMPONENT(ObjectsByScript);
// One of the small parts of the seasonal decorations, kept in one place.
TOVIN_COMPONENT(GameEasterEggs);
// One of the small parts of the seasonal decorations, kept in one place.
TOVIN_COMPONENT(HomeEasterDecorations);
// One of the small parts of the seasonal decorations, kept in one place.
TOVIN_COMPONENT(EnglishOnlyDecorations);

void ObjectsByScript::Describe(Schema& schema) {
  schema.Field("EnglisItemList", &ObjectsByScript::EnglisItemList)
      .Field("NonEnglishItemList", &ObjectsByScript::NonEnglishItemList);
}

// One question decides both lists, so exactly one of them is shown. An object that stands in both
// ends up as the second loop leaves it.
void ObjectsByScript::PerformACtion() {
  const bool isLikeEnglish = LanguageTraits::HasLetterColoring();
  for (const Ref<Object>& item : EnglisItemList) item->SetActive(isLikeEnglish);
  for (const Ref<Object>& item : NonEnglishItemList) item->SetActive(!isLikeEnglish);
}

void Scenery::Describe(Schema& schema) {
  schema.Field("Egg1", &Scenery::Egg1)
      .Field("Egg2", &Scenery::Egg2)
      .Field("Egg3", &Scenery::Egg3)
      .Field("Tree1", &Scenery::Tree1)
      .Field("Tree2", &Scenery::Tree2)
      .Field("Tree3", &Scenery::Tree3);
}

// Reads the trees at the moment of activation; a tree that moves later does not take its egg along
// until the next one.
void Scenery::OnActivate() {
  Egg1->anchoredPosition = Tree1->anchoredPosition + kEggFromTree;
  Egg2->anchoredPosition = Tree2->anchoredPosition + kEggFromTree;
  Egg3->anchoredPosition = Tree3->anchoredPosition + kEggFromTree;
}

void Home::Describe(Schema& schema) {
  schema.Field("Egg1", &Home::Egg1)
      .Field("Egg2", &Home::Egg2)
      .Field("Flower", &Home::Flower)
      .Field("Basket", &Home::Basket)
      .Field("Bunny", &Home::Bunny)
      .Field("Bunny_cloud", &Home::Bunny_cloud);
}

// Places them at once as well as subscribing, for the resolution may have changed while this was
// inactive and not listening.
void Home::OnActivate() {
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &Home::PlaceDecorations);
  PlaceDecorations();
}

void Home::OnDeactivate() { ResolutionDetector::OnResolutionChangedEvent.Remove(this); }

// The references are used without a test, so each of them has to be set in the scene.
void Home::PlaceDecorations() {
  const EasterLayout layout = LayoutFor(ResolutionDetector::ScreenClass());
  Egg1->anchoredPosition = layout.egg1;
  Egg2->anchoredPosition = layout.egg2;
  Flower->anchoredPosition = layout.flower;
  Basket->anchoredPosition = layout.basket;
  Bunny->anchoredPosition = layout.bunny;
  Bunny_cloud->anchoredPosition = layout.cloud;
}

void EnglishOnlyDecorations::OnCreate() {
  // The first one created keeps the place; a later one does not replace it while the reference
  // holds.
  if (!Instance) Instance = this;
}

}  // namespace tovin
