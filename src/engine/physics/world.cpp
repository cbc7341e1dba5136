// The physics layer over Box2D: keeps a Box2D body for each Body and for each collider of scenery, builds
// fixtures from the colliders' shapes, steps the world and finds what touches.
#include "engine/physics/world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/physics/body.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"
#include "engine/physics/shapes.h"

namespace tovin {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr Vec2 kEarthGravity(0, -9.81f);
// Less than this between two places is rounding, not code moving an object.
constexpr float kSamePlace = 1e-5f;

b2Vec2 ToBox(Vec2 point) { return {point.x, point.y}; }
Vec2 FromBox(b2Vec2 point) { return {point.x, point.y}; }

// Where an object stands as a body sees it: its pivot and the angle of its x axis, and what is left of its
// world matrix without them (scale, mirroring, shear), which goes into the fixtures' shapes.
struct Frame {
  Vec2 position;
  float radians = 0;
  Matrix form;

  // Turning the axes back by the angle leaves the form. An object turned 90 degrees and scaled 2
  // by 3 has axes (0,2) and (-3,0), which become (2,0) and (0,3).
  static Frame Of(const Object& object) {
    const Matrix world = object.WorldMatrix();
    const float radians = std::atan2(world.xAxis.y, world.xAxis.x);
    return {world.origin, radians, Matrix::Of({}, -Degrees(radians)) * Matrix{world.xAxis, world.yAxis, {}}};
  }
  // The remainder compares angles within one turn. Box2D's angle keeps counting, so it may read
  // 370 degrees where the matrix gives 10; a plain difference would put the body back at every
  // step.
  bool Differs(Vec2 otherPosition, float otherRadians) const {
    return Distance(position, otherPosition) > kSamePlace ||
           std::abs(std::remainder(radians - otherRadians, 2 * kPi)) > kSamePlace;
  }
};

// Puts a Box2D body where its object stands, unless it is there already. One that has gone to sleep is woken,
// or it would hang where it was put.
void Place(b2Body& body, const Frame& frame) {
  if (!frame.Differs(FromBox(body.GetPosition()), body.GetAngle())) return;
  body.SetTransform(ToBox(frame.position), frame.radians);
  body.SetAwake(true);
}

struct BodyRecord {
  Ref<Body> body;
  // Only compared, so that Withdraw finds the record by address without asking the Ref.
  const Body* key = nullptr;
  b2Body* box = nullptr;
};

struct ColliderRecord {
  Ref<Collider> collider;
  const Collider* key = nullptr;
  // A collider that is enlisted again gets a new number, so its old touches end and any that
  // remain begin anew.
  uint64_t serial = 0;
  const BodyRecord* body = nullptr;  // None for scenery.
  b2Body* scenery = nullptr;         // Its own body while it has no Body.
  // Set once Build has run, even if the shape gave no fixtures, so an unchanged empty shape is not
  // built again at each Sync.
  b2Body* attachedTo = nullptr;
  std::vector<b2Fixture*> fixtures;
  ColliderShape built;  // In the body's frame, as the fixtures were made.
  bool builtAsTrigger = false;
};

struct WorldState {
  std::unique_ptr<b2World> box;
  Vec2 gravity = kEarthGravity;
  // Held by pointer because fixtures and collider records keep the addresses of records, which
  // must not move when a vector grows.
  std::vector<std::unique_ptr<BodyRecord>> bodies;
  std::vector<std::unique_ptr<ColliderRecord>> colliders;
  physics::Pairs touching;
  uint64_t serials = 0;
};

WorldState& world = PerRun<WorldState>();

b2World& Box() {
  // Made on first need with the gravity stored so far, so SetGravity also works before there is a
  // world.
  if (!world.box) world.box = std::make_unique<b2World>(ToBox(world.gravity));
  return *world.box;
}

ColliderRecord& RecordOf(b2Fixture& fixture) {
  // Build stores this pointer in each fixture it makes, and the fixtures go before their record
  // does.
  return *reinterpret_cast<ColliderRecord*>(fixture.GetUserData().pointer);
}

// Finds only an enlisted Body; a collider whose object has none becomes scenery.
const BodyRecord* BodyOn(const Object& object) {
  for (const auto& record : world.bodies) {
    if (record->body && &record->body->Self() == &object) return record.get();
  }
  return nullptr;
}

// Needs attachedTo to be set if there are fixtures, so callers test it first.
void Detach(ColliderRecord& record) {
  for (b2Fixture* fixture : record.fixtures) record.attachedTo->DestroyFixture(fixture);
  record.fixtures.clear();
  record.attachedTo = nullptr;
}

// The shape in the frame of the body, with the radius scaled as the area is.
ColliderShape InFrame(ColliderShape shape, const Matrix& form) {
  for (Vec2& point : shape.points) point = form.Point(point);
  shape.radius *= std::sqrt(std::abs(form.Determinant()));
  return shape;
}

void Build(ColliderRecord& record, b2Body& target, ColliderShape shape, bool trigger) {
  b2FixtureDef definition;
  definition.isSensor = trigger;
  // With the same density everywhere, a dynamic body's mass follows the area of its fixtures.
  definition.density = 1;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(&record);
  const auto add = [&](const b2Shape& made) {
    // Box2D copies the shape in CreateFixture, so a local one is enough.
    definition.shape = &made;
    record.fixtures.push_back(target.CreateFixture(&definition));
  };
  if (shape.radius > 0 && shape.points.size() == 1) {
    // A circle within Box2D's tolerance gets no fixture, and does not fall through to the polygon
    // branch.
    if (shape.radius > b2_linearSlop) {
      b2CircleShape circle;
      circle.m_p = ToBox(shape.points[0]);
      circle.m_radius = shape.radius;
      add(circle);
    }
  } else {
    // A Box2D polygon must be convex and has a limit on its corners, so one collider may own
    // several fixtures: an L of six corners gives up to four triangles.
    for (const physics::Polygon& piece :
         physics::ConvexPieces(shape.points, b2_maxPolygonVertices, b2_linearSlop)) {
      std::vector<b2Vec2> corners(piece.size());
      std::ranges::transform(piece, corners.begin(), ToBox);
      b2PolygonShape polygon;
      polygon.Set(corners.data(), static_cast<int32>(corners.size()));
      add(polygon);
    }
  }
  record.attachedTo = &target;
  record.built = std::move(shape);
  record.builtAsTrigger = trigger;
}

b2BodyType BoxType(Body::Kind kind) {
  switch (kind) {
    case Body::Kind::Static: return b2_staticBody;
    case Body::Kind::Kinematic: return b2_kinematicBody;
    case Body::Kind::Dynamic: return b2_dynamicBody;
  }
  return b2_staticBody;
}

b2Body& NewBody(b2BodyType type, const Frame& frame) {
  b2BodyDef definition;
  definition.type = type;
  definition.position = ToBox(frame.position);
  definition.angle = frame.radians;
  return *Box().CreateBody(&definition);
}

void Sync(BodyRecord& record) {
  const Body& body = *record.body;
  const Frame frame = Frame::Of(body.Self());
  if (!record.box) record.box = &NewBody(BoxType(body.kind), frame);
  if (record.box->GetType() != BoxType(body.kind)) record.box->SetType(BoxType(body.kind));
  record.box->SetGravityScale(body.gravityScale);
  if (record.box->IsFixedRotation() != body.fixedRotation) record.box->SetFixedRotation(body.fixedRotation);
  Place(*record.box, frame);
  // Only a change, since any velocity given wakes the body and would keep it from ever going to sleep.
  const Vec2 velocity = body.kind == Body::Kind::Dynamic ? body.velocity : Vec2();
  // A dynamic body's velocity was read back after the last step, so the two differ only when code
  // has set a new one.
  if (FromBox(record.box->GetLinearVelocity()) != velocity) record.box->SetLinearVelocity(ToBox(velocity));
}

void Sync(ColliderRecord& record) {
  const Collider& collider = *record.collider;
  const Frame frame = Frame::Of(collider.Self());
  // Looked up at each Sync, as a Body may have joined or left the object since the last one.
  record.body = BodyOn(collider.Self());
  if (record.body && record.scenery) {
    if (record.attachedTo == record.scenery) {
      // Destroying the scenery body below also destroys its fixtures, so here their pointers are
      // only forgotten.
      record.fixtures.clear();
      record.attachedTo = nullptr;
    }
    Box().DestroyBody(std::exchange(record.scenery, nullptr));
  }
  if (!record.body && !record.scenery) record.scenery = &NewBody(b2_staticBody, frame);
  if (record.scenery) Place(*record.scenery, frame);

  b2Body& target = record.body ? *record.body->box : *record.scenery;
  // The position is not part of the form, so an object that only moves keeps its fixtures, while a
  // new scale or offset rebuilds them.
  ColliderShape shape = InFrame(collider.LocalShape(), frame.form);
  const bool same = record.attachedTo == &target && record.builtAsTrigger == collider.isTrigger &&
                    record.built.radius == shape.radius && record.built.points == shape.points;
  if (same) return;
  // Build appends to the fixtures and overwrites attachedTo, so the old ones have to go first.
  if (record.attachedTo) Detach(record);
  Build(record, target, std::move(shape), collider.isTrigger);
}

// Brings the world up to where the scene stands now.
void Sync() {
  // Bodies come first: a collider attaches to its body's Box2D body, which is made here on the
  // first Sync.
  for (const auto& record : world.bodies) {
    if (record->body) Sync(*record);
  }
  for (const auto& record : world.colliders) {
    if (record->collider) Sync(*record);
  }
}

// A dynamic body puts its object where the step has taken it.
void GiveBackPlaces() {
  for (const auto& record : world.bodies) {
    if (!record->body || record->box->GetType() != b2_dynamicBody) continue;
    Object& object = record->body->Self();
    object.SetWorldPosition(FromBox(record->box->GetPosition()));
    const Object* parent = object.ParentPointer();
    const float parentDegrees = parent ? parent->WorldMatrix().xAxis.Angle() : 0;
    // The object's rotation is relative to its parent: a body at 90 degrees under a parent turned
    // by 30 gets 60.
    object.rotation = Degrees(record->box->GetAngle()) - parentDegrees;
    record->body->velocity = FromBox(record->box->GetLinearVelocity());
  }
}

class Overlaps : public b2QueryCallback {
 public:
  std::vector<b2Fixture*> found;
  bool ReportFixture(b2Fixture* fixture) override {
    found.push_back(fixture);
    // True keeps the query going to the next fixture.
    return true;
  }
};

// Every pair in which a collider on a body meets another, by the shapes themselves and not only their
// bounds, whatever the kinds of the two bodies.
physics::Pairs FindPairs() {
  physics::Pairs touches;
  for (const auto& owned : world.colliders) {
    ColliderRecord& record = *owned;
    // Scenery starts no pair, so two pieces of scenery that overlap are not reported.
    if (!record.body) continue;
    for (b2Fixture* fixture : record.fixtures) {
      Overlaps query;
      Box().QueryAABB(&query, fixture->GetAABB(0));
      for (b2Fixture* found : query.found) {
        ColliderRecord& other = RecordOf(*found);
        // The same body covers the fixture itself and its neighbours. When both colliders have
        // bodies, the lower serial reports the pair: 2 and 5 are found from 2 and skipped from 5.
        // Scenery never searches, so its pair is taken from the body's side whichever number is
        // lower.
        if (found->GetBody() == fixture->GetBody() || (other.body && other.serial < record.serial)) continue;
        const bool first = record.serial < other.serial;
        const physics::PairKey key = first ? physics::PairKey(record.serial, other.serial)
                                           : physics::PairKey(other.serial, record.serial);
        // Colliders of several pieces can meet more than once, and the first overlap settles the
        // pair.
        if (touches.contains(key) ||
            !b2TestOverlap(fixture->GetShape(), 0, found->GetShape(), 0, fixture->GetBody()->GetTransform(),
                           found->GetBody()->GetTransform())) {
          continue;
        }
        // The object is kept beside the collider, so that its handlers can still hear an Exit
        // after the collider has gone.
        const physics::Side mine{record.collider, &record.collider->Self()};
        const physics::Side theirs{other.collider, &other.collider->Self()};
        // The sides follow the order of the key, so a side's index means the same collider at each
        // step and its told flag can be carried over by index.
        touches[key] = {first ? std::array{mine, theirs} : std::array{theirs, mine},
                        record.builtAsTrigger || other.builtAsTrigger};
      }
    }
  }
  return touches;
}

class RayHits : public b2RayCastCallback {
 public:
  explicit RayHits(bool nearestOnly) : nearestOnly_(nearestOnly) {}

  std::vector<std::pair<b2Fixture*, RayHit>> hits;

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    // The distance holds the fraction of the ray's length until Cast multiplies it.
    hits.push_back({fixture, {RecordOf(*fixture).collider, FromBox(point), FromBox(normal), fraction}});
    // Returning the fraction cuts the ray off at this hit, so only nearer ones can follow; 1 keeps
    // its full length. Box2D reports hits in no set order.
    return nearestOnly_ ? fraction : 1;
  }

 private:
  bool nearestOnly_;
};

std::vector<RayHit> Cast(Vec2 from, Vec2 to, bool nearestOnly) {
  const float length = Distance(from, to);
  // Box2D cannot cast a ray without length.
  if (!world.box || length <= kSamePlace) return {};
  // Objects may have moved since the last step, and the ray should meet them where they stand now.
  Sync();
  RayHits cast(nearestOnly);
  Box().RayCast(&cast, ToBox(from), ToBox(to));
  std::ranges::sort(cast.hits, [](const auto& a, const auto& b) {
    // The serial settles equal distances, so the order of hits is repeatable.
    return std::pair(a.second.distance, RecordOf(*a.first).serial) <
           std::pair(b.second.distance, RecordOf(*b.first).serial);
  });
  std::vector<RayHit> hits;
  for (auto& [fixture, hit] : cast.hits) {
    // A collider made of several pieces is hit once for each; after sorting, the first is the
    // nearest.
    if (std::ranges::find(hits, hit.collider, &RayHit::collider) != hits.end()) continue;
    // A hit at 0.25 of a ray 8 long is 2 units away.
    hit.distance *= length;
    hits.push_back(std::move(hit));
    if (nearestOnly) break;
  }
  return hits;
}

}  // namespace

namespace physics {

void Enlist(Collider& collider) {
  // Step and the ray casts do nothing until this world exists. The collider's fixtures wait for
  // the next Sync.
  Box();
  world.colliders.push_back(std::make_unique<ColliderRecord>());
  ColliderRecord& record = *world.colliders.back();
  record.collider = &collider;
  record.key = &collider;
  record.serial = ++world.serials;
}

void Withdraw(const Collider& collider) {
  const auto record = std::ranges::find_if(
      world.colliders, [&](const std::unique_ptr<ColliderRecord>& each) { return each->key == &collider; });
  if (record == world.colliders.end()) return;
  // The fixtures go before the scenery body, whose destruction would leave their pointers
  // dangling.
  if ((*record)->attachedTo) Detach(**record);
  if ((*record)->scenery) Box().DestroyBody((*record)->scenery);
  world.colliders.erase(record);
}

void Enlist(Body& body) {
  Box();
  world.bodies.push_back(std::make_unique<BodyRecord>());
  world.bodies.back()->body = &body;
  world.bodies.back()->key = &body;
}

void Withdraw(const Body& body) {
  const auto record = std::ranges::find_if(
      world.bodies, [&](const std::unique_ptr<BodyRecord>& each) { return each->key == &body; });
  if (record == world.bodies.end()) return;
  for (const auto& collider : world.colliders) {
    // A body not yet synced has no Box2D body, and its null would match every collider that is
    // attached to nothing; hence the second test. The detached colliders become scenery at the
    // next Sync unless their object has another Body.
    if (collider->attachedTo == (*record)->box && collider->attachedTo) Detach(*collider);
    if (collider->body == record->get()) collider->body = nullptr;
  }
  if ((*record)->box) Box().DestroyBody((*record)->box);
  world.bodies.erase(record);
}

}  // namespace physics

void Physics::SetGravity(Vec2 gravity) {
  world.gravity = gravity;
  if (world.box) world.box->SetGravity(ToBox(gravity));
}

std::optional<RayHit> Physics::RayCast(Vec2 origin, Vec2 direction, float distance) {
  // Only the direction counts, not its length: from the origin, (3,4) with distance 10 ends at
  // (6,8).
  std::vector<RayHit> hits = Cast(origin, origin + direction.Normalised() * distance, true);
  if (hits.empty()) return std::nullopt;
  return std::move(hits.front());
}

std::vector<RayHit> Physics::LineCastAll(Vec2 from, Vec2 to) { return Cast(from, to, false); }

void Physics::Step(float seconds) {
  // Touches left after the last collider has gone still owe their exits, so they keep the step
  // running.
  if (!world.box || (world.colliders.empty() && world.bodies.empty() && world.touching.empty())) return;
  Sync();
  world.box->Step(seconds, kVelocityIterations, kPositionIterations);
  GiveBackPlaces();
  // Handlers run last, when all pairs are found and Box2D has finished its step, during which it
  // forbids making or destroying bodies.
  physics::DeliverContacts(world.touching, FindPairs());
}

}  // namespace tovin
