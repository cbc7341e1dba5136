#include <fmt/core.h>

#include "engine/animation/skeleton/rig_cache.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/assets/library.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/render/svg.h"
#include "support/scene_test.h"
#include "support/tone.h"

namespace tovin {
namespace {

std::string Square(const char* colour) {
  return fmt::format(
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><path d='M0 0h10v10h-10z' "
      "fill='{}'/></svg>",
      colour);
}

class LibraryCaches : public SceneTest {
 protected:
  LibraryCaches() {
    library.files = {{"art/before.svg", Square("red")},
                     {"art/came.svg", Square("lime")},
                     {"art/held.svg", Square("blue")},
                     {"sounds/came.opus", ToneFile()},
                     {"rigs/doll.svg", "<svg><g id='root'/></svg>"},
                     {"rigs/doll/all.anim", "animation Stand\n  root x 0:0!\n"}};
  }
};

// A screen that came and went, such as a reward between rounds, takes along what was read for it and
// nothing holds any longer: its pictures, its sounds and its friends' rigs. What was read before it came,
// held or not, and what was read since and is still shown, stay as they were.
TEST_F(LibraryCaches, AScreenThatWentTakesAlongWhatWasReadForItAndNothingElse) {
  const std::weak_ptr<Svg> before = Sprite::Load(library, "before").Drawing();
  const long mark = Library::CacheMark();
  Object& screen = Build("<object><Image sprite='came'/><AudioSource clip='came'/></object>");
  screen.Add<Skeleton>().SetRig("doll", library);
  const std::weak_ptr<Svg> came = Sprite::Load(library, "came").Drawing();
  const std::weak_ptr<LoadedRig> rig = LoadRig("doll", library);
  const Sprite held = Sprite::Load(library, "held");
  Step();
  Library::ForgetCachedSince(mark);
  EXPECT_EQ(Sprite::Load(library, "came").Drawing(), came.lock()) << "still shown";
  EXPECT_EQ(LoadRig("doll", library), rig.lock());

  Destroy(screen);
  Step();
  EXPECT_GT(Library::ForgetCachedSince(mark), 0);
  EXPECT_TRUE(came.expired());
  EXPECT_TRUE(rig.expired());
  EXPECT_FALSE(before.expired());
  EXPECT_EQ(Sprite::Load(library, "before").Drawing(), before.lock());
  EXPECT_EQ(Sprite::Load(library, "held"), held);
  library.files["sounds/came.opus"] = "no longer a sound";
  EXPECT_FALSE(AudioClip::Find(library, "came")) << "read again when next asked for";
  EXPECT_NE(Faults().find("came"), std::string::npos);
}

}  // namespace
}  // namespace tovin
