#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "localisation/letters/letter.h"
#include "tracing/layout/letter_layout.h"

namespace tovin {

class Button;
class WritingSounds;
class ModelLetter;
class Painting;
class BrushInput;

// The letter-writing screen: the child copies one letter after another, and the lion performs after every
// third. Nothing is judged.
class WritingScreen : public Component {
 public:
  static constexpr const char* kName = "LetterWritingMode";

  std::string firstLetter;  // By its load name; its opener gives it.

  void OnGameStart();
  void NextLetter();
  void PerformNextAfterFunScreen();
  void AnimateNext(bool aniamteInside);
  void PaintedSomething();
  void OnEraserBtnPressed();
  void OnClearBtnPressed();
  void ClearPainting();
  void RemoveLines();
  void LoadProperLists();
  static bool AllowLeftSidePainting();

 private:
  struct Board {
    Ref<Painting> painting;
    Ref<BrushInput> input;
  };

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void WriteStrokeByKey();
  Board ConnectBoard(Object& object);
  // The shared start of the two tools' handlers; false if the press is to be ignored.
  bool AcceptToolPress(Object& button, bool WritingScreen::*allowed);
  void SetEraser(bool on);
  void AllowInput(bool allow);
  void CaptureScreen();
  Routine IdleCounter();
  Routine MoveOn(bool withInterlude);

  Ref<Object> content_;
  Ref<ModelLetter> lW_LoadLetter;
  Ref<WritingSounds> lw_audioManager;
  Board left_;
  Board right_;
  Ref<Object> closeBtn;
  Ref<Button> EraserBtn;
  Ref<Button> ClearBtn;
  Ref<Button> nextButton;
  Ref<Object> confetti_;

  std::vector<Letter> letters_;
  size_t currentLetterIndex = 0;                   // The next to start.
  size_t lastLetterIndex = 0;                      // On the board.
  std::shared_ptr<const LetterLayout> keyLayout_;  // Of that letter, once a key has begun to write it.
  size_t keyStrokes_ = 0;                          // How many of its strokes the keys have written.
  int currentFunIndex = 1;
  int idlTime = 0;
  bool isEraserBtnPressed = false;
  bool paintedSomething = false;
  bool allowInput = true;
  bool AllowEraserClick = true;
  bool allowClearBtnCLick = true;
};

}  // namespace tovin
