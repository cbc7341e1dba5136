/*
 * Checks particle timing, the ready-made effects, trails and the ribbon mesh. Most tests build or
 * instantiate objects, let game time run with Pass, and then look at counts, liveness or a
 * captured picture. The ribbon test needs no scene: it builds a mesh from a path and measures its
 * triangles.
 */
#include "engine/effects/particles.h"
#include "engine/effects/ribbon.h"
#include "engine/effects/ribbon_mesh.h"
#include "engine/frame_loop.h"
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

using EffectsTest = SceneTest;

TEST_F(EffectsTest, ParticlesKeepToTheirTimetable) {
  Particles& particles = *Build(R"(<object>
      <Particles playOnActivate="false" delay="0.5" burst="10" rate="20" duration="1" lifetime="2"/>
      <object name="Layer"><Particles burst="3" lifetime="4"/></object></object>)")
                              .Get<Particles>();
  Pass(1);
  EXPECT_FALSE(particles.IsPlaying());
  EXPECT_EQ(particles.TotalSeconds(), 4);
  particles.Play();
  // Times from Play: 0.4 is before the delay ends, and the pause of 5 s does not count. At 1.9 the
  // burst of 10 and one second at rate 20 make 30, none yet 2 s old. At 3.8 the last of them, born
  // by 1.5, are gone, but Layer's 4 s keep the effect playing until 4.1 is past them.
  Pass(0.4f);
  EXPECT_EQ(particles.Count(), 0);
  particles.Pause();
  Pass(5);
  particles.Play();
  Pass(1.5f);
  EXPECT_NEAR(particles.Count(), 30, 1);
  Pass(1.9f);
  EXPECT_EQ(particles.Count(), 0);
  EXPECT_TRUE(particles.IsPlaying());
  Pass(0.3f);
  EXPECT_FALSE(particles.IsPlaying());
}

TEST_F(EffectsTest, TheKitsBurstsRemoveThemselvesAndLeaveTheGamesRandomNumbersAlone) {
  // A copy of the stream, not a reference: if an effect drew from the game's stream, the two would
  // give different next numbers.
  RandomStream untouched = Random::Stream();
  for (const std::string name : {"Confetti", "Stars", "Pop", "Dust", "Sparkle", "ConfettiRain"}) {
    const Ref<Object> effect = Instantiate("Effects/" + name, nullptr);
    Pass(0.2f);
    EXPECT_GT(effect->Get<Particles>()->Count(), 0) << name;
    Pass(effect->Get<Particles>()->TotalSeconds());
    // The Ref turns false once its object is destroyed. Sparkle and ConfettiRain are the two that
    // stay.
    EXPECT_EQ(static_cast<bool>(effect), name == "Sparkle" || name == "ConfettiRain") << name;
  }
  EXPECT_EQ(Random::Stream().Next(), untouched.Next());
}

TEST_F(EffectsTest, ParticlesLookTheSameUnderACanvasAndInTheWorld) {
  for (const char* name : {"Effects/Confetti", "Effects/Sparkle"}) {
    const auto picture = [&](float parentScale) {
      ResetEngine();
      Object& parent = Object::Create("Parent");
      parent.scale = Vec2::All(parentScale);
      Instantiate(name, parent);
      Pass(0.5f);
      return CaptureFrame().EncodePng();
    };
    const std::string inTheWorld = picture(1);
    EXPECT_TRUE(picture(1.f / 64) == inTheWorld) << name;
    // A doubled scale must change the picture, which shows that the comparison can tell pictures
    // apart.
    EXPECT_TRUE(picture(2) != inTheWorld) << name;
  }
}

TEST_F(EffectsTest, ATrailRemembersWhereItsObjectHasBeenUntilItIsHidden) {
  Object& pen = Build("<object scale='100'><Trail/></object>");
  Trail& trail = *pen.Get<Trail>();
  // The step of 0.01 is too short to add a point, and 20 s at each place do not make the older
  // ones expire.
  for (const Vec2 place : {Vec2(1, 1), Vec2(1, 1.01f), Vec2(2, 1)}) {
    pen.SetWorldPosition(place);
    Pass(20);
  }
  EXPECT_EQ(trail.Points(), (std::vector<Vec2>{{1, 1}, {2, 1}}));
  pen.SetActive(false);
  EXPECT_TRUE(trail.Points().empty());
}

TEST(RibbonTest, ACornerIsRoundOutsideAndDoesNotFoldInside) {
  for (const int pointsPerSide : {1, 60}) {
    std::vector<Vec2> path;
    for (int i = -pointsPerSide; i <= pointsPerSide; ++i) {
      path.push_back(Vec2(std::min(i, 0), std::max(i, 0)) * 3.1f / pointsPerSide);
    }
    const RibbonMesh mesh = BuildRibbon(path, {.tileLength = 2});
    float area = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
      area += std::abs(Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    // Two arms of 3.1 by 1 make 6.2. Their overlap inside the corner, 0.5 by 0.5, counts once, and
    // the outside adds a quarter circle of radius 0.5, pi / 16. Areas are summed without sign, so
    // a fold would add to the total.
    EXPECT_NEAR(area, 6.2f - 0.25f + kPi / 16, 0.01f) << pointsPerSide;
    EXPECT_NEAR(mesh.vertices.back().uv.x, 3.1f, 1e-3);
  }
}

}  // namespace
}  // namespace tovin
