/*
 * Fills the album's certificate rows for one language and carries out what is pressed on them.
 * Each activation or language toggle rebuilds the rows from their current states. Sharing,
 * printing and fetching note the chosen certificate, go through the gate unless it was already
 * passed during this showing, and then run a stored action. One fetch at a time is followed: a
 * timer writes its percentage until the manager's completion event, or a lost connection, ends it.
 */
#include "rewards/certificates/certificate_list.h"

#include "app/audio/click_sound.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/gate.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/session.h"
#include "content/packs/one_pack_fetch.h"
#include "content/packs/pack_error_popup.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/ui/toggle.h"
#include "localisation/gameplay_language.h"
#include "localisation/locale_manager.h"
#include "localisation/text/texts.h"
#include "rewards/certificates/certificate_keys.h"
#include "rewards/certificates/certificate_zoom_popup.h"
#include "rewards/certificates/certificates_manager.h"

namespace tovin {
namespace {

namespace keys = certificate_keys;

constexpr float kGateDelaySeconds = 0.2f;
constexpr float kLockSeconds = 0.5f;
constexpr float kShareLockSeconds = 0.9f;
constexpr float kFetchDelaySeconds = 0.6f;  // Just longer than the lock, under which no fetch starts.
constexpr float kProgressPeriodSeconds = 0.25f;
constexpr float kShareLayoutSeconds = 0.2f;
constexpr float kTogglesHeight = 70;
constexpr Vec2 kOutOfSight{0, -5000};

// Relies on each control being a direct child of its row; one nested deeper in the template would
// hand IdOfRow the wrong object.
int IdOfControl(const Object& control) { return IdOfRow(*control.Parent()); }

// Says so if it is not.
bool CheckIsOnline() {
  if (PackDelivery::SourceIsAvailable()) return true;
  PackErrorPopup::ShowNoConnection();
  return false;
}

}  // namespace

TOVIN_COMPONENT(CertificateList);

void CertificateList::Describe(Schema& schema) {
  schema.Field("certificateContainer", &CertificateList::certificateContainer)
      .Field("ToggleContainer", &CertificateList::ToggleContainer)
      .Field("certificateParentContainer", &CertificateList::certificateParentContainer)
      .Field("englishToggle", &CertificateList::englishToggle)
      .Field("OtherToggle", &CertificateList::OtherToggle)
      .Handler("EnBTn", &CertificateList::EnBTn)
      .Handler("OtherBTn", &CertificateList::OtherBTn)
      .Handler("onZoomButtonClick", &CertificateList::onZoomButtonClick)
      .Handler("onDownloadButtonClick", &CertificateList::onDownloadButtonClick)
      .Handler("onShareButtonClick", &CertificateList::onShareButtonClick)
      .Handler("onPrintButtonClick", &CertificateList::onPrintButtonClick);
}

void CertificateList::OnActivate() {
  // Makes each showing ask for a grown-up afresh.
  CertificatesManager::SetGatePassed(false);
  CertificatesManager::OnCertificateDownloadCompleted.Add(
      this, &CertificateList::OnCertificateBundleDownloadCompletedEvent);
  const bool hasOwnLetters = LocaleManager::HasOwnLetters();
  const bool inEnglish = !hasOwnLetters || Session::certificateLocale == "EN";
  // Without letters of its own the interface has the one list, under "EN", and the toggles are
  // left as they are. The toggle is set quietly because its handler would build the list a second
  // time and play the click.
  if (hasOwnLetters) {
    ToggleContainer->SetActive(true);
    certificateParentContainer->sizeDelta.y = -kTogglesHeight;
    ShowWords(*OtherToggle->Self().Get<Text>("Label"), LocaleManager::InterfaceLocale()->languageTitle);
    (inEnglish ? englishToggle : OtherToggle)->SetOnQuietly(true);
  }
  BuildList(inEnglish ? "EN" : uiLanguage);
}

// Only the following stops here. Clearing fetching_ lets the next showing accept a download, and
// BuildList takes up again any row that is still being fetched.
void CertificateList::OnDeactivate() {
  CertificatesManager::OnCertificateDownloadCompleted.Remove(this);
  CancelCalls();
  fetching_ = 0;
}

void CertificateList::EnBTn(bool isOn) {
  // A toggle reports being switched off too; without this check one change of language would build
  // both lists.
  if (!isOn) return;
  BuildList("EN");
  ClickSound::Play();
}

void CertificateList::OtherBTn(bool isOn) {
  if (!isOn) return;
  BuildList(uiLanguage);
  ClickSound::Play();
}

void CertificateList::BuildList(const std::string& language) {
  // Set before anything else, since the trigger comes next and Show passes this language on to
  // every row.
  Session::certificateLocale = language;
  GameplayLanguage::certificateLocalizationtrigger();
  // A certificate won in "EN" counts as the latest in the English list only; the other list orders
  // its rows with -1.
  const bool latestIsHere = keys::kLatestLanguage.Get() == language;
  for (const int id : RowOrder(latestIsHere ? keys::kLatestId.Get() : -1)) {
    const RowState state = StateOfCertificate(id);
    Row(id).MoveToFront();
    Show(id, state);
    // fetching_ holds a single id, so if several rows were being fetched, the last one followed
    // would show the progress.
    if (state == RowState::Fetching) FollowFetch(id);
  }
}

Object& CertificateList::Row(int id) const {
  return certificateContainer->At(fmt::format("Certificate_{}", id));
}

void CertificateList::Show(int id, RowState state) {
  ShowRow(Row(id), id, state, Session::certificateLocale);
}

void CertificateList::onZoomButtonClick(Ref<Object> button) {
  const int id = IdOfControl(*button);
  if (StateOfCertificate(id) != RowState::Ready) return;
  ClickSound::Play();
  CertificateZoomPopup::Open(id);
}

// The gate answers through the static OnGatePassed, which takes no arguments, so the action waits
// in a member and its certificate in chosen_.
void CertificateList::AskGrownUp(Action action) {
  comeFromWhichButontoParentSection = action;
  CallAfter(kGateDelaySeconds, [] { Gate::Ask(Gate::Request::certificate); });
}

void CertificateList::OnGatePassed() {
  // The list may have been hidden while the gate was up. The action is taken out before it runs,
  // so a second pass does not repeat it.
  if (!Instance || !Instance->IsActive()) return;
  if (const Action action = std::exchange(Instance->comeFromWhichButontoParentSection, nullptr))
    (*Instance.*action)();
}

// --- Sharing and printing ---

void CertificateList::onShareButtonClick(Ref<Object> button) {
  AskToSend(*button, &CertificateList::onShareParentVerificationSuccess, kShareLockSeconds);
}

void CertificateList::onPrintButtonClick(Ref<Object> button) {
  AskToSend(*button, &CertificateList::onPrintParentVerificationSuccess, kLockSeconds);
}

void CertificateList::AskToSend(const Object& button, Action send, float lockSeconds) {
  // Without a name the full-screen view comes first, since that is where it is typed.
  const bool hasName = !keys::kChildName.Get().empty();
  if (!GameUIController::AcceptPress(nullptr, hasName ? lockSeconds : 0)) return;
  if (!hasName) return CertificateZoomPopup::Open(IdOfControl(button));
  // Must precede the next line, as Send reads chosen_ and may start at once if the gate was passed
  // earlier in this showing.
  chosen_ = IdOfControl(button);
  CertificatesManager::GateIsPassed() ? (this->*send)() : AskGrownUp(send);
}

Routine CertificateList::Send(CertificateOutlet outlet) {
  CertificatesManager::SetGatePassed(true);
  // The id reaches the certificate through the manager, not through Spawn, so it has to be in
  // place before the frame in which the certificate fills itself in.
  CertificatesManager::SetZoomed(chosen_);
  const Ref<Object> layout = Instantiate("Album/CertificateContainer", StackManager::CanvasUIInstance());
  // Parked at y = -5000, the layout is never seen, and it removes itself after 0.2 s, so nothing
  // later has to clean it up.
  layout->anchoredPosition = kOutOfSight;
  layout->DestroyAfter(kShareLayoutSeconds);
  const Ref<CertificateScript> certificate = CertificateScript::Spawn(*layout);
  co_await NextFrame();  // In which it fills itself in.
  certificate->Send(outlet);
}

// --- Fetching a picture ---

void CertificateList::onDownloadButtonClick(Ref<Object> button) {
  // The order matters: the connection is checked, and its message shown, only when input is open.
  if (!InputLock::canInput() || !CheckIsOnline() || !isCanDownloadPopup()) return;
  GameUIController::AcceptPress(nullptr, kLockSeconds);
  // Kept so that the end of the fetch can tell whether the list is still in the language of the
  // press.
  DownloadTimeLocale = Session::certificateLocale;
  chosen_ = IdOfControl(*button);
  if (!CertificatesManager::GateIsPassed()) return AskGrownUp(&CertificateList::startDownloadCertificate);
  CallAfter(kFetchDelaySeconds, &CertificateList::startDownloadCertificate);
}

// Repeats the checks of the press, because the gate or the delay has passed since and the
// connection, the lock or another fetch may have changed.
void CertificateList::startDownloadCertificate() {
  CertificatesManager::SetGatePassed(true);
  if (!InputLock::canInput() || !CheckIsOnline() || !isCanDownloadPopup()) return;
  // The language may have been switched, or the pack may have come, since the press.
  const RowState state = StateOfCertificate(chosen_);
  if (state == RowState::Locked || state == RowState::Ready) return;
  // The row and the timer are set up before the fetch starts. If it ended at once, following it
  // afterwards would leave fetching_ set and block further downloads.
  Show(chosen_, RowState::Fetching);
  FollowFetch(chosen_);
  CertificatesManager::DownloadAssetFromServer(chosen_);
}

void CertificateList::FollowFetch(int id) {
  fetching_ = id;
  // Keeps it to one timer when a fetch is followed again, as after a change of language.
  CancelCall(&CertificateList::DisplayDownloadingProgressTextForRhymesBundle);
  CallEvery(0, kProgressPeriodSeconds, &CertificateList::DisplayDownloadingProgressTextForRhymesBundle);
}

void CertificateList::DisplayDownloadingProgressTextForRhymesBundle() {
  // A lost connection is handled as a failed fetch: a won row goes back to NeedsPack and the timer
  // stops. The id is passed by value, so clearing fetching_ in there does not disturb it.
  if (!PackDelivery::SourceIsAvailable()) return OnCertificateBundleDownloadCompletedEvent(fetching_, false);
  ShowWords(*Row(fetching_).Get<Text>("Icon_Downloding/per_icon"),
            fmt::format("{:.0f}%", OnePackFetch::downloadingProgress));
}

// Hears of every fetch the manager ends, not just the followed one. Any won row is brought up to
// date, but only the followed fetch ends the timer and may open the zoomed view.
void CertificateList::OnCertificateBundleDownloadCompletedEvent(int id, bool success) {
  const bool isWon = CertificatesManager::isCertificateUnlock(id);
  if (isWon) Show(id, success ? RowState::Ready : RowState::NeedsPack);
  if (id != fetching_) return;
  fetching_ = 0;
  CancelCall(&CertificateList::DisplayDownloadingProgressTextForRhymesBundle);
  // Emptied as it is read, so it counts for one fetch only. A picture asked for in "EN" does not
  // pop up once the list has been switched to the other language; one with no language noted opens
  // in either.
  const std::string askedIn = std::exchange(DownloadTimeLocale, "");
  if (success && isWon && (askedIn.empty() || askedIn == Session::certificateLocale))
    CertificateZoomPopup::Open(id);
}

}  // namespace tovin
