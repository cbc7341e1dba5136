#pragma once

#include "engine/scene/component.h"

namespace tovin {

// Base of components that follow the languages while they are active. Unless overridden, becoming active and
// a change of the interface language or of the gameplay language all lead to Refresh.
class LanguageFollower : public Component {
 protected:
  virtual void Refresh() = 0;
  virtual void OnLocaleChanged() { Refresh(); }
  virtual void OnGameplayLanguageChanged() { Refresh(); }

  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace tovin
