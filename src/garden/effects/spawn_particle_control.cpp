#include "garden/effects/spawn_particle_control.h"

#include <algorithm>

#include "app/audio/click_sound.h"
#include "app/common/helpers.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/settings/session.h"
#include "engine/animation/animator.h"
#include "engine/animation/prepare_shown.h"
#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/effects/particles.h"
#include "engine/physics/collider.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "garden/effects/effect_neighbours.h"

namespace tovin {

TOVIN_COMPONENT(SpawnParticleControl);
TOVIN_COMPONENT_FORMERLY(SpawnParticleControl, SpawnPartilcleControl);

namespace {

constexpr const char* kScaleAnimation = "ScaleAnimation";
constexpr const char* kReleaseImage = "RelaseImage";  // Spelt as in the published pack's balloons.
constexpr const char* kRadio = "Radio";
// The piano light's child that is the key itself.
constexpr const char* kLitKey = "Key";

constexpr float kFirstPopDelay = 1.2f;
constexpr float kTappableDelay = 1.5f;
constexpr float kIdlePopSeconds = 10;
constexpr float kAutoPopGap = 0.1f;
constexpr float kRopeFadeSeconds = 1;
constexpr float kPopParticlesLinger = 3;
constexpr float kRegrowWait = 7;
constexpr int kNewPopParticles = 3;
constexpr float kNewPopScale = 0.4f;
constexpr float kReusedPopScale = 0.3f;
constexpr Vec2 kBalloonsAppearAt{0, 32};
constexpr float kRegrowDelay = 0.2f;
constexpr float kRegrowSeconds = 0.5f;
constexpr float kFlowerPotLock = 1.3f;
constexpr float kButterflyDelay = 0.3f;
constexpr int kPianoParticleOrder = 18;
constexpr const char* kBalloonStandName = "BallonStand";
constexpr const char* kThemeTreeParticle = "ThemeTree/ShakeParticle";
constexpr const char* kButterfly = "Flower/ButterFly";
constexpr float kBalloonsSink = 20;  // The ropes' knot sits a little below the stand's top.

Colour Rgba8(int r, int g, int b, int a) { return Colour::Bytes(r, g, b, a); }

Vec2 AnchoredOf(const Ref<Object>& object) { return object ? object->anchoredPosition : Vec2(); }

// A balloon that is down must not take a tap meant for one behind it.
void TakeTaps(Object& balloon, bool takes) {
  if (const Ref<Image> image = balloon.Get<Image>()) image->takesPresses = takes;
  if (const Ref<Button> button = balloon.Get<Button>()) button->SetEnabled(takes);
}

Ref<Object> ParentOf(const Ref<Object>& object) { return object ? object->Parent() : nullptr; }

bool IsCharacter(const Ref<Object>& object) {
  return object && (object->name == "Tovin" || object->name == "Pella");
}

}  // namespace

SpawnParticleControl::SpawnParticleControl()
    : ColorCode{Rgba8(240, 255, 0, 160), Rgba8(169, 0, 255, 160), Rgba8(255, 0, 223, 160),
                Rgba8(255, 81, 0, 160),  Rgba8(0, 255, 56, 160),  Rgba8(0, 204, 255, 160)},
      PianoParticlePosition{{70, -15},  {174, -15}, {265, -15}, {370, -15},
                            {455, -15}, {550, -8},  {655, -15}} {}

void SpawnParticleControl::Describe(Schema& schema) {
  // The fields and handlers are named as the published pack's templates name them, misspelt or not.
  schema.Field("_FirstPopBallon", &SpawnParticleControl::_FirstPopBalloon)
      .Field("Ballons", &SpawnParticleControl::Balloons)
      .Field("PianoParticlePosition", &SpawnParticleControl::PianoParticlePosition)
      .Field("BalloonStand", &SpawnParticleControl::BalloonStand)
      .Field("BalloonStandParent", &SpawnParticleControl::BalloonStandParent)
      .Field("balloonSDelay", &SpawnParticleControl::balloonSDelay)
      .Field("PianoParticle", &SpawnParticleControl::PianoParticle)
      .Field("_treeShakeParticleTheme", &SpawnParticleControl::_treeShakeParticleTheme)
      .Field("_butterFlyAnimator", &SpawnParticleControl::_butterFlyAnimator)
      .Handler("OnFrontTreeAnimation", &SpawnParticleControl::OnFrontTreeAnimation)
      .Handler("BackTreeAnimation", &SpawnParticleControl::BackTreeAnimation)
      .Handler("OnBushesScaleAnimation", &SpawnParticleControl::OnBushesScaleAnimation)
      .Handler("OnMushRoomButtonClick", &SpawnParticleControl::OnMushRoomButtonClick)
      .Handler("OnleafButtonClick", &SpawnParticleControl::OnleafButtonClick)
      .Handler("OnThemsTreeAnimation", &SpawnParticleControl::OnThemeTreeAnimation)
      .Handler("OnFlowerPotClicked", &SpawnParticleControl::OnFlowerPotClicked)
      .Handler("OnHouseShoesButtonClick", &SpawnParticleControl::OnHouseShoesButtonClick)
      .Handler("OnBallonButtonClicked", &SpawnParticleControl::OnBalloonButtonClicked);
}

void SpawnParticleControl::OnCreate() {
  if (!Instance) Instance = this;
}

void SpawnParticleControl::OnActivate() { garden_effects::ListenForIdlePopping(*this); }

void SpawnParticleControl::OnFirstFrame() {
  if (!BalloonStand) BalloonStand = FindNear(kBalloonStandName);
  if (!_treeShakeParticleTheme) {
    if (const Ref<Object> shake = FindNear(kThemeTreeParticle))
      _treeShakeParticleTheme = shake->Get<Particles>();
  }
  if (!_butterFlyAnimator) {
    if (const Ref<Object> butterfly = FindNear(kButterfly)) _butterFlyAnimator = butterfly->Get<Animator>();
  }
  // The balloons ride on the stand, wherever the garden puts it, and so scroll and sort with it.
  if (BalloonStand && BalloonStandParent && BalloonStandParent->Parent() != BalloonStand) {
    BalloonStandParent->SetParent(BalloonStand, Keep::Local);
    BalloonStandParent->anchoredPosition = {0, BalloonStand->Size().y / 2 - kBalloonsSink};
  }
  if (BalloonStandParent) PrepareShown(*BalloonStandParent);
}

Ref<Object> SpawnParticleControl::FindNear(std::string_view path) const {
  for (Ref<Object> above = Self().Parent(); above; above = above->Parent()) {
    if (const Ref<Object> found = above->FindBelow(path)) return found;
  }
  return nullptr;
}

void SpawnParticleControl::OnDeactivate() {
  garden_effects::StopListeningForIdlePopping(*this);
  for (const Ref<Object>& particle : pooledObjects) Destroy(particle);
  pooledObjects.clear();
  pooledObjectNames.clear();
}

// The pool.

Routine SpawnParticleControl::SpawnParticlesFromPool(Ref<Object> ParentgameObject,
                                                     std::string particleSpawnName, Vec2 Particleposition,
                                                     float Delay, Vec2 anchors) {
  co_await Seconds(Delay);
  if (!ParentgameObject) co_return;
  const auto pooled =
      std::find_if(pooledObjects.begin(), pooledObjects.end(),
                   [&](const Ref<Object>& object) { return object && object->name == particleSpawnName; });
  if (pooled != pooledObjects.end()) {
    _SpawnedParticle = *pooled;
    Log("=========ExistingParticle|{}", particleSpawnName);
    if (particleSpawnName == kRadio) RadioParticle = _SpawnedParticle;
    _SpawnedParticle->SetParent(ParentgameObject, Keep::Local);
    _SpawnedParticle->SetAnchors(anchors);
    _SpawnedParticle->anchoredPosition = Particleposition;
    // Hiding and showing again restarts the effect.
    _SpawnedParticle->SetActive(false);
    _SpawnedParticle->SetActive(true);
    co_return;
  }
  const Template particle(particleSpawnName);
  if (!particle) co_return;
  _SpawnedParticle = particle.InstantiateAs(particleSpawnName, ParentgameObject);
  if (!_SpawnedParticle) co_return;
  Log("_particleSpawnName|{}::{}", particleSpawnName, _SpawnedParticle->name);
  if (particleSpawnName == kRadio) RadioParticle = _SpawnedParticle;
  _SpawnedParticle->SetAnchors(anchors);
  _SpawnedParticle->anchoredPosition = Particleposition;
  pooledObjectNames.push_back(particleSpawnName);
  pooledObjects.push_back(_SpawnedParticle);
}

void SpawnParticleControl::Spawn(Ref<Object> parent, const std::string& name, Vec2 position, float delay,
                                 Vec2 anchors) {
  Start(&SpawnParticleControl::SpawnParticlesFromPool, parent, name, position, delay, anchors);
}

// The toys' places, and the garden's own numbers for these moments, count from where the toy is anchored in
// its parent (the garden's left edge and middle), not from the parent's middle.
void SpawnParticleControl::SpawnBeside(const Ref<Object>& object, const std::string& name, Vec2 position,
                                       float delay) {
  Spawn(ParentOf(object), name, position, delay, object->anchorMin);
}

void SpawnParticleControl::SetInActiveParticle(const std::string& particleName) {
  for (const Ref<Object>& particle : pooledObjects) {
    if (particle && particle->name == particleName) particle->SetActive(false);
  }
}

void SpawnParticleControl::ReturnToPool(Ref<Object> thisgameobject) {
  if (thisgameobject) thisgameobject->SetActive(false);
}

// The toys' moments.

void SpawnParticleControl::OnActivityStart(Status status, Ref<Object> thisgameobject, bool IsFirstAnim) {
  if (!thisgameobject) return;
  const std::string& name = thisgameobject->name;
  Log("===>Spawned OnActivityStart|{}|{}", static_cast<int>(status), name);
  const Vec2 at = AnchoredOf(thisgameobject);
  switch (status) {
    case Status::WobbleToyActivity:
      if (name == "WoobleToy") {
        Log("{}", IsFirstAnim ? "===Punch" : "===Kick");
        if (IsFirstAnim)
          SpawnBeside(thisgameobject, "Punch_Hit", {2880, -140}, 0.23f);
        else
          SpawnBeside(thisgameobject, "Punch_Hit", {2900, -101}, 0.3f);
      } else if (IsCharacter(thisgameobject)) {
        // The toy's bop lands on the head: counted from the feet, where the character stands.
        if (IsFirstAnim)
          Spawn(thisgameobject, "Punch_Hit", {105, 230}, 0, thisgameobject->pivot);
        else
          Spawn(thisgameobject, "TovinDizziness", {0, 270}, 0);
      }
      break;
    case Status::FootBallActivity:
      if (name == "FootBall")
        SpawnBeside(thisgameobject, "TransitionParticle_FootBall", at + Vec2{60, 60}, 0);
      break;
    case Status::CarpetActivity:
      if (name == "PlaneShadow") SpawnBeside(thisgameobject, "TransitionParticle_Plane", at, 0);
      break;
    case Status::BenchActivity:
      if (IsCharacter(thisgameobject)) Spawn(thisgameobject, "Tovin_Zzz", {0, 150}, 0);
      break;
    case Status::TableActivity:
      if (name == "Table") Spawn(thisgameobject, kRadio, {-4, 21}, 0);
      break;
    case Status::HorseActivity:
      if (name == "Horse") SpawnBeside(thisgameobject, "TransitionParticle_Horse", at + Vec2{0, 100}, 0);
      break;
    case Status::BouncyBallActivity:
      if (name == "BouncyBall")
        SpawnBeside(thisgameobject, "TransitionParticle_BounceBall", at + Vec2{160, 0}, 0);
      break;
    default: break;
  }
}

void SpawnParticleControl::OnActivityEnd() {
  if (_SpawnedParticle) Log("_SpawnedParticle|{}", _SpawnedParticle->name);
  if (RadioParticle) RadioParticle->SetActive(false);
  if (_SpawnedParticle) _SpawnedParticle->SetActive(false);
}

// The piano's key light.

void SpawnParticleControl::SpawnPianoParticle(Ref<Object> Spawn, int jumpCount, bool iSLeft) {
  if (jumpCount < 1 || jumpCount > static_cast<int>(PianoParticlePosition.size())) return;
  if (ColorCode.empty()) {
    ColorCode = std::move(DummyColorCode);
    DummyColorCode.clear();
  }
  Helpers::Shuffle(ColorCode);
  const Colour colour = ColorCode.front();
  DummyColorCode.push_back(colour);
  ColorCode.erase(ColorCode.begin());

  if (!TempPianoParticle) {
    if (!PianoParticle || !Spawn) return;
    TempPianoParticle = PianoParticle->Copy(Spawn);
    TempPianoParticle->name = PianoParticle->name;
    // On the garden's own sorting layer, or it would be drawn behind the whole garden.
    for (const Ref<Particles>& layer : TempPianoParticle->GetAllInChildren<Particles>()) {
      layer->sorting = Sorting::At(kPianoParticleOrder, SortingLayer::NewCC);
    }
    TempPianoParticle->SetAnchors({iSLeft ? 0.f : 1.f, 0.5f});
  } else {
    TempPianoParticle->SetActive(false);
  }
  if (const Ref<Particles> light = TempPianoParticle->Get<Particles>()) light->Tint(colour);
  // The glow's colours are see-through, and pale on a white key: the key itself lights in the full colour.
  if (const Ref<Object> key = TempPianoParticle->Find(kLitKey)) {
    if (const Ref<Image> face = key->Get<Image>()) face->colour = colour.WithAlpha(1);
  }
  TempPianoParticle->anchoredPosition = PianoParticlePosition[jumpCount - 1];
  TempPianoParticle->SetActive(true);
}

void SpawnParticleControl::ReleasePianoParticle() {
  Destroy(TempPianoParticle);
  TempPianoParticle = nullptr;
}

// The decor.

bool SpawnParticleControl::PlayScaleAnimation(Ref<Object> decor) {
  const Ref<Animator> animator = decor ? decor->Get<Animator>() : nullptr;
  if (!animator) return false;
  animator->Play(kScaleAnimation);
  return true;
}

void SpawnParticleControl::PlayDecorSound(Ref<Object> decor) {
  garden_effects::PlayClip(decor->name, CharacterName::Tovin);
}

void SpawnParticleControl::OnFrontTreeAnimation(Ref<Object> tree) {
  if (!PlayScaleAnimation(tree)) return;
  PlayDecorSound(tree);
  const bool winter = Session::ActiveTheme == Themes::WinterTheme;
  Log("{}", winter ? "Snow falling Tree IF" : "Snow falling Tree ELSE");
  Spawn(tree, winter ? "Snow falling Tree" : "Tree_Shaking_Leaf_1", {0, 60}, 0);
}

void SpawnParticleControl::BackTreeAnimation(Ref<Object> tree) {
  if (!PlayScaleAnimation(tree)) return;
  PlayDecorSound(tree);
  Spawn(tree, Random::Range(0, 2) == 0 ? "Tree_Shaking_Leaf_3" : "Tree_Shaking_Leaf_2", {0, 60}, 0);
}

void SpawnParticleControl::OnBushesScaleAnimation(Ref<Object> bush) {
  if (!PlayScaleAnimation(bush)) return;
  PlayDecorSound(bush);
  Spawn(bush, "Bushes_Shaking", {0, 22}, 0);
}

void SpawnParticleControl::OnMushRoomButtonClick(Ref<Object> mushroom) {
  if (PlayScaleAnimation(mushroom)) PlayDecorSound(mushroom);
}

void SpawnParticleControl::OnleafButtonClick(Ref<Object> leaf) { PlayScaleAnimation(leaf); }

void SpawnParticleControl::OnThemeTreeAnimation(Ref<Object> tree) {
  if (!PlayScaleAnimation(tree)) return;
  PlayDecorSound(tree);
  if (_treeShakeParticleTheme) _treeShakeParticleTheme->Play();
}

void SpawnParticleControl::OnFlowerPotClicked(Ref<Object> pot) {
  if (!InputLock::canInput() || !pot) return;
  InputLock::DisableInputForDelayKeyboard(kFlowerPotLock);
  ClickSound::Play();
  GameUIController::Object_Scale_Animation(pot, 0, 1);
  const Ref<Animator> butterfly = _butterFlyAnimator;
  const std::string state = _butterFlyTouchAnimName;
  GameUIController::Popup_Open_Delay(pot, kButterflyDelay, [butterfly, state] {
    if (butterfly) butterfly->Play(state);
  });
}

void SpawnParticleControl::OnHouseShoesButtonClick(Ref<Object> house) {
  Log("on OnHouseShoesButtonClick");
  ClickSound::Play();
  if (const Ref<Animator> animator = house ? house->Get<Animator>() : nullptr)
    animator->Play(_houseScaleAnimName);
}

// The balloon stand.

bool SpawnParticleControl::IsPopped(const Ref<Object>& balloon) const {
  const Ref<Object> shown = balloon ? balloon->Find(kReleaseImage) : nullptr;
  return !shown || !shown->IsActiveSelf();
}

void SpawnParticleControl::FirstBalloonPopupAnimation() {
  if (BalloonStand) {
    if (const Ref<Collider> collider = BalloonStand->Get<Collider>()) collider->SetEnabled(false);
  }
  isAlreadySpawning = true;
  ISAlreadyPopping = false;
  balloonCompleteAnimation = false;
  // A cycle cut short by a pick-up may have left balloons behind.
  DummyBalloons = Balloons;
  CancelCall(&SpawnParticleControl::PopFirstBalloon);
  CallAfter(kFirstPopDelay, &SpawnParticleControl::PopFirstBalloon);
  CancelCall(&SpawnParticleControl::SetBalloonsAndRaycasting);
  CallAfter(kTappableDelay, &SpawnParticleControl::SetBalloonsAndRaycasting);
  std::erase(DummyBalloons, _FirstPopBalloon);
}

void SpawnParticleControl::PopFirstBalloon() {
  Start(&SpawnParticleControl::PopBalloons, _FirstPopBalloon, 0.f);
}

void SpawnParticleControl::SetBalloonsAndRaycasting() {
  BalloonPopIdleTime = 0;
  LastBalloonPopTime = static_cast<float>(Clock::Now());
  Log("========SetBalloonsAndRaycasting");
  for (const Ref<Object>& balloon : Balloons) {
    if (!balloon) continue;
    TakeTaps(*balloon, true);
  }
}

void SpawnParticleControl::OnBalloonButtonClicked(Ref<Object> balloon) {
  Log("==========OnBalloonButtonClicked");
  LastBalloonPopTime = static_cast<float>(Clock::Now());
  Start(&SpawnParticleControl::PopBalloons, balloon, 0.f);
  std::erase(DummyBalloons, balloon);
}

Routine SpawnParticleControl::PopBalloons(Ref<Object> balloon, float delay) {
  co_await Seconds(delay);
  // Popped already, by a tap on a balloon that was armed again, say: counting it twice would end the ride
  // early or never.
  if (!balloon || IsPopped(balloon)) co_return;
  garden_effects::PlayClipFromList("Balloonpop", garden_effects::BalloonPopVoice());

  if (Randint <= kNewPopParticles) {
    const std::string name = "balloon_Pop" + std::to_string(Randint);
    ++Randint;
    if (const Template pop(name); pop) {
      _ParticleDummy = pop.InstantiateAs(name, balloon);
      if (_ParticleDummy) {
        _ParticleDummy->scale = {kNewPopScale, kNewPopScale};
        _ParticleDummy->anchoredPosition = {};
        _BalloonParticles.push_back(_ParticleDummy);
        Log("_BalloonParticleDummy|{}::{}", _BalloonParticles.size(), name);
      }
    }
  } else {
    ++Randint;
    std::erase_if(_BalloonParticles, [](const Ref<Object>& particle) { return !particle; });
    if (!_BalloonParticles.empty()) {
      Helpers::Shuffle(_BalloonParticles);
      _ParticleDummy = _BalloonParticles.front();
      Log("else block For Spawning|{}", _ParticleDummy->name);
      _ParticleDummy->SetParent(balloon, Keep::Local);
      _ParticleDummy->SetActive(false);
      _ParticleDummy->scale = {kReusedPopScale, kReusedPopScale};
      _ParticleDummy->anchoredPosition = {};
      _ParticleDummy->SetActive(true);
    }
  }

  TakeTaps(*balloon, false);
  if (const Ref<Object> shown = balloon->Find(kReleaseImage)) {
    shown->SetActive(false);
    SetReleaseImages.push_back(shown);
  }
  Start(&SpawnParticleControl::CheckParent, balloon->Parent());
}

Routine SpawnParticleControl::CheckParent(Ref<Object> rope) {
  if (!rope) co_return;
  Log("==========CheckParent{}", rope->name);
  Count = 0;
  for (const Ref<Object>& balloon : rope->Children()) {
    const Ref<Object> shown = balloon->Find(kReleaseImage);
    if (shown && shown->IsActiveSelf()) ++Count;
  }
  if (Count > 0) {
    Count = 0;
    co_return;
  }
  Ropes.push_back(rope);
  if (const Ref<Image> image = rope->Get<Image>()) image->SetEnabled(false);
  co_await Seconds(kRopeFadeSeconds);
  rope->SetActive(false);
  ++RopeCount;
  if (SetReleaseImages.size() != Balloons.size() + 1 || balloonCompleteAnimation) co_return;
  balloonCompleteAnimation = true;
  if (BalloonStand) {
    for (const Ref<Object>& child : BalloonStand->Children()) {
      if (IsCharacter(child)) {
        garden_effects::EndBalloonRide(child->name);
        break;
      }
    }
  }
  co_await Seconds(balloonSDelay);
  if (BalloonStandParent) BalloonStandParent->SetActive(false);
  DummyBalloons.clear();
}

void SpawnParticleControl::PopAllTheBalloons() {
  Log(" Invoke =============== PopAllTheBalloons");
  BalloonPopIdleTime = static_cast<float>(Clock::Now()) - LastBalloonPopTime;
  if (BalloonPopIdleTime < kIdlePopSeconds || DummyBalloons.empty() || ISAlreadyPopping) return;
  StartAutoPopping();
}

void SpawnParticleControl::PopBalloonsInBetween() {
  if (ISAlreadyPopping) return;
  StartAutoPopping();
}

void SpawnParticleControl::StartAutoPopping() {
  ISAlreadyPopping = true;
  for (const Ref<Object>& balloon : DummyBalloons) {
    if (balloon) TakeTaps(*balloon, false);
    LastBalloonPopTime = static_cast<float>(Clock::Now());
  }
  Start(&SpawnParticleControl::AutopopUpballoonWithDelay);
}

Routine SpawnParticleControl::AutopopUpballoonWithDelay() {
  Log("===========AutopopUpballoonWithDelay========");
  // A copy: a pop may end the cycle, which empties the list.
  const std::vector<Ref<Object>> remaining = DummyBalloons;
  for (const Ref<Object>& balloon : remaining) {
    co_await Seconds(kAutoPopGap);
    LastBalloonPopTime = static_cast<float>(Clock::Now());
    Start(&SpawnParticleControl::PopBalloons, balloon, 0.f);
  }
  Start(&SpawnParticleControl::SpawnBalloonsAgain);
}

Routine SpawnParticleControl::SpawnBalloonsAgain() {
  if (!isAlreadySpawning) co_return;
  Randint = 1;
  isAlreadySpawning = false;
  co_await Seconds(kPopParticlesLinger);
  for (const Ref<Object>& particle : _BalloonParticles) Destroy(particle);
  _BalloonParticles.clear();
  Log("_BalloonParticleDummy|{}", _BalloonParticles.size());
  co_await Seconds(kRegrowWait);
  Log("Ropes:{}::{}", Ropes.size(), SetReleaseImages.size());
  for (const Ref<Object>& shown : SetReleaseImages) {
    if (shown) shown->SetActive(true);
  }
  for (const Ref<Object>& rope : Ropes) {
    if (!rope) continue;
    if (const Ref<Image> image = rope->Get<Image>()) image->SetEnabled(true);
    rope->SetActive(true);
  }
  if (BalloonStand) Spawn(BalloonStand, "Balloons_Appear", kBalloonsAppearAt, 0);
  garden_effects::PlayClip("Balloon_Appear_1", CharacterName::Tovin);
  if (BalloonStandParent) {
    BalloonStandParent->scale = {0, 0};
    BalloonStandParent->SetActive(true);
    tween::Scale(BalloonStandParent, 1, kRegrowSeconds).Delay(kRegrowDelay).Ease(Ease::Linear);
  }
  SetReleaseImages.clear();
  Ropes.clear();
  Log("Ropes:{}::{}", Ropes.size(), SetReleaseImages.size());
  RopeCount = 0;
  if (BalloonStand) {
    if (const Ref<Collider> collider = BalloonStand->Get<Collider>()) collider->SetEnabled(true);
  }
}

}  // namespace tovin
