// Which seasonal decorations are shown, and where they stand.
#pragma once

#include <vector>

#include "localisation/language_follower.h"

namespace tovin {

// Shows one list of objects in the languages that are written like English, and another in the rest.
class ObjectsByScript : public LanguageFollower {
 public:
  std::vector<Ref<Object>> EnglisItemList, NonEnglishItemList;

  static void Describe(Schema& schema);
  void PerformACtion();

 private:
  void Refresh() override { PerformACtion(); }
  void OnGameplayLanguageChanged() override {}
};

// Lays each egg of the games' scenery beside its tree.
class GameEasterEggs : public Component {
 public:
  Ref<Object> Egg1, Egg2, Egg3, Tree1, Tree2, Tree3;

  static void Describe(Schema& schema);

 private:
  void OnActivate() override;
};

// Places the home screen's Easter decorations for the shape of the screen.
class HomeEasterDecorations : public Component {
 public:
  Ref<Object> Egg1, Egg2, Flower, Basket, Bunny, Bunny_cloud;

  static void Describe(Schema& schema);

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  void PlaceDecorations();
};

// Marks the holder of the decorations, which the home screen shows only in English.
class EnglishOnlyDecorations : public Component {
 public:
  static inline Ref<EnglishOnlyDecorations> Instance;

 private:
  void OnCreate() override;
};

}  // namespace tovin
