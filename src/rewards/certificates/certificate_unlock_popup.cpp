/*
 * Shows the congratulation that a completed certificate leaves waiting in device values. ShowIfDue
 * spawns the popup while the due flag is 1, and the first frame names the certificate, plays the
 * sound and clears the flag. The popup then closes after five seconds, or sooner on the collect
 * button; both go through CloseInvoke, which waits its turn on the screen stack.
 */
#include "rewards/certificates/certificate_unlock_popup.h"

#include "app/audio/bg_music_controller.h"
#include "app/navigation/input_lock.h"
#include "app/settings/session.h"
#include "content/asset_bundle_manager.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "localisation/locale_manager.h"
#include "localisation/text/texts.h"
#include "profiles/stored/stored_value.h"
#include "rewards/certificates/certificate_keys.h"
#include "rewards/certificates/certificate_look.h"

namespace tovin {
namespace {

constexpr float kVoiceDelaySeconds = 0.5f;
constexpr float kShowSeconds = 5;
constexpr float kCollectSeconds = 0.2f;
constexpr int kNoGame = -1;
constexpr int kTracing = 0;
// The popup is due only with an id beside it; a file that lost the id shows the first certificate.
constexpr DeviceValue<int> kLatestIdOrFirst{certificate_keys::kLatestId.key, 0,
                                            certificate_keys::kLatestId.meaning};

}  // namespace

TOVIN_COMPONENT(CertificateUnlockPopup);

void CertificateUnlockPopup::Describe(Schema& schema) {
  schema.Field("certificateNameTxt", &CertificateUnlockPopup::certificateNameTxt)
      .Field("soundclip", &CertificateUnlockPopup::soundclip)
      .Field("englishText", &CertificateUnlockPopup::englishText)
      .Field("picture", &CertificateUnlockPopup::picture_)
      .Handler("onCollectButtoClick", &CertificateUnlockPopup::onCollectButtoClick);
}

bool CertificateUnlockPopup::ShowIfDue() {
  if (certificate_keys::kPopupDue.Get() != 1) return false;
  // Two fingers may press Next before the popup's first frame.
  if (!StackManager::CanvasUIInstance().Find("CertificateGetPopup"))
    StackManager::SpawnObjectFromResource("UIPrefab", "CertificateGetPopup");
  // Also true when the popup was already there, so a second press of Next is held back like the
  // first.
  return true;
}

void CertificateUnlockPopup::OnActivate() {
  englishText->SetActive(uiLanguage == "EN");
  BgMusicController::FadeInOutVocals(true);
  // The voice starts half a second in, after the clip that the first frame plays.
  CallAfter(kVoiceDelaySeconds, [] {
    BgMusicController::playAudio(
        AssetBundleManager::LoadAudioFromAssetBundle("congratulation_you_got_a_certificate", ""),
        SoundType::_Motivation);
  });
}

void CertificateUnlockPopup::OnFirstFrame() {
  SmallPopup::OnFirstFrame();
  const int id = kLatestIdOrFirst.Get();
  if (Session::Location != kNoGame) {
    // Location 0 is tracing, which has a language of its own; every other game uses the gameplay
    // language. With no game (-1) the name label keeps the text it has.
    const bool traced = Session::Location == kTracing;
    ShowWords(*certificateNameTxt,
              CertificateAchievement(id, traced ? Session::tracingLocale : Session::gameplayLocale));
  }
  if (const Sprite thumbnail = CertificateThumbnail(id)) picture_->Get<Image>()->sprite = thumbnail;
  BgMusicController::playAudio(soundclip, SoundType::_SFX);
  // Cleared only now that the popup is up. Until this point ShowIfDue goes on answering true; from
  // here the next call lets the game carry on.
  certificate_keys::kPopupDue.Set(0);
  Start(CloseInvoke(kShowSeconds));
}

void CertificateUnlockPopup::OnDeactivate() {
  // The music controller may be gone before the popup is, for instance while everything is being
  // torn down.
  if (BgMusicController::_instance) BgMusicController::FadeInOutVocals(false);
}

void CertificateUnlockPopup::onCollectButtoClick() {
  if (InputLock::canInput()) Start(CloseInvoke(kCollectSeconds));
}

Routine CertificateUnlockPopup::CloseInvoke(float seconds) {
  co_await Seconds(seconds);
  // The game would ignore its Next while input is locked.
  co_await Until([this] { return InputLock::canInput() && StackManager::Peek() == &Self(); });
  // The call names no screen, which is why the wait above also requires this popup to be on top:
  // something opened over it delays the closing.
  StackManager::close();
}

}  // namespace tovin
