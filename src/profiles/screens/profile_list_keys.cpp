// How the arrow keys move through the list of children.
#include "app/keyboard/screen_navigation.h"
#include "engine/ui/selectable.h"
#include "profiles/screens/add_user.h"

namespace tovin {
namespace {

struct RowControls {
  Ref<Selectable> toggle, edit, remove;
};

RowControls ControlsOf(const Object& row) {
  return {row.Get<Selectable>("Toggle"), row.Get<Selectable>("Btn-Edit"), row.Get<Selectable>("Btn-Delete")};
}

}  // namespace

void AddUser::AddSelectableInListForNavigation() {
  const Ref<Selectable> add = Addbtn->Get<Selectable>();
  const Ref<Selectable> close = btnClose->Get<Selectable>();
  const Ref<Selectable> share = btnShare->Get<Selectable>();

  // The buttons round the list stand in for a row above the first and a row below the last.
  std::vector<RowControls> rows = {{close, add, add}};
  std::vector<ListedControl> framed;
  for (const Ref<Object>& row : Container->Children()) {
    rows.push_back(ControlsOf(*row));
    framed.push_back({rows.back().toggle, row->Find("Toggle/Background")});
  }
  Self().Get<ScreenNavigation>()->lstOfExplicitSelectables = std::move(framed);
  rows.push_back({share, share, share});

  for (size_t i = 1; i + 1 < rows.size(); ++i) {
    const RowControls &above = rows[i - 1], &row = rows[i], &below = rows[i + 1];
    row.toggle->SetLinks(above.remove, row.edit, above.toggle, below.toggle);
    row.edit->SetLinks(row.toggle, row.remove, above.edit, below.edit);
    row.remove->SetLinks(row.edit, below.toggle, above.remove, below.remove);
  }
  const RowControls &first = rows[1], &last = rows[rows.size() - 2];
  close->SetLinks(share, add, close, first.toggle);
  share->SetLinks(last.remove, close, last.toggle, share);
  add->SetLinks(close, first.toggle, add, first.toggle);
}

}  // namespace tovin
