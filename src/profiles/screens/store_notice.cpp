/*
 * Takes the troubles that the store has gathered and spawns a popup for each, with a message
 * chosen by whether a child is named and what became of her file.
 */
#include "profiles/screens/store_notice.h"

#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "localisation/text/texts.h"
#include "profiles/screens/shown_name.h"

namespace tovin {
namespace {

constexpr const char* kFolder = "UIPrefeb/MultiUser";
constexpr const char* kTemplate = "StoreNotice";

const char* MessageFor(const UserDataManager::StoreTrouble& trouble) {
  // Without a name the trouble belongs to no single child, so this comes before the state is
  // looked at.
  if (trouble.child.empty()) return "txt_childrenUnreadable";
  return trouble.state == StoredState::SetAside ? "txt_progressSetAside" : "txt_progressUnreadable";
}

}  // namespace

TOVIN_COMPONENT(StoreNotice);

void StoreNotice::Describe(Schema& schema) {
  schema.Handler("OnOkButtonPressed", &StoreNotice::OnOkButtonPressed);
}

void StoreNotice::ShowDue() {
  // The list is emptied before the loop starts, so a trouble reported while popups are being
  // spawned waits for the next call.
  for (const UserDataManager::StoreTrouble& trouble : std::exchange(UserDataManager::troubles, {})) {
    if (const Ref<Object> popup = StackManager::SpawnUIObjectFromResource(kFolder, kTemplate))
      popup->Get<StoreNotice>()->Tell(trouble);
  }
}

void StoreNotice::Tell(const UserDataManager::StoreTrouble& trouble) {
  ShowText(*Self().Get<Text>("Panel/Message"), MessageFor(trouble), ShownName(trouble.child));
}

}  // namespace tovin
