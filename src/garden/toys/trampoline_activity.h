#pragma once

#include <string>
#include <string_view>

#include "garden/toys/toy_activity.h"

namespace tovin {

class Skeleton;

// The trampoline. The character bounces on it twice, three bounces a time and a cheer each, while the bed
// gives way under every landing; then it leaps off onto the grass and the trampoline settles.
class TrampolineActivity : public ToyActivity {
 public:
  static void Describe(Schema& schema);

  // The trampoline's own skeleton, found when it is made.
  Ref<Skeleton> TrampolineSpine;
  // Which cheer comes next, round the three; carries on from visit to visit unless a visit is cut short.
  int Counter = 0;
  // Which of the two spring creaks comes next.
  int TrampolineCounter = 0;

  void SetTrampolineToIdle();
  void ReSetTrampolineActivity();
  void TrampolineEventCallBack(const std::string& event, const std::string& animation);

 protected:
  Status ToyStatus() const override { return Status::TrampolineActivity; }
  void OnCreate() override;
  void Enter(ICharacter& character) override;
  bool OnCompleted(std::string_view finished) override;
  void OnCue(std::string_view event) override;
  void ResetToy() override { ReSetTrampolineActivity(); }
  void OnExit() override;

 private:
  void PlayBed(std::string_view animation);
  void LeapOff();
};

}  // namespace tovin
