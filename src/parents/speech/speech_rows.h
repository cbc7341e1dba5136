#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace tovin {

class AudioSource;
class Pack;
class SpeechPlayer;

// The rows of a page that play the makers' spoken messages (is="Parents/SpeechRow"): the row "Sound_<n>"
// plays "Speech_<n>" of the speech pack. A press fetches the pack first if need be, showing its percentage
// in the row, and plays the clip when it comes; later presses pause and resume it. One row plays at a time,
// with the music silent.
class SpeechRows : public Component {
 public:
  Ref<Object> rows;  // Their parent.
  Ref<AudioSource> source;
  // A press on another row while the pack is on its way makes that the row to play when it comes.
  bool latePressWaits = true;
  // The page's own feedback for a press that is taken; a click when none.
  std::function<void()> onPress;
  // Whenever a clip starts or stops playing.
  std::function<void(bool playing)> onPlaying;

  static void Describe(Schema& schema);

  void onSpeechNormalPlayButtonClicked(Ref<Object> row);
  // Pauses a clip that is playing; its row stays open.
  void StopSoundifPlaying();
  // Closes the open row and forgets a press that waited for the pack.
  void CloseAll();
  bool IsPlaying() const;
  bool IsFetching() const { return static_cast<bool>(fetchingRow_); }

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void PlayOrPause(Object& row);
  void AwaitPack(Object& row);
  void ShowFetchProgress();
  void EndFetch();
  void OnPackFetched(const Pack* pack);
  void Report();

  Ref<SpeechPlayer> player_;
  Ref<Object> fetchingRow_;  // The row that shows the percentage; none unless the pack is on its way.
  Ref<Object> waitingRow_;   // The row to play when it comes.
  bool wasPlaying_ = false;
};

}  // namespace tovin
