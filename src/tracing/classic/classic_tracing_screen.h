#pragma once

#include <string>

#include "app/settings/session.h"
#include "engine/scene/component.h"
#include "tracing/common/letter_clips.h"
#include "tracing/common/traced_letters.h"
#include "tracing/common/tracing_button_bar.h"

namespace tovin {

class LetterBoard;
class LetterCelebration;
class Riders;
class StrokeEngine;

// The classic tracing screen. It walks through the letters and brings in the lion; the LetterBoard shows each
// letter, the StrokeEngine has it traced and the LetterCelebration rewards it.
class ClassicTracingScreen : public Component, public TracingScreen {
 public:
  std::string LetterChar;  // Its load name. At first, unless set, Session::firstSelectedLetter.

  static void Describe(Schema& schema);

  void OnBtnNext() override { Next(true); }
  void OnBtnRetry() override;
  void OnBtnPrev() override;
  void OnBtnClose() override;
  // The gameplay background is bringing the screen back.
  Routine EnableOnNext();
  void LetterSoundPlay();
  void LionActiveTrue();

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void OnResolutionChanged();

  Routine StartLoading(float pause);
  void LoadLetter();
  void PutLetterSound();
  void Next_Lion();
  void OnLetterTouched();
  void OnLetterDone();

  void Next(bool clicks);
  void AutoNext();
  Routine WaitUnderCertificate();
  void PutLetterAway();
  Routine NextBtnExecution();
  Routine OnNext();
  Routine OnRetry();

  Ref<LetterBoard> board;
  Ref<StrokeEngine> engine;
  Ref<LetterCelebration> celebration;
  Ref<Riders> riders;
  Ref<Object> Lion;
  LetterWalk walk_;
  LetterClips clips_;
  bool isNextPressed = true;  // Between letters, when the buttons do nothing.
  double nameSaidAt_ = 0;     // When the letter's name, said as it starts, is over.
};

}  // namespace tovin
