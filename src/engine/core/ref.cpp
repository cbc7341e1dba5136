#include "engine/core/ref.h"

#include "engine/core/fault.h"
#include "engine/core/strings.h"

namespace tovin {

void Life::Release() {
  if (--record_->holders == 0) delete record_;
}

Tracked::Tracked() { life_.record_ = new Life::Record; }

void ThrowEmptyRef(const char* signature) {
  // The signature ends in "T = tovin::Name]"; typeid would need the complete type.
  std::string_view type = signature;
  type.remove_prefix(type.rfind('=') + 1);
  type.remove_suffix(1);
  throw Fault("use of an empty Ref<" + Replace(Trim(type), "tovin::", "") + ">");
}

}  // namespace tovin
