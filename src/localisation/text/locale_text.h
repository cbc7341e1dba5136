#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "localisation/locale.h"

namespace tovin {

class Text;

// Keeps a Text's words, font and direction in step with the interface language. Every text gets one by
// itself; a template names it only to set a field.
class LocaleText : public Component {
 public:
  bool iswrappingfixrequired = true;  // Right-to-left words wrap; otherwise they stay on one line.
  bool englishText = false;           // Never reversed.
  bool IsTovinFriendstext = false;    // Keeps its own font.
  bool isAboutUs = false;             // Shows Arabic, Persian or Urdu digits.
  float delayedLoad = 0;              // Seconds to wait, twice over, before reversing.
  bool isFadeOutColor = false;        // Hidden during the second of those waits.
  std::optional<TextFormation> formation;
  std::optional<Font> defaultFont;  // The text's own, noted on creation.

  static void Describe(Schema& schema);
  static void AttachToEveryText();
  // The text's own, added if it has none.
  static LocaleText& Of(Text& text);

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnCopiedFrom(const Component& original) override;

  void OnLocaleChanged();
  void RefreshWords();
  Routine ConvertAfterDelay();
  void StopWaiting();
  void stringconversion();
  std::optional<std::string> DisplayForm(const Text& text) const;

  Ref<Text> thisText;
  std::optional<float> alphaBeforeHiding_;
};

// Fills its Text from the texts that are the same in every language.
class CommonText : public Component {
 public:
  std::string txtID;

  static void Describe(Schema& schema);

 private:
  void OnActivate() override;
};

}  // namespace tovin
