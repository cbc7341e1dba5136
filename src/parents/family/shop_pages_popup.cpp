// The small popup of the shop's two pages, shirts and books, each behind the gate.
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/gate.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "engine/scene/schema.h"
#include "parents/family/family_shop.h"
#include "parents/outward/shop_controller.h"

namespace tovin {
namespace {

constexpr float kLockSeconds = 0.9f;
constexpr const char* kTShirtButton = "btn_ShopTShirt";

}  // namespace

class ShopPagesPopup : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("OnShopButtonClick", &ShopPagesPopup::OnShopButtonClick)
        .Handler("OnCloseButtonClick", &ShopPagesPopup::OnCloseButtonClick);
  }

 private:
  void OnActivate() override {
    Self().FindBelow(kTShirtButton)->SetActive(!ShopController::ShopURL().empty());
    Self().FindBelow("btn_ShopBook")->SetActive(!ShopController::ShopURLBook().empty());
  }
  void OnFirstFrame() override { StackManager::Push(Self()); }

  void OnCloseButtonClick(Ref<Object> button) {
    if (GameUIController::AcceptPress(button)) StackManager::close();
  }

  void OnShopButtonClick(Ref<Object> button) {
    if (!GameUIController::AcceptPress(button, kLockSeconds)) return;
    GameUIController::Popup_Open_Delay(
        button, 0, [button] { FamilyShop::AskForShop(ShopController::IsShirtButton(button->name)); });
  }
};

TOVIN_COMPONENT(ShopPagesPopup);

}  // namespace tovin
