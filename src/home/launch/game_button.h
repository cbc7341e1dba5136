#pragma once

#include <string>

#include "engine/scene/component.h"
#include "home/launch/home_game.h"

namespace tovin {

// Keeps a button's "new" badge, download icon and progress icon true to the state of its pack.
class PackButton : public Component {
 public:
  std::string pack;  // Empty for a game that is built in.
  Ref<Object> badge, downloadIcon, progressIcon;

  static void Describe(Schema& schema);
  void Refresh();

 protected:
  void OnActivate() override;
  virtual bool IsNew() const = 0;
};

// The button of the game that the table lists under this object's name.
class GameButton : public PackButton {
 public:
  const HomeGame& Row() const { return *row_; }

 private:
  void OnCreate() override;
  bool IsNew() const override { return row_ && row_->IsNew(); }

  const HomeGame* row_ = nullptr;
};

}  // namespace tovin
