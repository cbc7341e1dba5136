/*
 * Creates nine hidden balloons at shuffled places, lets them rise one by one and pops them on
 * request. A tap is only reported through onTapped; the balloon goes when Pop is called for it,
 * and its button's enabled state tells Pop whether it may. Balloons with a visible icon fly off,
 * and an animation event ends the flight, matched to its balloon through a queue; the others burst
 * on the spot. MoveBalloonTop has to run to its end before anything can be popped.
 */
#include "rewards/balloons/party_balloons.h"

#include "app/audio/bg_music_controller.h"
#include "characters/animation_event_relay.h"
#include "engine/animation/animator.h"
#include "engine/core/strings.h"
#include "engine/effects/particles.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "rewards/reward_screen.h"

namespace tovin {
namespace {

constexpr const char* kPicture = "ReleaseImage";
constexpr const char* kIcon = "ReleaseImage/Icon";
constexpr Vec2 kPlaces[] = {{-315, 72},   {-161, 47},  {-2, 43},   {156, 47},  {318, 70},
                            {-260, -109}, {-97, -140}, {73, -134}, {241, -109}};
// Counted in creation order. Because OnCreate shuffles the places, these five still end up
// scattered.
constexpr size_t kFriendBalloons = 5;
constexpr float kRiseGap = 0.15f;
constexpr float kReleaseEffectScale = 1.5f;

// Burst takes the first word it finds inside the lower-case sprite name, so the order here decides
// if a name holds two of them.
constexpr std::pair<std::string_view, Colour> kTints[] = {
    {"blue", Colour::Bytes(9, 141, 248, 255)},   {"red", Colour::Bytes(255, 0, 0, 255)},
    {"green", Colour::Bytes(0, 255, 1, 255)},    {"pink", Colour::Bytes(255, 40, 216, 255)},
    {"yellow", Colour::Bytes(255, 218, 0, 255)}, {"purple", Colour::Bytes(209, 43, 255, 255)},
    {"orange", Colour::Bytes(255, 142, 12, 255)}};

// 1 and 2 are above the middle, left and right; 3 and 4 below it.
int QuadrantOf(Vec2 place) { return (place.y > 0 ? 1 : 3) + (place.x > 0); }

}  // namespace

TOVIN_COMPONENT(PartyBalloons);

void PartyBalloons::Describe(Schema& schema) {
  schema.Field("CloneBalloon", &PartyBalloons::CloneBalloon)
      .Field("balloonParticles", &PartyBalloons::balloonParticles)
      .Field("balloonParticles_Char", &PartyBalloons::balloonParticles_Char)
      .Field("balloonParticles_Char_End", &PartyBalloons::balloonParticles_Char_End)
      .Field("lstBalloonImages", &PartyBalloons::lstBalloonImages)
      .Field("lstCharacterImages", &PartyBalloons::lstCharacterImages)
      .Field("lstBalloonSpawn", &PartyBalloons::lstBalloonSpawn)
      .Field("balloonpop", &PartyBalloons::balloonpop)
      .Field("balloonpopChar", &PartyBalloons::balloonpopChar)
      .Field("BalloonReleaseSound", &PartyBalloons::BalloonReleaseSound);
}

void PartyBalloons::OnCreate() {
  std::vector<Vec2> lstBalloonPos(std::begin(kPlaces), std::end(kPlaces));
  Random::Shuffle(lstBalloonImages);
  Random::Shuffle(lstCharacterImages);
  Random::Shuffle(lstBalloonPos);
  for (size_t i = 0; i < lstBalloonPos.size(); ++i) {
    Object& balloon = *CloneBalloon.InstantiateAs("Balloon_" + std::to_string(i + 1), Self());
    balloon.SetActive(false);
    balloon.anchoredPosition = lstBalloonPos[i];
    // Either list may be shorter than nine and then repeats: with seven pictures, i = 7 gets the
    // first one again. Neither may be empty, as its size is the divisor.
    balloon.Get<Image>(kPicture)->sprite = lstBalloonImages[i % lstBalloonImages.size()];
    balloon.Get<Image>(kIcon)->sprite = lstCharacterImages[i % lstCharacterImages.size()];
    balloon.At(kIcon).SetActive(i < kFriendBalloons);
    balloon.Get<Button>()->SetEnabled(false);
    balloon.Get<Button>()->onClick.Add(this, [this, tapped = Ref<Object>(balloon)] { onTapped(tapped); });
    balloons_.push_back(balloon);
  }
  AnimationEventRelay::Fired().Add(this, &PartyBalloons::OnAnimationEventFire);
}

Routine PartyBalloons::MoveBalloonTop() {
  for (size_t i = 0; i < balloons_.size(); ++i) {
    balloons_[i]->SetActive(true);
    balloons_[i]->Get<Animator>()->SetInt("Idle", i % 2 == 0);
    // Needs one sound per balloon, since at() throws past the end of the list.
    BgMusicController::playAudio(lstBalloonSpawn.at(i), SoundType::_SFX);
    co_await Seconds(kRiseGap);
  }
  // Nine gaps of 0.15 s and this second make about 2.35 s from the start until the balloons take
  // presses.
  co_await Seconds(1);
  for (const Ref<Object>& balloon : balloons_) balloon->Get<Button>()->SetEnabled(true);
}

bool PartyBalloons::Pop(Object& balloon) {
  Button& button = *balloon.Get<Button>();
  // The button is off until all are up and again after the first pop, so this one check turns away
  // early and repeated taps alike.
  if (!button.IsEnabled()) return false;
  button.SetEnabled(false);
  balloon.Get<Graphic>()->takesPresses = false;
  balloon.At(kIcon).IsActiveSelf() ? Release(balloon) : Burst(balloon);
  return true;
}

void PartyBalloons::Release(Object& balloon) {
  RewardScreen::ShowEffect(balloonParticles_Char, balloon).scale = Vec2::All(kReleaseEffectScale);
  balloon.MoveToFront();
  // Queued before the flight starts, because its end is reported by name only and
  // OnAnimationEventFire has to know which balloon it was.
  lstReleaseSequence.push_back(balloon);
  PlayClip(balloonpopChar);
  // A balloon at (73, -134) is below the middle and to the right, so it gets 3 + 1 = 4.
  balloon.Get<Animator>()->SetInt("Release", QuadrantOf(balloon.anchoredPosition));
  PlayClip(BalloonReleaseSound);
}

void PartyBalloons::Burst(Object& balloon) {
  balloon.At(kPicture).SetActive(false);
  Particles& bits = *RewardScreen::ShowEffect(balloonParticles, balloon).Get<Particles>("p-1");
  PlayClip(balloonpop);
  // The picture is hidden by now, but its sprite still tells the colour. A name without a listed
  // word leaves the particles as they are.
  const std::string name = ToLower(balloon.Get<Image>(kPicture)->sprite.Name());
  for (const auto& [word, tint] : kTints) {
    if (name.find(word) != std::string::npos) return bits.Tint(tint);
  }
}

void PartyBalloons::OnAnimationEventFire(const std::string& name) {
  // Other names are ignored, and so is an end with no balloon in flight. Taking the front entry
  // relies on flights ending in the order they began.
  if (name != "ReleaseBalloonEnd" || lstReleaseSequence.empty()) return;
  RewardScreen::ShowEffect(balloonParticles_Char_End, lstReleaseSequence.front()->At(kPicture));
  PlayClip(balloonpop);
  lstReleaseSequence.erase(lstReleaseSequence.begin());
}

void PartyBalloons::PlayClip(const AudioClip& clip) { Self().GetInParents<RewardScreen>()->PlayClip(clip); }

}  // namespace tovin
