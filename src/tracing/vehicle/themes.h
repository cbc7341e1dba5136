// The four looks of vehicle tracing, and what the screen's template says of each.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/templates.h"

namespace tovin {

enum class TraceTheme { Train, Road, Water, Plane };

// Deals the themes at random; none comes again until all have been shown.
class ThemeCycle {
 public:
  explicit ThemeCycle(std::string_view languageCode = {});
  TraceTheme Draw();

 private:
  std::vector<TraceTheme> avilThemes;
  std::vector<TraceTheme> usedThemes;
};

// What a theme's strokes are made of, and what rides them.
struct TrackAndTraceData {
  TraceTheme name = TraceTheme::Road;
  float width = 1;  // In widths of the letter's pen.
  Sprite _material;
  Sprite _startEndSprite;
  // The verge lies under all the strokes, so that they merge where they meet.
  Colour vergeColour;
  Sprite vergeMaterial;  // None for a plain band.
  Sprite vergeCap;
  Colour modelColour;  // Of the letter that is still to be traced.
  Template tapMark;
  Template _primaryMovingObject;
  Template _secondaryMovingObject;
  Sprite _jointSprite;

  static void Describe(Schema& schema);
};

// What surrounds the tracing in a theme.
struct ThemeSpecificData {
  Template Particle;
  AudioClip DragClip;
  Ref<Object> BG;

  static void Describe(Schema& schema);
};

// A theme's place in the screen's two tables, which run Road, Train, Water, Plane.
size_t TablePosition(TraceTheme theme);

}  // namespace tovin
