#pragma once

#include "engine/scene/component.h"

namespace tovin {

class Pack;

// Extracts each language pack that is announced.
class LanguagePackExtractor : public Component {
 public:
  // Does nothing for null, or for a pack that this run has extracted already.
  static void Extract(const Pack* bundle);

 private:
  void OnActivate() override;
  void OnDeactivate() override;

  static inline Ref<LanguagePackExtractor> instance_;
};

}  // namespace tovin
