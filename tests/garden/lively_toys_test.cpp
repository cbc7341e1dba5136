// The wobble toy, the rocking horse, the radio, the trampoline and the piano as the garden has them, with
// both characters, worked by pointer input: each toy's routine to its end, and a pick-up in the middle of it.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "content/packs/room_pack_loader.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/assets/zip_library.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "engine/physics/body.h"
#include "engine/render/canvas.h"
#include "garden/characters/pella_drag_control.h"
#include "garden/characters/tovin_drag_control.h"
#include "garden/core/garden_places.h"
#include "garden/sound/garden_sound_board.h"
#include "garden/toys/horse_activity.h"
#include "garden/toys/piano_activity.h"
#include "garden/toys/radio_activity.h"
#include "garden/toys/trampoline_activity.h"
#include "garden/toys/wobble_toy_activity.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "support/pointer_test.h"

namespace tovin {
namespace {

// The name is used in three ways: as the object's name, which the arrow buttons' onClick refers
// to, as the prefix of its arrows, and to choose the rig. The pivot is at the feet, so x and -300
// place them on the ground, and the tummy and face areas are measured up from there.
std::string Character(std::string_view name, std::string_view controller, float x) {
  return fmt::format(
      R"(<object name="{0}" anchor="left" pivot="bottom" at="{2},-300" size="200,290">
           <Canvas sorting="NewCC 25"/><Body gravityScale="0"/><BoxCollider size="150,250" offset="0,125"/>
           <DragActivity/>
           <{1} Tummy="Tummy" Face="Face_Midle" _layer1RectTransform="Layer1" _layer2RectTransform="Layer2"
                _layer4RectTransform="Layer4" _bglayerRectTransform="BGLayer" RightEnd="RightEnd" LeftEnd="LeftEnd"
                Up="Up" _Viewport="Viewport" _Content="Content" viewportTransform="Viewport"
                ArrowRight="{0}ArrowRight" ArrowLeft="{0}ArrowLeft"/>
           <object name="Rig" anchor="bottom" size="0"><Skeleton rig="{3}" animation="Idle" unit="1.05"/></object>
           <object name="Tummy" anchor="bottom" at="0,80" size="130,110"><HitArea/></object>
           <object name="Face_Midle" anchor="bottom" at="0,195" size="150,120"><HitArea/></object>
         </object>)",
      name, controller, x, name == "Tovin" ? "tovin" : "pella");
}

// The garden's floors as the garden has them, the five toys from the garden's pack, the two characters and
// the sound board.
const std::string kGarden = R"(
  <object name="Viewport" anchor="fill">
    <object name="Content" anchor="0,0,0,1" pivot="0,0.5" size="6400,0"><HitArea/>
      <object name="BGLayer" anchor="fill-x" pivot="top" at="0,-300" size="0,40"><BoxCollider offset="0,-24"/></object>
      <object name="Layer1" anchor="fill-x" pivot="top" at="0,-190" size="0,24"><BoxCollider trigger="true"/></object>
      <object name="Layer2" anchor="fill-x" pivot="top" at="0,-80" size="0,24"><BoxCollider trigger="true"/></object>
      <object name="Layer4" anchor="fill-x" pivot="top" at="0,40" size="0,24"><BoxCollider trigger="true"/></object>
      <object name="LeftEnd" anchor="0,0.5" pivot="1,0.5" size="100,2000"><BoxCollider/></object>
      <object name="RightEnd" anchor="0,0.5" pivot="0,0.5" at="6400,0" size="100,2000"><BoxCollider/></object>
      <object name="Up" anchor="0,0.5" pivot="0,0" at="0,330" size="6400,100"><BoxCollider/></object>
      <object is="Toys/Horse"/>
      <object is="Toys/Piano"/>
      <object is="Toys/WoobleToy"/>
      <object is="Toys/Trampoline"/>
      <object is="Toys/Table"/>
      CHARACTERS
    </object>
    <object name="TovinArrowLeft" anchor="right" at="-60,0" size="80" active="false"><Button onClick="Tovin:ArrowButtonClicked"/></object>
    <object name="TovinArrowRight" anchor="left" at="60,0" size="80" active="false"><Button onClick="Tovin:ArrowButtonClicked"/></object>
    <object name="PellaArrowLeft" anchor="right" at="-60,0" size="80" active="false"><Button onClick="Pella:ArrowButtonClicked"/></object>
    <object name="PellaArrowRight" anchor="left" at="60,0" size="80" active="false"><Button onClick="Pella:ArrowButtonClicked"/></object>
  </object>
  <GardenCharacterManager characters="Tovin, Pella"/>
  <object name="Board" size="0" active="false">
    <AudioSource/>
    <object name="Lion" size="0"><AudioSource/></object>
    <object name="Rabbit" size="0"><AudioSource/></object>
    <object name="Music" size="0"><AudioSource/></object>
    <GardenSoundBoard tovinAudioSource="Lion" pellaAudioSource="Rabbit" BgAudioSource="Music"/>
  </object>)";

class LivelyToys : public PointerTest {
 protected:
  // Loads the garden's installed pack before a scene is built, because the toys in kGarden are
  // only references to templates that the library must be able to supply.
  LivelyToys()
      : pack_(ZipLibrary::Open(
            JoinPath(InstalledPacksFolder(), fmt::format("{}.zip", RoomPackLoader::kGardenPackName)))) {
    for (const std::string& path : pack_->List()) {
      // Only templates and animations are copied into the library. The sound board is handed the
      // pack itself in Open.
      if (path.starts_with("templates/") || path.starts_with("animations/")) {
        // Stored under the lower-case path but read under the path as listed, since the archive's
        // own spelling is what names the entry.
        library.files[ToLower(path)] = *pack_->Read(path);
      }
    }
  }

  // The entrance is over, the hint has been given, and the music plays.
  void Open() {
    kHandHintDone.Set(1);
    std::string garden = kGarden;
    // Replaces the ten letters of the placeholder in a copy, leaving the shared constant whole.
    // The characters come after the toys in the content, the lion at x 300 and the rabbit at 700.
    garden.replace(garden.find("CHARACTERS"), 10,
                   Character("Tovin", "TovinDragControl", 300) + Character("Pella", "PellaDragControl", 700));
    Object& canvas =
        Build("<object name='Canvas'><Canvas/><CanvasScaler/><object name='Garden' anchor='fill'>" + garden +
              "</object></object>");
    content = canvas.FindBelow("Content");
    GardenPlaces::Publish({.viewport = canvas.FindBelow("Viewport"),
                           .content = content,
                           .layer1 = content->Find("Layer1"),
                           .layer2 = content->Find("Layer2"),
                           .layer4 = content->Find("Layer4"),
                           .bglayer = content->Find("BGLayer")});
    board = canvas.FindBelow("Board")->Get<GardenSoundBoard>();
    // The board is built inactive so that it has its pack before it is switched on. The fixture
    // keeps ownership; the board gets a plain pointer.
    board->modeBundle = pack_.get();
    board->Self().SetActive(true);
    Step();
    lion = TovinDragControl::Instance;
    rabbit = PellaDragControl::Instance;
    // Waits a second at a time, up to 30 s, for the lion's entrance to end, then up to 10 s for
    // the rabbit, who may also be on an idle walk.
    for (int second = 0; second < 30 && lion->CurrentStatus() != Status::Idle; ++second) Pass(1);
    ASSERT_EQ(lion->CurrentStatus(), Status::Idle);
    for (int second = 0; second < 10 && !rabbit->IsCharacterIdleOrIdleWalking(); ++second) Pass(1);
    ASSERT_TRUE(rabbit->IsCharacterIdleOrIdleWalking());
    board->StartBackgroundAudioClip();
    // Forgets the sounds of the entrance and the music's start, so a test hears only what follows.
    TakeHeardClips();
  }

  Object& Toy(std::string_view name) const { return *content->Find(name); }
  CharacterDragControl& Who(CharacterName name) const {
    // The cast gives both branches the base type; the two controllers are different classes and
    // the conditional needs one common type.
    return name == CharacterName::Tovin ? static_cast<CharacterDragControl&>(*lion) : *rabbit;
  }
  // Canvas units from the screen's centre.
  static Vec2 OnCanvas(const Object& object, Vec2 local = {}) { return object.ToWorld(local) * (640.f / 10); }
  static Vec2 Tummy(const CharacterDragControl& character) {
    return OnCanvas(*character.Self().Find("Tummy"));
  }

  // Scrolls the garden so that the toy stands in the middle of the screen, and stands the character on the
  // ground beside it.
  void Beside(CharacterDragControl& character, const Object& toy) {
    // Half the 1136 wide view is 568. A toy whose left edge is at 2000 and which is 300 wide needs
    // a content x of 568 - 2000 - 150 = -1582, which brings its middle, 2150, to 568.
    content->anchoredPosition.x = 568 - toy.anchoredPosition.x - toy.Size().x / 2;
    // A motion left over from the last visit would otherwise carry the character away from the
    // place set here.
    tween::Kill(character.Self());
    character.Self().SetParent(content);
    // Set after the change of parent, as the position is relative to the parent.
    character.Self().anchoredPosition = {toy.anchoredPosition.x - 200, -300};
    character.Self().rotation = 0;
    // A body made afresh, still, whatever the last release left it doing.
    if (const Ref<Body> body = character.Self().Get<Body>()) {
      body->SetEnabled(false);
      body->velocity = {};
      body->gravityScale = 0;
      body->SetEnabled(true);
    }
    Step(2);
  }
  // Carries the character by its tummy onto that point of the toy (from its middle, in its units) and lets
  // go.
  void DropOn(CharacterDragControl& character, const Object& toy, Vec2 point = {}) {
    Beside(character, toy);
    const Vec2 from = Tummy(character);
    // Both points are taken after Beside, which scrolls the garden and so moves the toy on the
    // screen.
    const Vec2 to = OnCanvas(toy, toy.LocalRect().Centre() + point);
    Down(from);
    for (int step = 1; step <= 20; ++step) MoveTo(Lerp(from, to, step / 20.f));
    // The pointer rests before the release, so the character is dropped onto the toy rather than
    // flung past it.
    Pass(0.2f);
    Up(to);
    Step();
  }
  // The child takes the character off the toy: it hangs from the finger, and is let go where it is.
  void PickUp(CharacterDragControl& character) {
    const Vec2 from = Tummy(character);
    Down(from);
    for (int step = 1; step <= 5; ++step) MoveTo(from + Vec2(0, 12.f * step));
    Step(3);
  }
  // Carries it gently up beside the toy, where no toy stands, lets go and lets it settle on a floor.
  void LetGo(CharacterDragControl& character, const Object& toy) {
    const Vec2 from = Tummy(character);
    // The goal is in the content's units, 150 to the right of the toy's right edge and 150 above
    // the content's middle line.
    const Vec2 away = OnCanvas(*content, {toy.anchoredPosition.x + toy.Size().x + 150, 150});
    for (int step = 1; step <= 40; ++step) MoveTo(Lerp(from, away, step / 40.f));
    MoveTo(away);  // Held still a moment: no fling.
    Up(away);
    // Waits for the idle animation rather than the status, for at most 300 frames, so the fall and
    // landing are over too.
    for (int frame = 0; frame < 300 && character.CharacterSkeleton()->Current() != "Idle"; ++frame) Step();
    Pass(0.5f);
  }
  // Plays on until the character is handed back, at most `seconds`.
  void UntilIdle(CharacterDragControl& character, float seconds) {
    // Time running out is no failure here; a test that relies on the end checks the status itself.
    for (float waited = 0; waited < seconds && character.CurrentStatus() != Status::Idle; waited += 0.1f) {
      Pass(0.1f);
    }
  }
  bool MusicPlays() const { return board->BgAudioSource->IsPlaying(); }
  static bool Heard(const std::vector<std::string>& heard, std::string_view clip) {
    return std::ranges::find(heard, clip) != heard.end();
  }

  std::unique_ptr<ZipLibrary> pack_;
  Ref<Object> content;
  Ref<GardenSoundBoard> board;
  Ref<TovinDragControl> lion;
  Ref<PellaDragControl> rabbit;
};

constexpr CharacterName kBoth[] = {CharacterName::Tovin, CharacterName::Pella};

struct ToyCase {
  const char* toy;
  Status status;
  // An upper limit, not the routine's length: UntilIdle returns as soon as the character is free.
  float seconds;  // Enough for the whole routine.
};
constexpr ToyCase kToys[] = {
    {"WoobleToy", Status::WobbleToyActivity, 8}, {"Horse", Status::HorseActivity, 12},
    {"Table", Status::TableActivity, 20},        {"Trampoline", Status::TrampolineActivity, 8},
    {"Piano", Status::PianoActivity, 14},
};

TEST_F(LivelyToys, EachToyPlaysItsRoutineWithEachCharacterAndGivesItBackBesideTheToy) {
  Open();
  for (const ToyCase& c : kToys) {
    for (const CharacterName who : kBoth) {
      SCOPED_TRACE(fmt::format("{} with {}", c.toy, who == CharacterName::Tovin ? "the lion" : "the rabbit"));
      CharacterDragControl& character = Who(who);
      Object& toy = Toy(c.toy);
      IGardenActivities& activity = *toy.Pointer<IGardenActivities>();
      DropOn(character, toy);
      ASSERT_EQ(character.CurrentStatus(), c.status);
      EXPECT_FALSE(activity.IsactivityFree());
      Pass(1);
      // Read a second into the routine, so the landing is compared with the character's place on
      // the toy and not with the point where it was dropped.
      const float onToy = character.Self().WorldPosition().x;
      UntilIdle(character, c.seconds);
      EXPECT_EQ(character.CurrentStatus(), Status::Idle);
      EXPECT_TRUE(activity.IsactivityFree());
      EXPECT_EQ(character.Self().Parent(), content) << "back in the garden";
      EXPECT_FALSE(TovinDragControl::PlaysOnAToy() || PellaDragControl::PlaysOnAToy());
      EXPECT_EQ(character.CharacterSkeleton()->Current(), "Idle");
      const float landed = character.Self().WorldPosition().x;
      // The table is left out of the left and right rule; for it, only the return to the garden is
      // checked.
      if (c.status != Status::TableActivity) {
        // The lion jumps off to the left, the rabbit to the right.
        EXPECT_EQ(landed < onToy, who == CharacterName::Tovin) << onToy << " to " << landed;
      }
      // Lets the character and the toy settle before the next drop on the same toy.
      Pass(0.5f);
    }
  }
  // The horse and the radio are hidden during their routines, and both must be shown again after
  // the last visit.
  EXPECT_TRUE(Toy("Horse").Find("Horse")->IsActiveSelf());
  EXPECT_TRUE(Toy("Table").Find("Radio")->IsActiveSelf());
}

TEST_F(LivelyToys, APickUpAtAnyMomentFreesTheToyAndPutsItBackAtRest) {
  Open();
  for (const ToyCase& c : kToys) {
    // Three moments for each toy: just after the drop, in the course of the routine and late in
    // it. A routine that has already given the rabbit back by then is passed over.
    for (const float after : {0.2f, 1.5f, 3.5f}) {
      SCOPED_TRACE(fmt::format("{} after {} s", c.toy, after));
      CharacterDragControl& character = *rabbit;
      Object& toy = Toy(c.toy);
      DropOn(character, toy);
      ASSERT_EQ(character.CurrentStatus(), c.status);
      Pass(after);
      if (character.CurrentStatus() != c.status) continue;  // The zones are off for the jump off.
      PickUp(character);
      EXPECT_TRUE(character.CurrentStatus() == Status::TummyDragActivity);
      EXPECT_TRUE(toy.Pointer<IGardenActivities>()->IsactivityFree());
      EXPECT_FALSE(PellaDragControl::PlaysOnAToy());
      EXPECT_TRUE(MusicPlays()) << "the garden's music is back";
      // Taken once the finger is still. Over the next second the character may drift by less than
      // one world unit, 64 canvas units, so a toy's leftover motion or gravity would show.
      const Vec2 held = character.Self().WorldPosition();
      Pass(1);
      EXPECT_LT((character.Self().WorldPosition() - held).Length(), 1.f)
          << "nothing pulls the carried character";
      LetGo(character, toy);
      EXPECT_EQ(character.CurrentStatus(), Status::Idle);
    }
  }
  // After all the interrupted visits, the toys must look untouched: hidden parts shown at full
  // size, the piano's notes off, the trampoline's bed and the wobble toy in their idle states.
  EXPECT_TRUE(Toy("Horse").Find("Horse")->IsActiveSelf()) << "the horse popped back";
  EXPECT_FLOAT_EQ(Toy("Horse").Find("Horse")->scale.x, 1);
  EXPECT_TRUE(Toy("Table").Find("Radio")->IsActiveSelf());
  EXPECT_FALSE(Toy("Piano").Find("Music_note_infinite")->IsActiveSelf());
  EXPECT_EQ(Toy("Trampoline").GetInChildren<Skeleton>()->Current(), "Tv_Trampoline_Idle");
  EXPECT_EQ(Toy("WoobleToy").Get<Animator>()->StateName(), "Idle");
}

TEST_F(LivelyToys, ABusyToyRefusesTheOtherCharacter) {
  Open();
  for (const char* name : {"Horse", "Piano"}) {
    SCOPED_TRACE(name);
    Object& toy = Toy(name);
    DropOn(*lion, toy);
    const Status playing = lion->CurrentStatus();
    // The rabbit is dropped while the lion plays. The refusal must leave both as they were: she
    // goes idle, and his status is the one read before her drop.
    DropOn(*rabbit, toy);
    Pass(1);
    EXPECT_EQ(rabbit->CurrentStatus(), Status::Idle) << "she is let go where she was";
    EXPECT_EQ(lion->CurrentStatus(), playing);
    // The lion has to finish here, because the next toy begins with a drop of the same lion.
    UntilIdle(*lion, 14);
  }
}

TEST_F(LivelyToys, TheHorseHidesWhileRiddenAndItsLoopEndsWithTheRideOrThePickUp) {
  Open();
  Object& horse = *Toy("Horse").Find("Horse");
  DropOn(*lion, Toy("Horse"));
  Step(2);
  EXPECT_FALSE(horse.IsActiveSelf()) << "the rider's animation draws it";
  // The ride's sound loops on the lion's own audio source, apart from the garden's music.
  EXPECT_TRUE(board->tovinAudioSource->IsPlaying() && board->tovinAudioSource->loop) << "clip-clop";
  PickUp(*lion);
  // The loop must be off straight after the pick-up, while the horse is given 0.2 s to come back.
  EXPECT_FALSE(board->tovinAudioSource->loop);
  Pass(0.2f);
  EXPECT_TRUE(horse.IsActiveSelf());
  LetGo(*lion, Toy("Horse"));
}

TEST_F(LivelyToys, TheRadioDanceSilencesTheMusicUntilItEnds) {
  Open();
  Object& table = Toy("Table");
  // Dropped 60 units left of the table's middle. An x near 0 afterwards shows that she was moved
  // to that end and not left at the point of the drop.
  DropOn(*rabbit, table, {-60, 0});
  Step();
  EXPECT_FALSE(MusicPlays());
  EXPECT_FALSE(table.Find("Radio")->IsActiveSelf());
  EXPECT_NEAR(rabbit->Self().anchoredPosition.x, 0, 0.01f) << "at the table's nearer end";
  UntilIdle(*rabbit, 20);
  EXPECT_TRUE(MusicPlays());
  EXPECT_TRUE(table.Find("Radio")->IsActiveSelf());
}

TEST_F(LivelyToys, TheWobbleToyIsKickedAndPunchedInTurnAndAPickUpKeepsTheTurn) {
  Open();
  Object& toy = Toy("WoobleToy");
  WobbleToyActivity& activity = *toy.Get<WobbleToyActivity>();
  // Returns the first animation of the toy's own set, stepping past whatever the character plays
  // before it. After 120 frames it returns the current name anyway, and the comparison then fails.
  const auto firstMove = [&](CharacterDragControl& character) {
    DropOn(character, toy);
    for (int frame = 0;
         frame < 120 && character.CharacterSkeleton()->Current().find("Woobly_Toy") == std::string::npos;
         ++frame) {
      Step();
    }
    return character.CharacterSkeleton()->Current();
  };
  EXPECT_EQ(firstMove(*lion), "Toy_Garden/Woobly_Toy/Tv_Kick_Left");
  UntilIdle(*lion, 8);
  EXPECT_EQ(firstMove(*rabbit), "Toy_Garden/Woobly_Toy/Px_punch_Left");
  PickUp(*rabbit);
  // The punch counts as the rabbit's turn although it was cut short, so the order runs kick,
  // punch, kick and not kick, punch, punch.
  EXPECT_FALSE(activity.WobbleToyPunchAnimation) << "the next visit kicks";
  LetGo(*rabbit, toy);
  EXPECT_EQ(firstMove(*lion), "Toy_Garden/Woobly_Toy/Tv_Kick_Left");
  UntilIdle(*lion, 8);
}

TEST_F(LivelyToys, OnTheTrampolineTheCharacterBouncesTwiceAndTheBedThreeTimes) {
  Open();
  Object& trampoline = Toy("Trampoline");
  Skeleton& bed = *trampoline.GetInChildren<Skeleton>();
  // Read before the drop, to compare the rabbit's order with the toy's own.
  const int order = trampoline.Get<TrampolineActivity>()->thisActivitiesCanvasSortingOrder;
  int bounces = 0, bedBounces = 0;
  // Both listeners are in place before the drop so that no start is missed. The comparison adds 1
  // for a match and 0 otherwise. The bed keeps its Tv_ name with the rabbit too; only her own
  // animation carries Px_.
  rabbit->CharacterSkeleton()->started.Add(
      this, [&](const std::string& name) { bounces += name == "Toy_Garden/Px_Trampoline_3Jump"; });
  bed.started.Add(this, [&](const std::string& name) { bedBounces += name == "Tv_Trampoline_3Jump"; });
  DropOn(*rabbit, trampoline);
  EXPECT_EQ(rabbit->Self().Get<Canvas>()->sorting.order, order + 1)
      << "the rabbit in front of the lion's place";
  UntilIdle(*rabbit, 8);
  EXPECT_EQ(bounces, 2);
  EXPECT_EQ(bedBounces, 3);
  EXPECT_EQ(bed.Current(), "Tv_Trampoline_Idle");
}

struct PianoCase {
  float x;  // Where the character is let go, from the piano's middle.
  const char* marker;
  int key;
};

TEST_F(LivelyToys, ThePianoStartsOnTheNearestMarkerAndStepsAlongTheKeysAsItsTableSays) {
  Open();
  Object& piano = Toy("Piano");
  PianoActivity& activity = *piano.Get<PianoActivity>();
  // The drop's distance from the piano's middle picks the marker, and the marker picks the first
  // key: 200 to the left gives key 1, the middle key 4 and 200 to the right key 6.
  constexpr PianoCase kCases[] = {
      {-200, "PianoPosLeft", 1}, {0, "PianoPosMiddle", 4}, {200, "PianoPosRight", 6}};
  // The two tunes alternate from visit to visit, so this list depends on the order of the cases
  // and on a piano not yet played.
  const char* tunes[] = {"keyboard_music_2", "keyboard_music_1", "keyboard_music_2"};
  for (size_t i = 0; i < std::size(kCases); ++i) {
    const PianoCase& c = kCases[i];
    SCOPED_TRACE(c.marker);
    DropOn(*lion, piano, {c.x, 0});
    ASSERT_EQ(activity.TempObjpos->name, c.marker);
    EXPECT_EQ(activity.KeyCount, c.key);
    EXPECT_LT((lion->Self().anchoredPosition - activity.TempObjpos->anchoredPosition).Length(), 0.01f);
    EXPECT_TRUE(Heard(TakeHeardClips(), tunes[i])) << "the tunes take turns";
    EXPECT_FALSE(MusicPlays());
    EXPECT_TRUE(piano.Find("Music_note_infinite")->IsActiveSelf());

    // Each key hit sounds a tone, and the character slides by that hit's step, if it has one, before the
    // next.
    std::vector<float> atHits;
    // Notes the character's x at each key hit while AnimCounter is 1, so the hits of later jumps
    // are left out.
    lion->CharacterSkeleton()->cued.Add(this, [&](const std::string& event, const std::string&) {
      if (event == "Play_Audio" && activity.AnimCounter == 1)
        atHits.push_back(lion->Self().anchoredPosition.x);
    });
    int tones = 0;
    // Runs until the first jump is over, or 600 frames at most, and empties the list of sounds
    // each frame so that no tone is counted twice.
    for (int frame = 0; frame < 600 && activity.AnimCounter <= 1; ++frame) {
      Step();
      for (const std::string& clip : TakeHeardClips()) tones += clip.starts_with("Keyboard_Key_W_");
    }
    // The listener writes into atHits, which ends with this pass of the loop, so it must be
    // removed before then.
    lion->CharacterSkeleton()->cued.Remove(this);
    ASSERT_EQ(atHits.size(), 9u) << "nine key hits a jump";
    EXPECT_GE(tones, 9);
    for (size_t hit = 1; hit < atHits.size(); ++hit) {
      // Nine hits leave eight gaps, and the step after hit n is the gap between entries n - 1 and
      // n. A hit without an entry in the table must leave the character where it is, within 2
      // units.
      const PianoActivity::MovementConfig* move = PianoActivity::FindMove(c.marker, static_cast<int>(hit));
      EXPECT_NEAR(atHits[hit] - atHits[hit - 1], move ? move->PositionChange : 0, 2) << "after hit " << hit;
    }
    UntilIdle(*lion, 10);
    EXPECT_TRUE(MusicPlays());
    EXPECT_FALSE(piano.Find("Music_note_infinite")->IsActiveSelf());
  }
}

TEST_F(LivelyToys, OffThePianoTheCharacterHopsAndFallsToTheGrassWithoutAJump) {
  Open();
  Object& piano = Toy("Piano");
  DropOn(*lion, piano);
  // Plays the piano to its end and stops at the hop off, so that only the way down is measured.
  for (int frame = 0; frame < 1200 && lion->CharacterSkeleton()->Current() != "Toy_Garden/Happy_Jumping";
       ++frame) {
    Step();
  }
  // Its parent changes half way down, from the piano to the garden.
  float largestStep = 0;
  // Measured in world units, since the local position changes its meaning when the parent does.
  // The limit of 0.3 a frame is about 19 canvas units, so a jump at the change of parent would
  // exceed it.
  Vec2 last = lion->Self().WorldPosition();
  for (int frame = 0; frame < 120 && lion->CurrentStatus() != Status::Idle; ++frame) {
    Step();
    const Vec2 now = lion->Self().WorldPosition();
    largestStep = std::max(largestStep, (now - last).Length());
    last = now;
  }
  EXPECT_EQ(lion->Self().Parent(), content);
  EXPECT_NEAR(lion->Self().anchoredPosition.y, -240, 1) << "on the grass in front of the piano";
  EXPECT_LT(largestStep, 0.3f) << "world units in a frame";
}

TEST_F(LivelyToys, ThePianoRaisesTheOtherCharacterStandingBehindIt) {
  Open();
  // Sets an order by hand that counts as behind the piano. It must rise by two, from 17 to 19,
  // when the lion starts to play.
  rabbit->Self().Get<Canvas>()->sorting.order = 17;
  DropOn(*lion, Toy("Piano"));
  EXPECT_EQ(rabbit->Self().Get<Canvas>()->sorting.order, 19);
  UntilIdle(*lion, 14);
}

}  // namespace
}  // namespace tovin
