// The four friends at their busiest: squashing, stretching and popping props, all at once.
#include "bench/bench.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene.h"

namespace tovin {
namespace {

TOVIN_BENCH(cast) {
  // Set before Start, so that the game opens on a bare stage instead of its usual first scene.
  bench.options.firstScene = [] { Object::Create("Stage").Add<CanvasScaler>(); };
  bench.Start();
  std::vector<Ref<Skeleton>> friends;
  bench.TimeOnce("reading four rigs", [&] {
    for (const char* rig : {"tovin", "pella", "sorra", "quindle"}) {
      Object& object = Object::Create(rig, Scene::Find("Stage"));
      // The list grows with each friend, so they stand at -420, -140, 140 and 420.
      object.anchoredPosition = {-420 + 280.f * friends.size(), -240};
      object.scale = Vec2::All(1.25f);
      friends.emplace_back(object.Add<Skeleton>())->SetRig(rig);
    }
  });
  const char* motions[] = {"whistle", "dance", "cheer", "thumbs-up", "flip", "run"};
  bench.Measure([&] {
    for (size_t round = 0; round < std::size(motions); ++round) {
      for (size_t i = 0; i < friends.size(); ++i) {
        // Each friend is one motion ahead of the one before: in round 4 they flip, run, whistle
        // and dance. Over six rounds each plays all six.
        friends[i]->Play(motions[(round + i) % std::size(motions)], Skeleton::kLoop);
      }
      bench.Wait(1.5f);
    }
  });
}

}  // namespace
}  // namespace tovin
