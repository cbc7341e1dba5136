#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/templates.h"
#include "games/arcade/frame/action_game.h"

namespace tovin {

class CollectContent;
class Library;

extern const ActionFrame kCollectLetterFrame;

// Collect letters: the lion holds a basket at the bottom of the screen and the child drags him under the
// falling chocolates that carry the letter. Eighteen catches end a level, and Next plays a new letter on
// the same screen. The home screen opens it from its pack and pushes it. This is the shell: it holds the
// pack and the letters and sets up the content, which plays the game.
class CollectLetterMode : public ActionGame {
 public:
  static constexpr const char* kScreenName = "CollectLetterMode";
  static constexpr const char* kContentTemplate = "MainContent_CollectLetterMode";

  static inline Ref<CollectLetterMode> Instance;

  CollectLetterMode();
  static void Describe(Schema& schema);
  static void Register();

  // Of the pack; none without the pack or such an asset.
  AudioClip GetAudioFromAssetBundle(const std::string& name) const;
  Sprite GetSpriteFromAssetBundle(const std::string& name) const;
  Template GetGameObjectFromAssetBundle(const std::string& name) const;
  Ref<CollectContent> Content() const;
  // The frame's close handle and Next panel, for the content.
  void ShowHandle() { ShowCloseHandle(); }
  void RaiseNextPanel(const std::string& path) { ShowNextPanel(path); }

  // Template.
  Ref<Object> BasketParent;
  Ref<Object> clone_Que;
  std::vector<std::string> lstAllLetters;
  Ref<const Library> modeBundle;

 private:
  void OnCreate() override;
  void OnActivate() override;
  void SetupMainContent();

  // --- The frame's hooks ---
  std::string ChooseLetter() override { return {}; }
  void StartGame() override;
  bool IsLevelCompleted() const override;
  void OnClosing() override;
  void StartNextRoundInPlace() override;

  // The frame drawn as the last round was dealt, after the first.
  long roundBegan_ = -1;
};

}  // namespace tovin
