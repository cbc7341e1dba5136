#include "rewards/certificates/certificate_row.h"

#include <algorithm>

#include "app/keyboard/keyboard_mode.h"
#include "app/sharing/native_share.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/text/texts.h"
#include "rewards/certificates/certificate_look.h"
#include "rewards/certificates/certificates_manager.h"

namespace tovin {
namespace {

// Keeps the two certificates of each game together.
constexpr int kLockedOrder[] = {1, 2, 3, 13, 4, 14, 5, 6, 7, 12, 8, 11, 9, 10};
constexpr float kLoneShareX = -60;
constexpr Colour kLockedWords = Colour::Bytes(0x6B, 0x60, 0x78, 0xFF);
// Tracing, and finding 10 and 20, small letters.
constexpr int kSmallLetterCertificates[] = {2, 4, 14};

// A script that writes each letter as both its forms has no small letters to win these for.
bool CanBeWon(int id, std::string_view language) {
  return std::ranges::count(kSmallLetterCertificates, id) == 0 ||
         !CharactersManager::SmallsAreCapitals(ToUpper(language));
}

}  // namespace

RowState StateOfCertificate(int id) {
  if (!CertificatesManager::isCertificateUnlock(id)) return RowState::Locked;
  if (CertificatesManager::isCertificateBundleDownloaded(id)) return RowState::Ready;
  return CertificatesManager::isCertificateBundleDownloading(id) ? RowState::Fetching : RowState::NeedsPack;
}

void ShowRow(Object& row, int id, RowState state, std::string_view language) {
  const bool isLocked = state == RowState::Locked;
  const bool isReady = state == RowState::Ready;
  const bool canShare = isReady && NativeShare::IsAvailable();
  const bool byKeyboard = KeyboardMode::IsOn();
  row.SetActive(CanBeWon(id, language));

  Text& name = *row.Get<Text>("certificate_name");
  ShowWords(name, isLocked ? CertificateTask(id, language) : CertificateAchievement(id, language));
  name.colour = isLocked ? kLockedWords : palette::kInk;
  row.Get<Image>("Certificate_image")->grey = isLocked;
  // The keys walk the whole list, so they must be able to stop on a row that is not ready yet.
  row.Get<Button>("Certificate_image")->interactable = isReady || byKeyboard;

  row.At("Lock_Icon").SetActive(isLocked);
  row.At("Btn_Download").SetActive(state == RowState::NeedsPack);
  row.At("Icon_Downloding").SetActive(state == RowState::Fetching);
  row.At("btn_Zoom_icon").SetActive(isReady);
  row.At("Bn_Share").SetActive(canShare);
  row.At("Bn_Print").SetActive(canShare && !byKeyboard);
  if (byKeyboard) row.At("Bn_Share").anchoredPosition.x = kLoneShareX;
}

int IdOfRow(const Object& row) { return ParseInt(Split(row.name, '_').back()).value_or(0); }

std::vector<int> RowOrder(int latest) {
  std::vector<int> ids(std::begin(kLockedOrder), std::end(kLockedOrder));
  std::ranges::stable_sort(ids, {}, [latest](int id) {
    if (id == latest) return 0;
    return CertificatesManager::isCertificateUnlock(id) ? id : CertificatesManager::kCount + 1;
  });
  return ids;
}

}  // namespace tovin
