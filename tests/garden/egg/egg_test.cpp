/*
 * Builds the egg on a canvas of her own and lets tests wait for a condition instead of a fixed
 * time. All her voice clips share one recording and differ only in file name, which is what the
 * heard list is compared by. Reading that list empties it, so each check covers only what came
 * after the previous one.
 */
#include "egg_test.h"

#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/strings.h"
#include "garden/egg/egg_names.h"

namespace tovin {

EggTest::EggTest() {
  const std::string voice(AudioClip::Load("Home/Lion_Hi").OpusBytes());
  std::string fields;
  for (const std::string_view clip : egg::kVoiceClips) {
    library.files[fmt::format("sounds/{}.opus", ToLower(clip))] = voice;
    fields += fmt::format(" {}='{}'", clip, ToLower(clip));
  }
  Object& canvas = Show(
      fmt::format("<object name='Egg' size='200,240'><Canvas/><BoxCollider trigger='true'/><AudioSource/>"
                  "<GardenEggControl _eggSpine='EggSpine'{}/><GardenEggActivity/>"
                  "<object name='EggSpine' anchor='fill' pivot='bottom'><Skeleton rig='egg' "
                  "animation='{}'/></object></object>",
                  fields, egg::kIdle));
  egg = canvas.Find("Egg");
  control = egg->Get<GardenEggControl>();
  activity = egg->Get<GardenEggActivity>();
  eggSkeleton = egg->Get<Skeleton>("EggSpine");
  // The canvas stands in for the garden's content and viewport.
  activity->_Content = activity->_Viewport = &canvas;
  // Drops anything heard while the scene was built.
  TakeHeardClips();
}

bool EggTest::WaitFor(const std::function<bool()>& condition, float seconds) {
  for (float waited = 0; waited < seconds; waited += 1 / 60.f) {
    if (condition()) return true;
    Step();
  }
  // Looks once more after the last step; with a limit of zero this is the only look.
  return condition();
}

std::vector<std::string> EggTest::Heard() { return TakeHeardClips(); }

bool EggTest::BackInIdle(float seconds) {
  // True at once if she is idle already, so start the reaction first.
  return WaitFor([&] { return EggPlays() == egg::kIdle; }, seconds);
}

}  // namespace tovin
