// What the toys' tests share: a garden's viewport and content with toys built from the garden pack's own
// templates, and stand-ins for the lion and the rabbit with their real rigs.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/packs/room_pack_loader.h"
#include "engine/assets/zip_library.h"
#include "engine/core/clock.h"
#include "engine/render/canvas.h"
#include "engine/scene/templates.h"
#include "garden/characters/pella_drag_control.h"
#include "garden/characters/tovin_drag_control.h"
#include "garden/core/garden_places.h"
#include "garden/core/garden_state_info.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "stand_in_character.h"
#include "support/scene_test.h"

namespace tovin {

class ToysTest : public SceneTest {
 protected:
  ToysTest() { Reset(); }

  // A fresh garden, the last one gone.
  void Reset() {
    Destroy(garden_);
    garden_ = &Build(R"(<object name="Garden" size="1136,640">
        <object name="Viewport" anchor="fill">
          <object name="Content" anchor="left" pivot="left" size="6400,640"/>
        </object>
      </object>)");
    GardenPlaces::Publish(
        {.viewport = garden_->FindBelow("Viewport"), .content = garden_->FindBelow("Content")});
    played_.clear();
  }
  Ref<Object> Content() const { return garden_->FindBelow("Content"); }
  Ref<Object> Viewport() const { return garden_->FindBelow("Viewport"); }

  // The toy of that template, in the content, after its first frame.
  IGardenActivities& Toy(std::string_view name) {
    const Ref<Object> toy = Template("Toys/" + std::string(name), *pack_).Instantiate(Content());
    toy->name = std::string(name);
    Step();
    return *toy->Pointer<IGardenActivities>();
  }
  // Standing on the lawn, as the garden's own characters do.
  StandInCharacter& Character(CharacterName who) {
    const bool lion = who == CharacterName::Tovin;
    Object& figure = Object::Create(lion ? "Tovin" : "Pella", Content());
    figure.SetAnchors({0, 0.5f});
    figure.pivot = {0.5f, 0};
    figure.SetSize({200, 290});
    figure.anchoredPosition = {300, -300};
    SetGardenSortingOrder(figure, 25);
    Object& rig = Object::Create("Skeleton", figure);
    rig.Add<Skeleton>().SetRig(lion ? "tovin" : "pella");
    StandInCharacter& character = figure.Add<StandInCharacter>();
    character.name = who;
    return character;
  }
  // Every animation started on the character from now on.
  const std::vector<std::string>& Record(StandInCharacter& character) {
    played_.push_back(std::make_unique<std::vector<std::string>>());
    std::vector<std::string>& played = *played_.back();
    character.CharacterSkeleton()->started.Add(
        this, [&played](const std::string& name) { played.push_back(name); });
    return played;
  }
  // As the carrying code does: the hold replaces the toy's animation without clearing it first.
  static void PickUp(StandInCharacter& character) {
    character.status = Status::TummyDragActivity;
    character.CharacterSkeleton()->Play(Played(character.name, "Toy_Garden/Tv_Hanging_P"));
  }
  static std::string Played(CharacterName who, std::string_view lions) {
    StandInCharacter stand;
    stand.name = who;
    return GardenStateInfo::GetActivityWithPrefix(&stand, lions);
  }
  static bool Performing(CharacterName who) {
    return who == CharacterName::Tovin ? TovinDragControl::PlaysOnAToy() : PellaDragControl::PlaysOnAToy();
  }
  static bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (int frame = 0; frame < seconds * Clock::kStepsPerSecond; ++frame) {
      if (done()) return true;
      Step();
    }
    return done();
  }

 private:
  std::unique_ptr<Library> pack_ = ZipLibrary::Open(
      JoinPath(InstalledPacksFolder(), fmt::format("{}.zip", RoomPackLoader::kGardenPackName)));
  Object* garden_ = nullptr;
  std::vector<std::unique_ptr<std::vector<std::string>>> played_;
};

}  // namespace tovin
