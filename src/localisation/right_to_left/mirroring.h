// Components that mirror an object while the interface is Arabic, Persian or Urdu. Hebrew is not mirrored.
#pragma once

#include "engine/scene/component.h"
#include "engine/text/text_format.h"

namespace tovin {

// Moves an object that is anchored to the left or right edge across to the other. One that is anchored in the
// middle only has its text realigned, and one that stretches is left alone.
class MirrorPlacement : public Component {
 public:
  bool IsTextDirectionChange = false;  // Its text's alignment is mirrored too.
  bool IsDirectionChange = false;      // It is flipped as well as moved.
  bool isChangeinText = false;         // Acts a frame after activation, rather than on its first frame.

  static void Describe(Schema& schema);
  // Brings the object into line with the language; calling it again changes nothing.
  void ChangeAnchor();

 private:
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void OnCopiedFrom(const Component& original) override;

  void CrossOver();
  void Realign(TextAlign& align, bool leftToRight);

  bool IsConvertedToArabic = false;
  bool started_ = false;
  float unmirroredPivot_ = 0;
  TextAlign unmirroredAlign_ = TextAlign::Centre;
};

// What the two flipping components share: they look at the language `Delay` seconds after becoming active,
// and whenever it changes.
class MirrorDirection : public Component {
 public:
  float Delay = 0;

  static void Describe(Schema& schema);
  virtual void ChangeDirection() = 0;

 protected:
  bool IsDirectionChange = false;  // It is flipped.

 private:
  void OnActivate() override;
  void OnDeactivate() override;
};

// Flips an object and each of its children, so that they swap sides but still read the right way round.
class MirrorChildren : public MirrorDirection {
 public:
  void ChangeDirection() override;
};

// Flips an object with all that is in it, such as an arrow.
class MirrorWholeObject : public MirrorDirection {
 public:
  Vec2 PositionUpdate;  // Where it goes when flipped, and stays; (0, 0) leaves it in place.

  static void Describe(Schema& schema);
  void ChangeDirection() override;
};

}  // namespace tovin
