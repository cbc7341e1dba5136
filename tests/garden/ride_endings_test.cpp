// Where the rider is left when a ride ends: drawn in front of the toy it leaves, standing on a floor of the
// garden and not on a toy.
#include "garden/core/garden_places.h"
#include "toy_carry.h"

namespace tovin {
namespace {

class RideEndings : public ToyCarryTest {
 protected:
  static Object& Toy(const char* name) { return *GardenPlaces::Current().content->Find(name); }
  void Ride(CharacterDragControl& character, const char* toy) {
    Until([&] { return character.CurrentStatus() == Status::Idle; });
    Carry(character, toy);
    Until([&] { return character.CurrentStatus() != Status::Idle; }, 3);
    Until([&] { return character.CurrentStatus() == Status::Idle; }, 40);
    Wait(1);
  }
};

TEST_F(RideEndings, TheRiderIsDrawnInFrontOfTheHorseAndComesDownFromThePlaneOntoTheLawn) {
  for (const auto& [width, height] : {std::pair{1136, 640}, {1024, 768}, {2340, 1080}}) {
    Stop();
    options.width = width;
    options.height = height;
    OpenReady();
    for (CharacterDragControl* character : std::initializer_list<CharacterDragControl*>{&Lion(), &Rabbit()}) {
      SCOPED_TRACE(testing::Message() << width << "x" << height << " " << character->Self().name);
      Ride(*character, "Horse");
      EXPECT_GT(GardenSortingOrder(character->Self()), GardenSortingOrder(Toy("Horse")));
      Ride(*character, "Plane");
      const Object& piano = Toy("Piano");
      EXPECT_NEAR(character->Self().anchoredPosition.y, GardenPlaces::Current().bglayer->anchoredPosition.y,
                  2)
          << "on the lawn, not on the piano's lid";
      EXPECT_GT(GardenSortingOrder(character->Self()), GardenSortingOrder(piano));
      Wait(3);
      EXPECT_NEAR(character->Self().anchoredPosition.y, GardenPlaces::Current().bglayer->anchoredPosition.y,
                  2)
          << "and walks on it";
    }
  }
}

}  // namespace
}  // namespace tovin

namespace tovin {
namespace {

// The mushroom carried up onto the piano and let go over its keys must come down in front of it, not settle
// on them.
TEST_F(RideEndings, AMushroomLetGoOverThePianoComesDownInFrontOfIt) {
  OpenReady();
  Object& mushroom = Toy("MushRoom");
  const Object& piano = Toy("Piano");
  BringIntoView(piano);
  for (const float height : {0.8f, 0.55f, 0.3f}) {
    SCOPED_TRACE(height);
    const Rect keys = RectOf(piano);
    Drag(RectOf(mushroom).Centre(), {keys.Centre().x, keys.min.y + keys.size.y * height}, 0.5f);
    Wait(1);
    EXPECT_LT(mushroom.anchoredPosition.y, piano.anchoredPosition.y) << "in front of the piano, on the lawn";
    EXPECT_GT(GardenSortingOrder(mushroom), GardenSortingOrder(piano));
    EXPECT_TRUE(IsTappable("MushRoom")) << "and can be taken again";
  }
}

}  // namespace
}  // namespace tovin
