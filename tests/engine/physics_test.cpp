/*
 * Places colliders on a scaled canvas, runs the world for some steps and compares the contacts
 * that were heard, as text, with what is expected. Every object made through the fixture carries a
 * recorder that writes into the fixture's one list, so the text also fixes the order in which the
 * two sides are told. Ray and line queries, resting bodies and the splitting of polygons are
 * checked directly by their results.
 */
#include "engine/physics/physics.h"

#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "engine/physics/body.h"
#include "engine/physics/shapes.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

// Notes "<object> <moment> <other>" for every contact but stays, which it counts.
class Recorder : public Component, public ContactHandler {
 public:
  // Points at the fixture's list and is not owned; it must be set before the first contact, as
  // Note uses it unchecked.
  std::vector<std::string>* notes = nullptr;
  int stays = 0;
  // Destroys this object or the other's when first told of a contact.
  enum class Destroys { Nothing, Itself, Other } destroys = Destroys::Nothing;

  void OnCollisionEnter(const Contact& contact) override { Note("hits", contact); }
  void OnCollisionStay(const Contact&) override { ++stays; }
  void OnCollisionExit(const Contact& contact) override { Note("leaves", contact); }
  void OnTriggerEnter(const Contact& contact) override { Note("enters", contact); }
  void OnTriggerStay(const Contact&) override { ++stays; }
  void OnTriggerExit(const Contact& contact) override { Note("exits", contact); }

 private:
  void Note(const char* moment, const Contact& contact) {
    // The note is written before anything is destroyed, while both names can still be read. An
    // exit may come after the other object has gone, which gives "?".
    notes->push_back(Self().name + " " + moment + " " + (contact.other ? contact.other->Self().name : "?"));
    if (destroys == Destroys::Itself) Self().Destroy();
    if (destroys == Destroys::Other && contact.other) contact.other->Self().Destroy();
  }
};

class PhysicsTest : public SceneTest {
 protected:
  // Canvas units, as on the reference canvas: 64 to a world unit.
  Object& canvas = Object::Create("Canvas");

  PhysicsTest() { canvas.scale = Vec2::All(1 / 64.f); }

  template <class Shape>
  Shape& Add(const char* name, Vec2 at, bool trigger = false, Ref<Object> parent = nullptr) {
    // With no parent given the object goes under the canvas, so positions and sizes are in canvas
    // units: a radius of 32 is half a world unit.
    Object& object = Object::Create(name, parent ? parent : Ref<Object>(canvas));
    object.anchoredPosition = at;
    object.Add<Recorder>().notes = &notes;
    Shape& shape = object.Add<Shape>();
    shape.isTrigger = trigger;
    return shape;
  }
  CircleCollider& Ball(const char* name, Vec2 at, float radius = 32, bool trigger = false) {
    CircleCollider& ball = Add<CircleCollider>(name, at, trigger);
    ball.radius = radius;
    return ball;
  }
  BoxCollider& Box(const char* name, Vec2 at, Vec2 size = {64, 64}, bool trigger = false) {
    BoxCollider& box = Add<BoxCollider>(name, at, trigger);
    box.size = size;
    return box;
  }
  // Empties the list as it reads it, so each expectation covers only what was heard since the last
  // one.
  std::string TakeNotes() { return Join(std::exchange(notes, {}), ", "); }

  std::vector<std::string> notes;
};

TEST_F(PhysicsTest, ATweenedColliderMeetsSceneryOnceEachWayWhenEitherHasABody) {
  struct Case {
    bool moverBody, moverTrigger, poleTrigger;
    const char* heard;
  };
  const Case cases[] = {
      {true, true, false, "Sub enters Pole, Pole enters Sub | Sub exits Pole, Pole exits Sub"},
      {true, false, true, "Sub enters Pole, Pole enters Sub | Sub exits Pole, Pole exits Sub"},
      {true, false, false, "Sub hits Pole, Pole hits Sub | Sub leaves Pole, Pole leaves Sub"},
      {false, true, false, " | "},
  };
  for (const Case& test : cases) {
    CircleCollider& sub = Ball("Sub", {-192, 0}, 32, test.moverTrigger);
    if (test.moverBody) sub.Self().Add<Body>().kind = Body::Kind::Kinematic;
    BoxCollider& pole = Box("Pole", {0, 0}, {64, 64}, test.poleTrigger);
    tween::MoveX(sub.Self(), 192, 1).Ease(Ease::Linear);
    // Half of the linear second brings the sub from -192 to 0, right over the pole, after it began
    // to touch at -64. It leaves at 64, two thirds through, so the exit falls in the second pass.
    Pass(0.5f);
    const std::string entered = TakeNotes();
    Pass(0.6f);
    EXPECT_EQ(entered + " | " + TakeNotes(), test.heard) << test.moverBody << test.moverTrigger;
    // Touching while within a world unit of each other: a third of the way there and back.
    EXPECT_NEAR(sub.Self().Get<Recorder>()->stays, test.moverBody ? 19 : 0, 1);
    sub.Self().Destroy();
    pole.Self().Destroy();
    Step();
  }
}

TEST_F(PhysicsTest, LeavingTheWorldEndsATouchAndNothingReachesTheDestroyed) {
  struct Case {
    Recorder::Destroys destroys;
    const char* atOnce;
    const char* next;
  };
  const Case cases[] = {
      {Recorder::Destroys::Nothing,
       "Sub enters Pole A, Pole A enters Sub, Sub enters Pole B, Pole B enters Sub", ""},
      // Each pole goes before it hears, and the sub is told that they have gone.
      {Recorder::Destroys::Other, "Sub enters Pole A, Sub enters Pole B", "Sub exits ?, Sub exits ?"},
      {Recorder::Destroys::Itself, "Sub enters Pole A", ""},
  };
  for (const Case& test : cases) {
    const Ref<Object> sub = &Ball("Sub", {0, 0}, 32, true).Self();
    sub->Add<Body>().kind = Body::Kind::Kinematic;
    sub->Get<Recorder>()->destroys = test.destroys;
    // Both poles overlap the sub, and each other too, but neither has a body, so no contact
    // between them is expected. References are held because a recorder may destroy its object
    // during the step.
    const Ref<Object> poles[] = {&Box("Pole A", {10, 0}).Self(), &Box("Pole B", {-10, 0}).Self()};
    Step();
    EXPECT_EQ(TakeNotes(), test.atOnce);
    Step();
    EXPECT_EQ(TakeNotes(), test.next);
    EXPECT_EQ(Faults(), "");
    for (const Ref<Object>& object : {sub, poles[0], poles[1]}) Destroy(object);
    Step();
  }

  CircleCollider& ball = Ball("Ball", {0, 0});
  ball.Self().Add<Body>().kind = Body::Kind::Kinematic;
  BoxCollider& target = Box("Target", {20, 0});
  Step();
  EXPECT_EQ(TakeNotes(), "Ball hits Target, Target hits Ball");
  target.SetEnabled(false);
  Step();
  EXPECT_EQ(TakeNotes(), "Ball leaves Target, Target leaves Ball");
  target.SetEnabled(true);
  // The two still overlap and both colliders are enabled; only the missing body keeps the contact
  // from starting again.
  ball.Self().Get<Body>()->Remove();
  Step();
  EXPECT_EQ(TakeNotes(), "") << "scenery meets only bodies";
}

TEST_F(PhysicsTest, RaysFindTheNearestColliderAndLinesEveryOneInOrder) {
  const BoxCollider& near = Box("Near", {128, 0}, {64, 64}, true);
  // In world units the centre is 128 / 64 = 2 and the side 1, so the box starts at 1.5.
  EXPECT_EQ(near.Bounds(), Rect({1.5f, -0.5f}, {1, 1}));
  BoxCollider& middle = Box("Middle", {256, 0});
  Ball("Far", {384, 0});
  Box("Around", {0, 0}, {32, 32});

  // The ray starts inside Around, which is not reported; Near is, although it is a trigger. No
  // step has run, so queries must see colliders as they are now.
  const std::optional<RayHit> hit = Physics::RayCast({0, 0}, {1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Self().name, "Near");
  EXPECT_NEAR(hit->distance, 1.5f, 1e-4f);
  EXPECT_NEAR(Distance(hit->point, {1.5f, 0}), 0, 1e-4f);
  EXPECT_NEAR(Distance(hit->normal, {-1, 0}), 0, 1e-5f);
  EXPECT_FALSE(Physics::RayCast({0, 0}, {1, 0}, 1.4f));
  EXPECT_FALSE(Physics::RayCast({0, 0}, {0, 1}, 10));

  const auto names = [](Vec2 from, Vec2 to) {
    std::vector<std::string> seen;
    for (const RayHit& each : Physics::LineCastAll(from, to)) seen.push_back(each.collider->Self().name);
    return Join(seen, " ");
  };
  // Coming from outside, the line enters Around last. Started at the origin, inside it, the line
  // below leaves it out.
  EXPECT_EQ(names({10, 0}, {0, 0}), "Far Middle Near Around");
  middle.SetEnabled(false);
  EXPECT_EQ(names({0, 0}, {10, 0}), "Near Far");
  EXPECT_EQ(names({0, 0}, {0, 0}), "");
}

TEST_F(PhysicsTest, ADynamicBodyFallsOntoSceneryComesToRestAndMovesItsObject) {
  // The ground's top is at -64 + 32 = -32, so a crate 64 high comes to rest with its centre at 0.
  Box("Ground", {0, -64}, {640, 64});
  BoxCollider& crate = Box("Crate", {0, 192});
  crate.Self().Add<Body>();
  Pass(3);
  EXPECT_EQ(TakeNotes(), "Ground hits Crate, Crate hits Ground");
  EXPECT_NEAR(crate.Self().WorldPosition().y, 0, 0.02f);
  EXPECT_NEAR(crate.Self().rotation, 0, 0.01f);
  EXPECT_NEAR(crate.Self().Get<Body>()->velocity.Length(), 0, 0.01f);

  // Code that moves the object moves the body with it.
  crate.Self().anchoredPosition = {200, 320};
  crate.Self().Get<Body>()->velocity = {0, 0};
  Step();
  EXPECT_NEAR(crate.Self().anchoredPosition.x, 200, 0.01f);
  // One step is enough for gravity to show, and for the old touch to end.
  EXPECT_LT(crate.Self().anchoredPosition.y, 320);
  EXPECT_EQ(TakeNotes(), "Ground leaves Crate, Crate leaves Ground");
}

// A box dropped onto the edge of a step tips over, unless it is kept upright.
TEST_F(PhysicsTest, ABodyKeptUprightIsPushedButNeverTurnedOver) {
  Box("Step", {-64, -64}, {128, 64});
  for (const bool upright : {false, true}) {
    // The step ends at x = 0 and the crate spans -18 to 46: it lands on the edge with its centre
    // beyond it, so a free one must turn.
    BoxCollider& crate = Box(upright ? "Upright" : "Tipping", {14, 128});
    crate.Self().Add<Body>().fixedRotation = upright;
    Pass(2);
    if (upright) {
      EXPECT_FLOAT_EQ(crate.Self().rotation, 0);
    } else {
      EXPECT_GT(std::abs(crate.Self().rotation), 10) << "the step tips a free box";
    }
    crate.Self().Destroy();
    Step();
  }
}

TEST_F(PhysicsTest, APolygonMayBeConcaveAndACollapsedShapeIsNothing) {
  // An L: its notch, top right, is outside.
  PolygonCollider& corner = Add<PolygonCollider>("Corner", {0, 0}, true);
  corner.points = {{0, 0}, {128, 0}, {128, 64}, {64, 64}, {64, 128}, {0, 128}};
  // Both probes lie within the L's bounds of 128 by 128, but the second is 36 from either arm with
  // a radius of only 4, so a test of bounds alone would wrongly report it.
  for (const auto& [name, at] : {std::pair("In arm", Vec2(96, 32)), std::pair("In notch", Vec2(100, 100))}) {
    CircleCollider& probe = Ball(name, at, 4);
    probe.Self().Add<Body>().kind = Body::Kind::Kinematic;
  }
  // A box without height and a polygon whose points lie on one line enclose no area. Both must be
  // passed over without a contact or a fault, even where they overlap Corner.
  Box("Flat", {32, 32}, {64, 0}).Self().Add<Body>().kind = Body::Kind::Kinematic;
  Add<PolygonCollider>("Line", {32, 32}).points = {{0, 0}, {10, 10}, {20, 20}};
  Step();
  EXPECT_EQ(TakeNotes(), "Corner enters In arm, In arm enters Corner");
  EXPECT_EQ(Faults(), "");

  // The same L, this time listed clockwise, so the pieces must also come out turned round.
  const std::vector<physics::Polygon> pieces =
      physics::ConvexPieces({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 8, 0.01f);
  float area = 0;
  for (const physics::Polygon& piece : pieces) {
    for (size_t i = 0; i < piece.size(); ++i) {
      const Vec2 a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
      EXPECT_GE(Cross(b - a, c - b), 0) << "each piece is convex and anticlockwise";
      // Adds up signed areas, to which a clockwise piece would count as negative. The total must
      // be 2 * 2 - 1 * 1 = 3, so a lost or doubled part would show.
      area += Cross(a, b) / 2;
    }
  }
  EXPECT_NEAR(area, 3, 1e-5f);
}

}  // namespace
}  // namespace tovin
