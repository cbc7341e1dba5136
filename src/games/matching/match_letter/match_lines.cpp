/*
 * Draws the line that follows the finger and keeps those that join found pairs. The first
 * DrawALine of a press makes current_ and later calls move it; then DropLine destroys it, or
 * FinishLine passes it to finished_, where it stays until Clear.
 */
#include "games/matching/match_letter/match_lines.h"

#include "engine/core/clock.h"
#include "engine/effects/ribbon.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "games/matching/match_letter/letter_holder.h"

namespace tovin {
namespace {

constexpr float kFinishedWidth = 0.2f;
constexpr float kFinishedDelay = 0.5f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kBoxWidth = 0.05f;

}  // namespace

TOVIN_COMPONENT(MatchLines);

void MatchLines::Describe(Schema& schema) {
  schema.Field("lineRendererUsed", &MatchLines::lineRendererUsed)
      .Field("changeTexture", &MatchLines::changeTexture);
}

void MatchLines::DrawALine(Vec2 StartPoint, Vec2 Endpoint, LetterHolder& from) {
  if (!lineRendererUsed) return DrawBox(Endpoint - StartPoint, from);
  if (!current_) current_ = Instantiate("UIPrefab/Line", from.Self());
  // The ribbon starts at the letter's anchor wherever the finger landed; only the box measures
  // from StartPoint.
  current_->Get<Line>()->points = {from.Anchor(), Endpoint};
}

void MatchLines::DrawBox(Vec2 span, LetterHolder& from) {
  if (!current_) current_ = Instantiate("UIPrefab/LineCube", from.Self());
  // The box is a unit shorter than the span: 4 gives 3, and 0.6 gives 0, not a negative length.
  current_->scale = {kBoxWidth, std::max(span.Length() - 1, 0.f)};
  current_->rotation = span == Vec2() ? 0 : span.Angle() + 90;  // Unturned, it hangs straight down.
}

void MatchLines::FinishLine(LetterHolder& from, LetterHolder& to) {
  // Emptying current_ keeps DropLine away from this line and makes the next press start its own. A
  // line must have been drawn before.
  const Ref<Object> object = std::exchange(current_, nullptr);
  finished_.push_back({object, from, to});
  const Ref<Line> line = object->Get<Line>();
  if (!line) return;
  // The strip would go on shifting the new picture sideways.
  object->Get<MatchLineStrip>()->SetEnabled(false);
  line->sprite = changeTexture;
  line->width = 0;
  tween::Field<Ribbon>(line, &Ribbon::width, kFinishedWidth, kGrowSeconds)
      .Delay(kFinishedDelay)
      .Ease(Ease::Linear);
  // The far end moves from the finger to the partner's anchor.
  RedrawLinePositions();
}

void MatchLines::RedrawLinePositions() {
  for (const auto& [object, from, to] : finished_) {
    if (const Ref<Line> line = object->Get<Line>()) line->points = {from->Anchor(), to->Anchor()};
  }
}

void MatchLines::Clear() {
  DropLine();
  for (const Finished& pair : std::exchange(finished_, {})) Destroy(pair.line);
  lineRendererUsed = true;
}

// The strip runs on the lines that MatchLines draws, which stops it when a pair is made.
TOVIN_COMPONENT(MatchLineStrip);

void MatchLineStrip::Describe(Schema& schema) {
  schema.Field("_uvTieX", &MatchLineStrip::_uvTieX)
      .Field("_uvTieY", &MatchLineStrip::_uvTieY)
      .Field("_fps", &MatchLineStrip::_fps);
}

void MatchLineStrip::OnFrame() {
  const Ref<Line> line = Self().Get<Line>();
  if (!line) return SetEnabled(false);
  // With four columns, one row and 10 frames a second, 0.75 seconds gives frame 7, column 3 and an
  // offset of -0.75. Both counts must be at least 1.
  const int64_t index = static_cast<int64_t>(Clock::Now() * _fps) % (_uvTieX * _uvTieY);
  line->uvOffset.x = -static_cast<float>(index % _uvTieX) / _uvTieX;
}

}  // namespace tovin
