#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "localisation/gameplay_language.h"
#include "localisation/letters/characters_manager.h"

namespace tovin {
namespace {

// For decoration: keeps its object's Text showing one letter of the alphabet that the games are played in.
class AlphabetLetter : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("number", &AlphabetLetter::number_).Field("small", &AlphabetLetter::small_);
  }

 private:
  void OnCreate() override {
    GameplayLanguage::gameplayLocalization.Add(this, &AlphabetLetter::Write);
    CharactersManager::OnCharacterDataLoadedEvent.Add(this, &AlphabetLetter::Write);
  }
  void OnActivate() override { Write(); }

  void Write() {
    const std::vector<Letter>& letters =
        CharactersManager::Letters(small_ ? LetterCase::Small : LetterCase::Capital);
    Self().Get<Text>()->text = number_ <= std::ssize(letters) ? letters[number_ - 1].show : "";
  }

  int number_ = 1;  // Its place in the alphabet.
  bool small_ = false;
};
TOVIN_COMPONENT(AlphabetLetter);

}  // namespace
}  // namespace tovin
