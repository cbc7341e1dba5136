// The bunches on a small stage of their own, where no pack brings clips: what the show does when it has
// nothing to say or nothing to show.
#include <fmt/format.h>

#include "app/display/resolution_detector.h"
#include "app/settings/session.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/text/text.h"
#include "games/video/characters/auto_mode_spine_character_controller.h"
#include "games/video/phase_two/auto_mode_main_content_phase2.h"
#include "games/video/screen/auto_mode.h"
#include "localisation/letters/characters_manager.h"
#include "support/scene_test.h"
#include "support/screen_classes.h"

namespace tovin {
namespace {

// A rig with a single moving part; the clips below turn "arm-right", so the id must match.
constexpr const char* kDoll =
    R"svg(<svg><g id="root"><g id="arm-right" transform="translate(10,-50)"/></g></svg>)svg";

// Gives every row of the dance table a clip, since any row may be drawn for a bunch, and adds the
// greeting and one more dance. Each clip lasts one second, which is what the waits in the tests
// are reckoned from.
std::string DollClips() {
  std::string clips =
      "animation Tv_N_Hey friends let's\n  arm-right turn 0:0 1:10\n"
      "animation Q1_N_Metis_Dance\n  arm-right turn 0:0 1:10\n";
  for (const LetterSpineAnimationInfo& row : DanceTableRows()) {
    clips += fmt::format("animation {}\n  arm-right turn 0:0 1:10\n", row.AnimName);
  }
  return clips;
}

// Builds panels of 4, 7 and 8, the sizes of the English bunches, under each of the three
// alignments, because the alignment is drawn at random. Slots are named from 1, like
// LetterPlaceId.
std::string Panels() {
  std::string xml = R"(<object name="VideoContent" size="1136,640">)";
  for (int alignment : {-1, 0, 1}) {
    xml += fmt::format(R"(<object name="Align_{}" size="1136,640">)", alignment);
    for (int size : {4, 7, 8}) {
      xml += fmt::format(R"(<object name="LetterPanel_{}" size="1136,640">)", size);
      for (int place = 1; place <= size; ++place)
        xml += fmt::format(R"(<object name="{}" size="100"/>)", place);
      xml += "</object>";
    }
    xml += "</object>";
  }
  return xml + "</object>";
}

// The name fills both the object's name and its charType, so the two cannot drift apart. Friends
// start inactive, as the show is to bring them on.
std::string Friends() {
  std::string xml;
  for (const char* name : {"Tovin", "Pella", "Quindle", "Sorra"}) {
    xml += fmt::format(R"(<object name="Spine{0}" size="200" active="false">
        <AutoModeSpineCharacterController charType="{0}" lstAnimations="Q1_N_Metis_Dance"/><Skeleton/></object>)",
                       name);
  }
  return xml;
}

// The attributes refer to objects by name, so "VideoContent" and the Spine names must match what
// Panels and Friends build. The stage starts inactive, which leaves time to set the rigs before
// the show begins.
std::string Stage() {
  return R"(<object name="AutoMode" size="1136,640" active="false">
      <AutoMode imgBGPattern="BGPattern" closeBtn="SafeArea"/>
      <object name="BGPattern" size="2800,640"><Image/></object>
      <object name="SafeArea" size="1136,640">
        <object name="MainContent_VideoMode_Phase2" size="1136,640" active="false">
          <AutoModeMainContentPhase2 VideoContent="VideoContent" cloneLetter="Card" cloneLetterPos="Card"
              BG_1="BG_1" BG_2="BG_2" audioSourceSound="Voice" audioSourceMusic="Music"
              lstSpineChar="SpineTovin, SpinePella, SpineQuindle, SpineSorra">
            <pattern BGId="1" colorCodeLetter="coral"/><pattern BGId="2" colorCodeLetter="teal"/>
          </AutoModeMainContentPhase2>
          <object name="Voice"><AudioSource/></object>
          <object name="Music"><AudioSource/></object>
          <object name="BG_1"/><object name="BG_2"/>)" +
         Panels() + Friends() + R"(
          <object name="Card" size="100"><object name="Center_Spawn"><object name="Image">
            <object name="Text"><Text/><object name="txtMask"><Text/>
              <object name="imgTextPattern"><Image/></object></object></object></object></object></object>
        </object>
      </object>
    </object>)";
}

// Builds the whole stage from text for each opening, with rig and clips served from memory. There
// are no sound clips, so only animations and the show's own waits move it on.
class Bunches : public SceneTest {
 protected:
  Bunches() { library.files = {{"rigs/doll.svg", kDoll}, {"rigs/doll/video.anim", DollClips()}}; }

  // Opens the show on its bunches, every friend with the stand-in rig.
  AutoModeMainContentPhase2& Open(const std::string& language) {
    // The language comes first, because the plan opened below depends on it.
    Session::gameplayLocale = language;
    Object& stage = Build(Stage());
    // The rigs must be in place before the stage is activated: the greeting starts with the show
    // and is timed by its animation.
    for (const Ref<Skeleton>& skeleton : stage.GetAllInChildren<Skeleton>())
      skeleton->SetRig("doll", library);
    stage.SetActive(true);
    Step();
    return *AutoMode::Instance->objContent2;
  }
};

TEST_F(Bunches, WithNoClipsTheLastLetterIsShownAMomentAndItsDanceLeadsToTheLettersOneByOne) {
  AutoModeMainContentPhase2& bunches = Open("EN");
  ASSERT_EQ(bunches.Plan().size(), 26u);
  Pass(1.1f);  // The greeting, which has no clip here, ends by its animation.
  const VideoLettersInfo* shown = bunches.CurrentRecord();
  ASSERT_TRUE(shown);
  // Of the 26 letters only Z stays on show. It closes the bunch of four, hence panel 4, place 4
  // below.
  EXPECT_EQ(shown->curLetter, "Z") << "letters without a clip are passed over, the last one is shown";
  const Ref<Object> letter = bunches.VideoContent->Find(
      fmt::format("Align_{}/LetterPanel_4/4/CurrentLetter", shown->spineAlignment));
  ASSERT_TRUE(letter);
  EXPECT_EQ(letter->Get<Text>("Center_Spawn/Image/Text")->text, "Z");

  // The greeting ended after 1 s, so Z has now been up for about 1.4 s and must still be there.
  Pass(1.3f);
  EXPECT_TRUE(bunches.VideoContent->IsActiveSelf()) << "a letter without a clip should stay a moment";
  Pass(0.6f);  // The rest of the moment, and the 0.3 s before the dance.
  EXPECT_FALSE(bunches.VideoContent->IsActiveSelf());
  EXPECT_TRUE(bunches.BG_2->IsActiveSelf());
  // The dancer comes from the record of the letter just shown, as each letter carries the dance
  // that closes its bunch.
  const SpineCharacter dancer = shown->objDanceSpineAnimationInfo.charType;
  ASSERT_TRUE(bunches.CurrentCharacter());
  EXPECT_EQ(bunches.CurrentCharacter()->charType, dancer);

  Pass(3.3f);  // Three plays of the dance, and a tenth of a second.
  EXPECT_FALSE(AutoMode::Instance->objContent2) << "the show stalled on its last letter";
}

TEST_F(Bunches, APauseHoldsTheSilentLetterAndAResumeLetsItGoOn) {
  AutoModeMainContentPhase2& bunches = Open("EN");
  // One second of greeting, then about half a second of the letter, so the pause falls within the
  // letter's moment.
  Pass(1.5f);
  ASSERT_TRUE(bunches.CurrentRecord());
  bunches.PauseVideo();
  // Far longer than the rest of the letter's moment: a wait that ran on through the pause would
  // have brought the dance by now.
  Pass(5);
  EXPECT_TRUE(bunches.VideoContent->IsActiveSelf()) << "the dance came during the pause";
  bunches.ResumeVideo();
  // Long enough for what was left of the moment and the short gap after it, yet shorter than the
  // three seconds of the dance, so the second background is still up.
  Pass(2);
  EXPECT_TRUE(bunches.BG_2->IsActiveSelf()) << "the show did not go on after the resume";
}

TEST_F(Bunches, WithNoLettersTheLettersOneByOneComeAtOnce) {
  // The list is static and has to be emptied before Open, which is when the plan is made.
  CharactersManager::char_upper_nontracing.clear();
  AutoModeMainContentPhase2& bunches = Open("HI");
  EXPECT_TRUE(bunches.Plan().empty());
  Pass(0.2f);
  EXPECT_FALSE(AutoMode::Instance->objContent2);
}

// The factors multiply: a tall screen gives 0.9, and Spanish takes another 0.9 of that, 0.81 in
// all, while English stays at 0.9.
TEST_F(Bunches, TheLetterStageShrinksOnSquarerScreensAndMoreInSomeLanguages) {
  const struct {
    ScreenType screen;
    const char* language;
    float scale;
  } cases[] = {{ScreenType::Tall, "ES", 0.81f},
               {ScreenType::Tall, "EN", 0.9f},
               {ScreenType::Wide, "EN", 1},
               {ScreenType::NearSquare, "HI", 0.54f},
               {ScreenType::NormalTall, "DE", 0.9f}};
  Build(kScreenDetector);
  for (const auto& c : cases) {
    // The shape is set before the show opens, since the scale is read straight after the opening.
    ShapeScreenAs(c.screen);
    AutoModeMainContentPhase2& bunches = Open(c.language);
    EXPECT_FLOAT_EQ(bunches.VideoContent->scale.x, c.scale) << c.language;
    // The old screen has to go before the next case, because Open reaches the new one through the
    // single AutoMode::Instance.
    AutoMode::Instance->Self().Destroy();
    Step();
  }
}

}  // namespace
}  // namespace tovin
