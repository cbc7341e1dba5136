// The rows of the certificate list, each named "Certificate_<id>".
#pragma once

#include <string_view>
#include <vector>

namespace tovin {

class Object;

enum class RowState { Locked, NeedsPack, Fetching, Ready };

// In the records that are loaded.
RowState StateOfCertificate(int id);
// Hides the row of a certificate that cannot be won in that language.
void ShowRow(Object& row, int id, RowState state, std::string_view language);
int IdOfRow(const Object& row);
// The ids from top to bottom: the latest won (if not -1), the rest of those won, then the locked ones.
std::vector<int> RowOrder(int latest);

}  // namespace tovin
