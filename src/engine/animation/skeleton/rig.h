// A character: its bones, the drawings on them and all that it can play (see docs/animation.md).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton/clip.h"

namespace tovin::rig {

struct Bone {
  std::string name;
  int parent = kNone;
  // The same bone on the other side of the body, or this one.
  int opposite = kNone;
  Vec2 position;
  float degrees = 0;
  // Its x axis is reversed, and with it those of all below it.
  bool flipped = false;
  float z = 0;
  // How far it slides when the figure turns fully aside: positive in front of the joint, negative behind.
  float depth = 0;
  // 1 or -1 if its drawing points right or left, and so turns round when the figure faces the other way.
  float faces = 0;
  // The tip that swings behind the joint's movement; zero for a stiff bone.
  Vec2 trail;
  // How far the whole bone may lag behind its parent.
  float lag = 0;
  std::vector<std::string> variants{"rest"};
  int blinkVariant = kNone;
  // The variant of the parent that this bone belongs to, if only one.
  int withinVariant = kNone;
};

// Either a named picture of the game or a part of the rig's own drawing.
struct Picture {
  std::string name;
  // A whole SVG document whose element "piece" is the part, with the joint at (0, 0).
  std::string svg;
  // Where it is first named.
  std::string place;
};

// A picture fixed to a bone.
struct Piece {
  int bone = kNone;
  int picture = kNone;
  // The variant of the bone that it shows in, if only one.
  int variant = kNone;
};

// The text of each file by its path below "rigs": "tovin.svg", "tovin/games.anim".
using Sources = std::map<std::string, std::string>;

struct Rig {
  std::string name;
  // Parents come first.
  std::vector<Bone> bones;
  // Back to front.
  std::vector<Piece> pieces;
  std::vector<Picture> pictures;
  std::map<std::string, Clip, std::less<>> clips;
  // "tovin/games.anim:12: no bone or prop is called "hed"". A faulty clip is left out; the others still play.
  std::vector<std::string> errors;
  // Names that are defined twice for one rig. The first holds.
  std::vector<std::string> repeats;

  // Never null; an unknown rig has an error and no bones.
  static std::unique_ptr<Rig> Read(const Sources& sources, std::string_view name);

  int FindBone(std::string_view boneName) const;
  const Clip* FindClip(std::string_view clipName) const;
};

}  // namespace tovin::rig
