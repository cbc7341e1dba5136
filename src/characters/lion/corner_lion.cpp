/*
 * Slides a lion between his corner and a point off to the left, pairing each slide with an
 * animation and a sound. The scale comes from LionPlacement, while the resting x also depends on
 * the screen class.
 */
#include "characters/lion/corner_lion.h"

#include "app/display/lion_placement.h"
#include "app/display/resolution_detector.h"
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kStepSeconds = 0.5f;
constexpr float kOutsideX = -240;
constexpr float kTallInsideX = 117;

float InsideX() {
  const bool tall = ResolutionDetector::SettingsScreenClass() == ScreenType::Tall;
  return tall ? kTallInsideX : LionPlacement::Position().x;
}

}  // namespace

void CornerLion::Describe(Schema& schema) {
  // Without the base call a template could not name the skeleton or the voice.
  Character::Describe(schema);
  schema.Field("Lion_in", &CornerLion::Lion_in)
      .Field("Lion_out", &CornerLion::Lion_out)
      .Field("Clip_Run1", &CornerLion::Clip_Run1)
      .Field("Clip_Run2", &CornerLion::Clip_Run2)
      .Field("Clip_SkidRun", &CornerLion::Clip_SkidRun);
}

void CornerLion::TakeStandardScale() { Self().scale = Vec2::All(LionPlacement::Scale()); }

void CornerLion::StepIn() {
  PlayOnce("Screen_Entry");
  tween::MoveX(this, InsideX(), kStepSeconds);
  Sound(Lion_in);
}

void CornerLion::StepOut() {
  PlayOnce("Screen_Exit");
  tween::MoveX(this, kOutsideX, kStepSeconds);
  Sound(Lion_out);
}

void CornerLion::RunAndSkid() {
  PlayOnce("Running_Animation");
  // Four separate routines sound half a second apart, at 0.1, 0.6, 1.1 and 1.6 s. They do not
  // watch the animation, so a step already waiting still sounds if another animation replaces the
  // run.
  Sound(Clip_Run1, 0.1f);
  Sound(Clip_Run2, 0.6f);
  Sound(Clip_Run1, 1.1f);
  Sound(Clip_SkidRun, 1.6f);
}

}  // namespace tovin
