// The first phase's sequence on a small stage: five silent letters with quick cards and quick friends, so
// that the whole run, its interludes, its end and its pauses can be followed frame by frame.
#include <fmt/format.h>

#include "app/settings/session.h"
#include "engine/animation/skeleton/skeleton.h"
#include "games/video/characters/auto_mode_spine_character_controller.h"
#include "games/video/phase_one/auto_mode_main_content.h"
#include "games/video/screen/auto_mode.h"
#include "localisation/letters/characters_manager.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

constexpr float kCardSeconds = 1;
// Both card events lie inside the one-second state, DISABLE_INPUT at 0.93 s and END at 0.95 s.
constexpr float kEndAt = 0.95f;

constexpr const char* kDoll =
    R"svg(<svg><g id="root"><g id="arm-right" transform="translate(10,-50)"/></g></svg>)svg";
// Each walk a fifth of a second, so that the lion's five plays take one.
constexpr const char* kClips = R"(
animation Tv_N_Hand_Rotate_Walk_Happy_Flip
  arm-right turn 0:0 0.2:10
animation Px_N_lalala_Side
  arm-right turn 0:0 0.3:10
)";

// Writes four states of equal length that differ in number alone, so a letter takes the same time
// whichever is played. With ends set, each state also carries the two events; Stage asks for them
// on the letter only, so that a letter and its picture do not both report an end.
std::string CardStates(const char* kind, bool ends) {
  std::string states;
  for (int n = 1; n <= 4; ++n) {
    states += fmt::format(R"(<state name="ABC_{}_Op_{}_New" length="{}"><keys scaleBy="0:0.5  0.3:1"/>)",
                          kind, n, kCardSeconds);
    if (ends) {
      states +=
          fmt::format(R"(<event at="{}" call="OnHitAnimationEvent" text="DISABLE_INPUT"/>)", kEndAt - 0.02f);
      states += fmt::format(R"(<event at="{}" call="OnHitAnimationEvent" text="END"/>)", kEndAt);
    }
    states += "</state>";
  }
  return states;
}

// The two empty braces are filled in order, the letter's states first, and any other brace in the
// text would have to be doubled for fmt. The xml delimiter is needed because names such as Text
// (Legacy) put a closing bracket before a quote. The phase is inactive here and waits until SetUp
// activates it.
std::string Stage() {
  return fmt::format(R"xml(
<object name="AutoMode" size="1136,640">
  <AutoMode imgBGPattern="BGPattern" bgMaterial="Glow" closeBtn="SafeArea"/>
  <object name="Glow" size="1136,640"><BackgroundGradient/></object>
  <object name="BGPattern" size="2800,640"><Image/></object>
  <object name="SafeArea" size="1136,640">
    <object name="MainContent_VideoMode" size="1136,640" active="false">
      <AutoModeMainContent btnPrevious="Panel/Previous" btnNext="Panel/Next" btnPlayPause="Panel/PlayPause"
          ButtonContainer="Panel" audioSourceSound="Sound" audioSourceMusic="Music"
          lstSpineChar="SpineTovin, SpinePella" VideoContent="Cards" cloneLetter="Cards/Letter"
          cloneLetterEN="Cards/Letter" cloneImage="Cards/Picture" cloneImageEN="Cards/Picture">
        <pattern BGId="3" colorName="first"/><pattern BGId="1"/><pattern BGId="2"/>
      </AutoModeMainContent>
      <object name="Sound" size="0"><AudioSource/></object>
      <object name="Music" size="0"><AudioSource/></object>
      <object name="Cards" size="1136,640">
        <object name="Letter" size="200"><AnimationEventRelay/>
          <object name="Letter_Ancor" size="200"><Animator>{}</Animator>
            <object name="Text (Legacy)" size="200"><Text text="A"/><Outline/>
              <object name="Text (Legacy) (1)" size="200"><Text text="A"/><object name="Image" size="200"><Image/></object></object>
            </object>
          </object>
        </object>
        <object name="Picture" size="200"><AnimationEventRelay/>
          <object name="LetterImage" size="200"><Animator>{}</Animator><object name="Image" size="100"><Image/></object></object>
        </object>
      </object>
      <object name="Left" at="-600,-100"/>
      <object name="Right" at="600,-100"/>
      <object name="SpineTovin" size="200" active="false">
        <AutoModeSpineCharacterController charType="Tovin" SpinePos_Left="Left" SpinePos_Right="Right"
            lstAnimations="Tv_N_Hand_Rotate_Walk_Happy_Flip"/>
        <Skeleton/>
      </object>
      <object name="SpinePella" size="200" active="false">
        <AutoModeSpineCharacterController charType="Pella" SpinePos_Left="Left" SpinePos_Right="Right"
            lstAnimations="Px_N_lalala_Side"/>
        <Skeleton/>
      </object>
      <object name="Panel" size="400,120" active="false"><FadeGroup/>
        <VideoPlayerPanel playPause="Panel/PlayPause" skips="Panel/Previous, Panel/Next"/>
        <object name="Previous" size="90"><Image/></object>
        <object name="PlayPause" size="90"><object name="Circle" size="90"><object name="pause"/><object name="play"/></object></object>
        <object name="Next" size="90"><Image/></object>
      </object>
    </object>
  </object>
</object>)xml",
                     CardStates("Letter", true), CardStates("image", false));
}

// What the show did, in order: each letter as it was shown, and "+Tovin" or "+Pella" as a friend came on.
class PhaseOneRun : public SceneTest {
 protected:
  // Prepares what the phase needs without starting it. In German no friend greets before the first
  // letter, so the notes begin with A. The letters are static and are filled again for each test,
  // which undoes a change made by the one before.
  PhaseOneRun() {
    Session::gameplayLocale = "DE";
    CharactersManager::char_upper_show = {"A", "B", "C", "D", "E"};
    library.files = {{"rigs/doll.svg", kDoll}, {"rigs/doll/video.anim", kClips}};
    for (const char* name : {"SpineTovin", "SpinePella"})
      stage_.At(std::string(phase_) + name).Get<Skeleton>()->SetRig("doll", library);
    Show().modeCounter = 0;  // The next turn is the bunches'.
  }
  // Each test begins the phase, once it has chosen the letters.
  void SetUp() override {
    // A virtual call from the base constructor would not reach an override in a derived fixture,
    // so starting the phase there would come too early for PhaseOneWithoutLetters.
    Object& content = stage_.At(content_);
    content.SetActive(true);
    Show().objContent = content.Get<AutoModeMainContent>();
  }

  AutoMode& Show() { return *stage_.Get<AutoMode>(); }
  // Usable only until the phase is over, since objContent is then empty; a condition that may run
  // past the end has to ask Over first.
  AutoModeMainContent& Content() { return *Show().objContent; }
  bool Over() { return !Show().objContent; }

  // Steps until `done` or the time is up, noting what came on.
  void RunUntil(const std::function<bool()>& done, float seconds) {
    // The limit counts frames at 60 a second, so 5 s allows 300. Running out of time is not
    // reported, which leaves it to the caller to check the outcome.
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && !done(); ++frame) {
      Note();
      Step();
    }
    // The loop ends before noting the frame in which done became true, so that frame is noted
    // here.
    Note();
  }
  // Adds to seen_ on a change only: a letter other than the last one noted, or a friend who was
  // off stage at the last note. An empty letter is passed over without clearing lastLetter_, so a
  // letter that returns after a gap is not listed twice. Frames stepped with Pass are not noted.
  void Note() {
    if (Over()) return;
    const std::string letter = Content().CurrentLetter();
    if (!letter.empty() && letter != lastLetter_) seen_.push_back(lastLetter_ = letter);
    for (const char* name : {"Tovin", "Pella"}) {
      const bool onStage = stage_.At(std::string(phase_) + "Spine" + name).IsActiveSelf();
      if (onStage && !onStage_[name]) seen_.push_back(std::string("+") + name);
      onStage_[name] = onStage;
    }
  }
  // Until "END" of the current letter has passed.
  void PastTheEnd() { Pass(kEndAt + 0.05f); }

  static constexpr const char* phase_ = "SafeArea/MainContent_VideoMode/";
  static constexpr const char* content_ = "SafeArea/MainContent_VideoMode";
  Object& stage_ = Build(Stage());
  std::vector<std::string> seen_;
  std::string lastLetter_;
  std::map<std::string, bool> onStage_;
};

TEST_F(PhaseOneRun, SilentLettersRunThroughWithAFriendAfterTheFourthAndTheLastThenTheBunchesCome) {
  RunUntil([this] { return Over(); }, 30);
  EXPECT_TRUE(Over()) << "the phase hung after " << (seen_.empty() ? "nothing" : seen_.back());
  // Among five letters the fourth and the last are D and E, so each is followed by an interlude,
  // and the friends take turns in the order of lstSpineChar.
  EXPECT_EQ(seen_, (std::vector<std::string>{"A", "B", "C", "D", "+Tovin", "E", "+Pella"}));
  EXPECT_EQ(Show().modeType, AutoMode::kPhaseTwo);
}

TEST_F(PhaseOneRun, APauseAfterTheEndOfAnInterludeLetterOwesTheInterludeAndKeepsTheLetter) {
  RunUntil([this] { return Content().CurrentLetter() == "D"; }, 10);
  PastTheEnd();
  // END has gone by already, so the pause falls between the end of the card and the friend's
  // entrance, and the friend must still come after ResumeVideo.
  Content().PauseVideo();
  Pass(2);
  EXPECT_EQ(Content().CurrentLetter(), "D");
  EXPECT_FALSE(Content().HasFriendOnStage()) << "paused";
  Content().ResumeVideo();
  RunUntil([this] { return Over() || Content().CurrentLetter() == "E"; }, 5);
  EXPECT_EQ(seen_, (std::vector<std::string>{"A", "B", "C", "D", "+Tovin", "E"}));

  // The last letter's owed interlude is followed by the bunches, not by the first letter again.
  PastTheEnd();
  Content().PauseVideo();
  // No frame runs between the two calls, so the owed interlude must outlast even a pause of no
  // length.
  Content().ResumeVideo();
  RunUntil([this] { return Over(); }, 10);
  EXPECT_TRUE(Over());
  EXPECT_EQ(seen_.back(), "+Pella");
}

TEST_F(PhaseOneRun, AWholePauseFreezesTheCardsAndTheFriendAndResumesWhereItStood) {
  RunUntil([this] { return Content().HasFriendOnStage(); }, 10);
  Content().PauseVideo();
  const Object& friendObject = stage_.At(std::string(phase_) + "SpineTovin");
  // A copy, since friendObject goes on showing the live position; the 3 s that follow are longer
  // than the lion's whole walk of 5 × 0.2 = 1 s.
  const Vec2 at = friendObject.anchoredPosition;
  Pass(3);
  EXPECT_EQ(friendObject.anchoredPosition, at);
  EXPECT_TRUE(Content().HasFriendOnStage());
  EXPECT_TRUE(stage_.At(std::string(phase_) + "Panel").IsActiveSelf()) << "paused, the panel stays up";
  Content().ResumeVideo();
  RunUntil([this] { return Content().CurrentLetter() == "E"; }, 5);
  EXPECT_EQ(Content().CurrentLetter(), "E");
}

class PhaseOneWithoutLetters : public PhaseOneRun {
 protected:
  void SetUp() override {
    // The list has to be emptied before the base SetUp activates the phase.
    CharactersManager::char_upper_show.clear();
    PhaseOneRun::SetUp();
  }
};

TEST_F(PhaseOneWithoutLetters, GoesStraightOnToTheBunches) {
  RunUntil([this] { return Over(); }, 1);
  EXPECT_TRUE(Over());
  // Neither a letter nor a friend was noted before the phase ended.
  EXPECT_TRUE(seen_.empty());
}

}  // namespace
}  // namespace tovin
