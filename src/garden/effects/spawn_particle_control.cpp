#include "garden/effects/spawn_particle_control.h"

#include <algorithm>

#include "app/common/helpers.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/constants.h"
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

TOVIN_COMPONENT(SpawnPartilcleControl);

namespace {

constexpr const char* kScaleAnimation = "ScaleAnimation";
constexpr const char* kReleaseImage = "RelaseImage";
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

SpawnPartilcleControl::SpawnPartilcleControl()
    : ColorCode{Rgba8(240, 255, 0, 160), Rgba8(169, 0, 255, 160), Rgba8(255, 0, 223, 160),
                Rgba8(255, 81, 0, 160),  Rgba8(0, 255, 56, 160),  Rgba8(0, 204, 255, 160)},
      PianoParticlePosition{{70, -15},  {174, -15}, {265, -15}, {370, -15},
                            {455, -15}, {550, -8},  {655, -15}} {}

void SpawnPartilcleControl::Describe(Schema& schema) {
  schema.Field("_FirstPopBallon", &SpawnPartilcleControl::_FirstPopBallon)
      .Field("Ballons", &SpawnPartilcleControl::Ballons)
      .Field("PianoParticlePosition", &SpawnPartilcleControl::PianoParticlePosition)
      .Field("BalloonStand", &SpawnPartilcleControl::BalloonStand)
      .Field("BalloonStandParent", &SpawnPartilcleControl::BalloonStandParent)
      .Field("balloonSDelay", &SpawnPartilcleControl::balloonSDelay)
      .Field("PianoParticle", &SpawnPartilcleControl::PianoParticle)
      .Field("_treeShakeParticleTheme", &SpawnPartilcleControl::_treeShakeParticleTheme)
      .Field("_butterFlyAnimator", &SpawnPartilcleControl::_butterFlyAnimator)
      .Handler("OnFrontTreeAnimation", &SpawnPartilcleControl::OnFrontTreeAnimation)
      .Handler("BackTreeAnimation", &SpawnPartilcleControl::BackTreeAnimation)
      .Handler("OnBushesScaleAnimation", &SpawnPartilcleControl::OnBushesScaleAnimation)
      .Handler("OnMushRoomButtonClick", &SpawnPartilcleControl::OnMushRoomButtonClick)
      .Handler("OnleafButtonClick", &SpawnPartilcleControl::OnleafButtonClick)
      .Handler("OnThemsTreeAnimation", &SpawnPartilcleControl::OnThemsTreeAnimation)
      .Handler("OnFlowerPotClicked", &SpawnPartilcleControl::OnFlowerPotClicked)
      .Handler("OnHouseShoesButtonClick", &SpawnPartilcleControl::OnHouseShoesButtonClick)
      .Handler("OnBallonButtonClicked", &SpawnPartilcleControl::OnBallonButtonClicked);
}

void SpawnPartilcleControl::OnCreate() {
  if (!Instance) Instance = this;
}

void SpawnPartilcleControl::OnActivate() { garden_effects::ListenForIdlePopping(*this); }

void SpawnPartilcleControl::OnFirstFrame() {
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

Ref<Object> SpawnPartilcleControl::FindNear(std::string_view path) const {
  for (Ref<Object> above = Self().Parent(); above; above = above->Parent()) {
    if (const Ref<Object> found = above->FindBelow(path)) return found;
  }
  return nullptr;
}

void SpawnPartilcleControl::OnDeactivate() {
  garden_effects::StopListeningForIdlePopping(*this);
  for (const Ref<Object>& particle : pooledObjects) Destroy(particle);
  pooledObjects.clear();
  pooledObjectNames.clear();
}

// The pool.

Routine SpawnPartilcleControl::SpawningpartilcesFrompool(Ref<Object> ParentgameObject,
                                                         std::string partilceSpawnName, Vec2 Particleposition,
                                                         float Delay, Vec2 anchors) {
  co_await Seconds(Delay);
  if (!ParentgameObject) co_return;
  const auto pooled =
      std::find_if(pooledObjects.begin(), pooledObjects.end(),
                   [&](const Ref<Object>& object) { return object && object->name == partilceSpawnName; });
  if (pooled != pooledObjects.end()) {
    _SpawnedParticle = *pooled;
    Log("=========ExistingParticle|{}", partilceSpawnName);
    if (partilceSpawnName == kRadio) RadioParticle = _SpawnedParticle;
    _SpawnedParticle->SetParent(ParentgameObject, Keep::Local);
    _SpawnedParticle->SetAnchors(anchors);
    _SpawnedParticle->anchoredPosition = Particleposition;
    // Hiding and showing again restarts the effect.
    _SpawnedParticle->SetActive(false);
    _SpawnedParticle->SetActive(true);
    co_return;
  }
  const Template particle(partilceSpawnName);
  if (!particle) co_return;
  _SpawnedParticle = particle.InstantiateAs(partilceSpawnName, ParentgameObject);
  if (!_SpawnedParticle) co_return;
  Log("_partilceSpawnName|{}::{}", partilceSpawnName, _SpawnedParticle->name);
  if (partilceSpawnName == kRadio) RadioParticle = _SpawnedParticle;
  _SpawnedParticle->SetAnchors(anchors);
  _SpawnedParticle->anchoredPosition = Particleposition;
  pooledObjectNames.push_back(partilceSpawnName);
  pooledObjects.push_back(_SpawnedParticle);
}

void SpawnPartilcleControl::Spawn(Ref<Object> parent, const std::string& name, Vec2 position, float delay,
                                  Vec2 anchors) {
  Start(&SpawnPartilcleControl::SpawningpartilcesFrompool, parent, name, position, delay, anchors);
}

// The toys' places, and the garden's own numbers for these moments, count from where the toy is anchored in
// its parent (the garden's left edge and middle), not from the parent's middle.
void SpawnPartilcleControl::SpawnBeside(const Ref<Object>& object, const std::string& name, Vec2 position,
                                        float delay) {
  Spawn(ParentOf(object), name, position, delay, object->anchorMin);
}

void SpawnPartilcleControl::SetInActiveParticle(const std::string& particleName) {
  for (const Ref<Object>& particle : pooledObjects) {
    if (particle && particle->name == particleName) particle->SetActive(false);
  }
}

void SpawnPartilcleControl::ReturnToPool(Ref<Object> thisgameobject) {
  if (thisgameobject) thisgameobject->SetActive(false);
}

// The toys' moments.

void SpawnPartilcleControl::OnActivityStart(Status status, Ref<Object> thisgameobject, bool IsFirstAnim) {
  if (!thisgameobject) return;
  const std::string& name = thisgameobject->name;
  Log("===>Spawned OnActivityStart|{}|{}", static_cast<int>(status), name);
  const Vec2 at = AnchoredOf(thisgameobject);
  switch (status) {
    case Status::WoobleToyActivity:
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

void SpawnPartilcleControl::OnActivityEnd() {
  if (_SpawnedParticle) Log("_SpawnedParticle|{}", _SpawnedParticle->name);
  if (RadioParticle) RadioParticle->SetActive(false);
  if (_SpawnedParticle) _SpawnedParticle->SetActive(false);
}

// The piano's key light.

void SpawnPartilcleControl::Pianopartilce(Ref<Object> Spawn, int jumpCount, bool iSLeft) {
  if (jumpCount < 1 || jumpCount > static_cast<int>(PianoParticlePosition.size())) return;
  if (ColorCode.empty()) {
    ColorCode = std::move(DummyColorCode);
    DummyColorCode.clear();
  }
  Helpers::Shuffle(ColorCode);
  const Colour colour = ColorCode.front();
  DummyColorCode.push_back(colour);
  ColorCode.erase(ColorCode.begin());

  if (!TempPainoPaticle) {
    if (!PianoParticle || !Spawn) return;
    TempPainoPaticle = PianoParticle->Copy(Spawn);
    TempPainoPaticle->name = PianoParticle->name;
    // On the garden's own sorting layer, or it would be drawn behind the whole garden.
    for (const Ref<Particles>& layer : TempPainoPaticle->GetAllInChildren<Particles>()) {
      layer->sorting = Sorting::At(kPianoParticleOrder, SortingLayer::NewCC);
    }
    TempPainoPaticle->SetAnchors({iSLeft ? 0.f : 1.f, 0.5f});
  } else {
    TempPainoPaticle->SetActive(false);
  }
  if (const Ref<Particles> light = TempPainoPaticle->Get<Particles>()) light->Tint(colour);
  // The glow's colours are see-through, and pale on a white key: the key itself lights in the full colour.
  if (const Ref<Object> key = TempPainoPaticle->Find(kLitKey)) {
    if (const Ref<Image> face = key->Get<Image>()) face->colour = colour.WithAlpha(1);
  }
  TempPainoPaticle->anchoredPosition = PianoParticlePosition[jumpCount - 1];
  TempPainoPaticle->SetActive(true);
}

void SpawnPartilcleControl::ReleasePianoParticle() {
  Destroy(TempPainoPaticle);
  TempPainoPaticle = nullptr;
}

// The decor.

bool SpawnPartilcleControl::PlayScaleAnimation(Ref<Object> decor) {
  const Ref<Animator> animator = decor ? decor->Get<Animator>() : nullptr;
  if (!animator) return false;
  animator->Play(kScaleAnimation);
  return true;
}

void SpawnPartilcleControl::PlayDecorSound(Ref<Object> decor) {
  garden_effects::PlayClip(decor->name, CharacterName::Tovin);
}

void SpawnPartilcleControl::OnFrontTreeAnimation(Ref<Object> tree) {
  if (!PlayScaleAnimation(tree)) return;
  PlayDecorSound(tree);
  const bool winter = Constants::ActiveTheme == Themes::WinterTheme;
  Log("{}", winter ? "Snow falling Tree IF" : "Snow falling Tree ELSE");
  Spawn(tree, winter ? "Snow falling Tree" : "Tree_Shaking_Leaf_1", {0, 60}, 0);
}

void SpawnPartilcleControl::BackTreeAnimation(Ref<Object> tree) {
  if (!PlayScaleAnimation(tree)) return;
  PlayDecorSound(tree);
  Spawn(tree, Random::Range(0, 2) == 0 ? "Tree_Shaking_Leaf_3" : "Tree_Shaking_Leaf_2", {0, 60}, 0);
}

void SpawnPartilcleControl::OnBushesScaleAnimation(Ref<Object> bush) {
  if (!PlayScaleAnimation(bush)) return;
  PlayDecorSound(bush);
  Spawn(bush, "Bushes_Shaking", {0, 22}, 0);
}

void SpawnPartilcleControl::OnMushRoomButtonClick(Ref<Object> mushroom) {
  if (PlayScaleAnimation(mushroom)) PlayDecorSound(mushroom);
}

void SpawnPartilcleControl::OnleafButtonClick(Ref<Object> leaf) { PlayScaleAnimation(leaf); }

void SpawnPartilcleControl::OnThemsTreeAnimation(Ref<Object> tree) {
  if (!PlayScaleAnimation(tree)) return;
  PlayDecorSound(tree);
  if (_treeShakeParticleTheme) _treeShakeParticleTheme->Play();
}

void SpawnPartilcleControl::OnFlowerPotClicked(Ref<Object> pot) {
  if (!InputLock::canInput() || !pot) return;
  InputLock::DisableInputForDelayKeyboard(kFlowerPotLock);
  StackManager::PlayAudio();
  GameUIController::Object_Scale_Animation(pot, 0, 1);
  const Ref<Animator> butterfly = _butterFlyAnimator;
  const std::string state = _butterFlyToucjanimName;
  GameUIController::Popup_Open_Delay(pot, kButterflyDelay, [butterfly, state] {
    if (butterfly) butterfly->Play(state);
  });
}

void SpawnPartilcleControl::OnHouseShoesButtonClick(Ref<Object> house) {
  Log("on OnHouseShoesButtonClick");
  StackManager::PlayAudio();
  if (const Ref<Animator> animator = house ? house->Get<Animator>() : nullptr)
    animator->Play(_houseScaleAnimName);
}

// The balloon stand.

bool SpawnPartilcleControl::IsPopped(const Ref<Object>& balloon) const {
  const Ref<Object> shown = balloon ? balloon->Find(kReleaseImage) : nullptr;
  return !shown || !shown->IsActiveSelf();
}

void SpawnPartilcleControl::FirstBallonpopupAnimation() {
  if (BalloonStand) {
    if (const Ref<Collider> collider = BalloonStand->Get<Collider>()) collider->SetEnabled(false);
  }
  isAlredySpawning = true;
  ISAlredyPoping = false;
  balloonCompleteAnimation = false;
  // A cycle cut short by a pick-up may have left balloons behind.
  DummyBallons = Ballons;
  CancelCall(&SpawnPartilcleControl::PopFirstBallon);
  CallAfter(kFirstPopDelay, &SpawnPartilcleControl::PopFirstBallon);
  CancelCall(&SpawnPartilcleControl::SetBallonsAndRaycasting);
  CallAfter(kTappableDelay, &SpawnPartilcleControl::SetBallonsAndRaycasting);
  std::erase(DummyBallons, _FirstPopBallon);
}

void SpawnPartilcleControl::PopFirstBallon() {
  Start(&SpawnPartilcleControl::PopBallons, _FirstPopBallon, 0.f);
}

void SpawnPartilcleControl::SetBallonsAndRaycasting() {
  BallonpopIdleTime = 0;
  LastballonPopTime = static_cast<float>(Clock::Now());
  Log("========SetBallonsAndRaycasting");
  for (const Ref<Object>& balloon : Ballons) {
    if (!balloon) continue;
    TakeTaps(*balloon, true);
  }
}

void SpawnPartilcleControl::OnBallonButtonClicked(Ref<Object> balloon) {
  Log("==========OnBallonButtonClicked");
  LastballonPopTime = static_cast<float>(Clock::Now());
  Start(&SpawnPartilcleControl::PopBallons, balloon, 0.f);
  std::erase(DummyBallons, balloon);
}

Routine SpawnPartilcleControl::PopBallons(Ref<Object> balloon, float delay) {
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
    SetRelaseimages.push_back(shown);
  }
  Start(&SpawnPartilcleControl::CheckParent, balloon->Parent());
}

Routine SpawnPartilcleControl::CheckParent(Ref<Object> rope) {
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
  if (SetRelaseimages.size() != Ballons.size() + 1 || balloonCompleteAnimation) co_return;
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
  DummyBallons.clear();
}

void SpawnPartilcleControl::PopAllTheBallons() {
  Log(" Invoke =============== PopAllTheBallons");
  BallonpopIdleTime = static_cast<float>(Clock::Now()) - LastballonPopTime;
  if (BallonpopIdleTime < kIdlePopSeconds || DummyBallons.empty() || ISAlredyPoping) return;
  StartAutoPopping();
}

void SpawnPartilcleControl::PopBallonsInBetween() {
  if (ISAlredyPoping) return;
  StartAutoPopping();
}

void SpawnPartilcleControl::StartAutoPopping() {
  ISAlredyPoping = true;
  for (const Ref<Object>& balloon : DummyBallons) {
    if (balloon) TakeTaps(*balloon, false);
    LastballonPopTime = static_cast<float>(Clock::Now());
  }
  Start(&SpawnPartilcleControl::AutopopUpballoonWithDelay);
}

Routine SpawnPartilcleControl::AutopopUpballoonWithDelay() {
  Log("===========AutopopUpballoonWithDelay========");
  // A copy: a pop may end the cycle, which empties the list.
  const std::vector<Ref<Object>> remaining = DummyBallons;
  for (const Ref<Object>& balloon : remaining) {
    co_await Seconds(kAutoPopGap);
    LastballonPopTime = static_cast<float>(Clock::Now());
    Start(&SpawnPartilcleControl::PopBallons, balloon, 0.f);
  }
  Start(&SpawnPartilcleControl::SpawnBallonsAgain);
}

Routine SpawnPartilcleControl::SpawnBallonsAgain() {
  if (!isAlredySpawning) co_return;
  Randint = 1;
  isAlredySpawning = false;
  co_await Seconds(kPopParticlesLinger);
  for (const Ref<Object>& particle : _BalloonParticles) Destroy(particle);
  _BalloonParticles.clear();
  Log("_BalloonParticleDummy|{}", _BalloonParticles.size());
  co_await Seconds(kRegrowWait);
  Log("Ropes:{}::{}", Ropes.size(), SetRelaseimages.size());
  for (const Ref<Object>& shown : SetRelaseimages) {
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
  SetRelaseimages.clear();
  Ropes.clear();
  Log("Ropes:{}::{}", Ropes.size(), SetRelaseimages.size());
  RopeCount = 0;
  if (BalloonStand) {
    if (const Ref<Collider> collider = BalloonStand->Get<Collider>()) collider->SetEnabled(true);
  }
}

}  // namespace tovin
