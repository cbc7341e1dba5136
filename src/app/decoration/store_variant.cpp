/*
 * On each activation, applies up to two changes to the object it refers to, as its flags choose.
 */
#include "engine/render/image.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Shows an object, or its picture, as the store that the game is built for wants it.
class StoreVariant : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("thisGameObject", &StoreVariant::thisGameObject)
        .Field("isObjectDisable", &StoreVariant::isObjectDisable)
        .Field("isObjectDisableInStore", &StoreVariant::isObjectDisableInStore)
        .Field("isChangeSprite", &StoreVariant::isChangeSprite)
        .Field("storeSprite", &StoreVariant::storeSprite)
        .Field("isScriptDisableInStore", &StoreVariant::isScriptDisableInStore);
  }

 private:
  void OnActivate() override {
    // Overrides the other flags: the object keeps both its state and its picture.
    if (isScriptDisableInStore) return;
    // isObjectDisable only decides whether the state is touched, and isObjectDisableInStore which
    // way: both set hides the object, the first alone shows it.
    if (isObjectDisable) thisGameObject->SetActive(!isObjectDisableInStore);
    // The target needs an Image of its own once this flag is set.
    if (isChangeSprite) thisGameObject->Get<Image>()->sprite = storeSprite;
  }

  Ref<Object> thisGameObject;
  bool isObjectDisable = false;
  bool isObjectDisableInStore = false;
  bool isChangeSprite = false;
  Sprite storeSprite;
  bool isScriptDisableInStore = false;
};
TOVIN_COMPONENT(StoreVariant);

}  // namespace
}  // namespace tovin
