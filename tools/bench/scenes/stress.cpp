// Far more than any screen shows: 500 moving images, 50 texts, 4 rigs and 1,000 particles.
#include "bench/bench.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/effects/particles.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/scene/object.h"
#include "engine/text/text.h"

namespace tovin {
namespace {

// Offsets stay within 0.47 of the reference size either way: across 1,000 units, from -470 to 470.
Vec2 Anywhere() { return kReferenceSize * Vec2{Random::Range(-0.47f, 0.47f), Random::Range(-0.47f, 0.47f)}; }

Object& Place(Object& canvas, Vec2 position, Vec2 size) {
  Object& object = Object::Create("Thing", &canvas);
  object.anchoredPosition = position;
  object.sizeDelta = size;
  return object;
}

void AddImages(Object& canvas) {
  const char* pictures[] = {"emoji/cat", "emoji/balloon", "emoji/star", "emoji/red-apple", "emoji/frog"};
  for (int count = 0; count < 500; ++count) {
    Object& image = Place(canvas, Anywhere(), {48, 48});
    image.Add<Image>().sprite = Sprite::Load(Random::Pick(pictures));
    // Each image draws its own duration between one and three seconds, so the turning points
    // spread over many frames instead of falling together on one.
    tween::Move(image, Anywhere(), Random::Range(1.f, 3.f)).Yoyo();
  }
}

void AddTexts(Object& canvas) {
  for (int count = 0; count < 50; ++count) {
    Place(canvas, Anywhere(), {160, 44}).Add<Text>().text = "Letter " + std::to_string(count);
  }
}

void AddRigs(Object& canvas) {
  // Steps of 260 from here put the four rigs at -390, -130, 130 and 390, evenly about the middle.
  float x = -390;
  for (const char* rig : {"tovin", "pella", "sorra", "quindle"}) {
    Skeleton& skeleton = Place(canvas, {x, -280}, {}).Add<Skeleton>();
    skeleton.SetRig(rig);
    skeleton.Play("Idle", Skeleton::kLoop);
    x += 260;
  }
}

void AddParticles(Object& canvas) {
  Particles& particles = Place(canvas, {}, {}).Add<Particles>();
  particles.pictures = {Sprite::Load("emoji/star")};
  particles.area = kReferenceSize;
  particles.speed = {20, 80};
  particles.spin = {-180, 180};
  particles.rate = 1000;  // Each lives a second.
  particles.duration = 1;
  particles.loop = true;
  particles.Play();
}

TOVIN_BENCH(stress) {
  bench.options.firstScene = [] {
    Object& canvas = Object::Create("Stress");
    canvas.Add<CanvasScaler>();
    // The four functions share one signature, so a plain list of pointers can hold them; another
    // filler must also take just the canvas.
    for (auto add : {AddImages, AddTexts, AddRigs, AddParticles}) add(canvas);
  };
  bench.Start();
  // The particles need this second to reach their full number: at 1,000 a second, each living for
  // one, about 1,000 are alive from then on. Measuring sooner would count frames with fewer.
  bench.Wait(1);
  bench.Measure([&] { bench.Wait(10); });
  bench.MeasureSpeed(60);
}

}  // namespace
}  // namespace tovin
