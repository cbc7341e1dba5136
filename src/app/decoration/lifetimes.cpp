// Components that remove, hide or show their object.
#include "app/settings/constants.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// Destroys its object `Delay` seconds after it last became active.
class DestroyObject : public Component {
 public:
  static void Describe(Schema& schema) { schema.Field("Delay", &DestroyObject::Delay); }

 private:
  void OnActivate() override {
    Stop(&DestroyObject::DespawnObject);
    Start(&DestroyObject::DespawnObject);
  }
  Routine DespawnObject() {
    co_await Seconds(Delay * Waits());
    Self().Destroy();
  }
  virtual int Waits() const { return 1; }

  float Delay = 0;
};
TOVIN_COMPONENT(DestroyObject);

// The same, after twice the delay.
class DestroyObjectTwice : public DestroyObject {
  int Waits() const override { return 2; }
};
TOVIN_COMPONENT(DestroyObjectTwice);

// Destroys its object `Delay` seconds after its first frame.
class DeleteObject : public Component {
 public:
  static void Describe(Schema& schema) { schema.Field("Delay", &DeleteObject::Delay); }

 private:
  void OnFirstFrame() override { Self().DestroyAfter(Delay); }

  float Delay = 0;
};
TOVIN_COMPONENT(DeleteObject);

// Hides its object a while after each time it is shown.
class DeactivateParticle : public Component {
 public:
  static void Describe(Schema& schema) { schema.Field("delay", &DeactivateParticle::delay); }

 private:
  void OnActivate() override {
    CallAfter(delay, [this] { Self().SetActive(false); });
  }

  float delay = 1;
};
TOVIN_COMPONENT(DeactivateParticle);

// Removes a video when it has ended.
class MovieTest : public Component {
 public:
  static void Describe(Schema& schema) { schema.Handler("OnCompleteVideo", &MovieTest::OnCompleteVideo); }

 private:
  void OnCompleteVideo() { Self().Destroy(); }
};
TOVIN_COMPONENT(MovieTest);

// Shows its object only under the themes that are switched on here.
class ObjectThemeData : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("Regular_isActive", &ObjectThemeData::Regular_isActive)
        .Field("OtherTheme_isActive", &ObjectThemeData::OtherTheme_isActive)
        .Field("EasterTheme_isActive", &ObjectThemeData::EasterTheme_isActive)
        .Field("EnvironmentDayTheme_isActive", &ObjectThemeData::EnvironmentDayTheme_isActive)
        .Field("WinterTheme_isActive", &ObjectThemeData::WinterTheme_isActive);
  }

 private:
  void OnActivate() override {
    const bool byTheme[] = {Regular_isActive, OtherTheme_isActive, EasterTheme_isActive,
                            EnvironmentDayTheme_isActive, WinterTheme_isActive};
    Self().SetActive(byTheme[static_cast<int>(Constants::ActiveTheme)]);
  }

  bool Regular_isActive = true;
  bool OtherTheme_isActive = false;
  bool EasterTheme_isActive = false;
  bool EnvironmentDayTheme_isActive = false;
  bool WinterTheme_isActive = false;
};
TOVIN_COMPONENT(ObjectThemeData);

// Shows the share button of the store that the game is built for.
class ShareButtonAnimation : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("AndroidButton", &ShareButtonAnimation::AndroidButton);
  }

 private:
  void OnActivate() override { AndroidButton->SetActive(true); }

  Ref<Object> AndroidButton;
};
TOVIN_COMPONENT(ShareButtonAnimation);

// Shows an object, or its picture, as that store wants it.
class OSWiseSettingUpdate : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("thisGameObject", &OSWiseSettingUpdate::thisGameObject)
        .Field("isObjectDisable", &OSWiseSettingUpdate::isObjectDisable)
        .Field("isObjectDisableGoogle", &OSWiseSettingUpdate::isObjectDisableGoogle)
        .Field("isChangeSprite", &OSWiseSettingUpdate::isChangeSprite)
        .Field("spriteGoogle", &OSWiseSettingUpdate::spriteGoogle)
        .Field("isScriptDisableAndroidStore", &OSWiseSettingUpdate::isScriptDisableAndroidStore);
  }

 private:
  void OnActivate() override {
    if (isScriptDisableAndroidStore) return;
    if (isObjectDisable) thisGameObject->SetActive(!isObjectDisableGoogle);
    if (isChangeSprite) thisGameObject->Get<Image>()->sprite = spriteGoogle;
  }

  Ref<Object> thisGameObject;
  bool isObjectDisable = false;
  bool isObjectDisableGoogle = false;
  bool isChangeSprite = false;
  Sprite spriteGoogle;
  bool isScriptDisableAndroidStore = false;
};
TOVIN_COMPONENT(OSWiseSettingUpdate);

}  // namespace
}  // namespace tovin
