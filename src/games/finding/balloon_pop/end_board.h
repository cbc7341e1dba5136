#pragma once

#include <vector>

#include "engine/core/colour.h"
#include "engine/scene/component.h"
#include "games/finding/balloon_pop/lesson.h"

namespace tovin {

// The end of a round: the letter's cards and pictures, which speak by themselves and when they are tapped.
class EndBoard : public Component {
 public:
  // Handlers: LetterCLick, ObjectClick.
  static void Describe(Schema& schema);

  // `lesson` is the round's last. Without `capital` there is one card.
  void showBoardObject(const Lesson& lesson, const Sprite& capital, Colour pattern);
  // Falls silent and floats off. Deactivate it afterwards.
  void Leave();

  void LetterCLick(Ref<Object> ts);
  void ObjectClick(int word);

 private:
  // The first telling sets things dancing; after that they hop.
  enum class Cue { Dance, Hop };

  void DealCards(const Sprite& capital, Colour pattern);
  void DealPictures();
  void Speak(Routine speech);
  Routine AllowTapsAfter(Routine speech);
  Routine LearningAudio(Cue cue);
  Routine PlayPostAudio(int word);
  Routine EndIdleCounter();
  void Animate(Object& item, Cue cue) const;
  void AnimateCards(Cue cue) const;
  Object& Picture(int word) const { return Self().At(word == 0 ? "image_Left" : "image_Right"); }

  Ref<Object> Letter_Left, Letter_Right;
  AudioClip objectMoveToBoard, KidsComplete;

  Lesson lesson_;
  bool allowPostClick = true;
  int idleTime = 0;
};

}  // namespace tovin
