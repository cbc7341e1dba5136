#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/templates.h"

namespace tovin {

// The panel on which the child picks one of the four submarines before the game begins. It tells the game
// as it closes.
class SubmarineSelection : public Component {
 public:
  struct SubmarineArguments {
    Template submarinePrefab;
    float ScaleOfNewPlayer = 1;
  };
  struct Choice {
    size_t entry;
    float scale;
  };

  // Fields: _submarinePrefabs, _highlightImages. Handlers: OnSubmarineSelect, OkorBackbuttoNnClicked.
  static void Describe(Schema& schema);

  // By the pressed submarine's name; any other name is the first.
  static Choice GetSelectedSubmarine(std::string_view submarineName);

  void OnSubmarineSelect(Ref<Object> submarine);
  void OkorBackbuttoNnClicked(Ref<Object> thisGameObject);
  // The panel goes without telling the game of a choice.
  void ChooseNothing() { closed_ = true; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

  std::vector<Template> _submarinePrefabs;
  std::vector<Ref<Object>> _highlightImages;
  size_t selected_ = 0;
  float _scaleOfnewPlayer = 1;
  bool closed_ = false;
};

}  // namespace tovin
