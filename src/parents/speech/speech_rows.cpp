#include "parents/speech/speech_rows.h"

#include "app/audio/click_sound.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "content/packs/one_pack_fetch.h"
#include "content/packs/side_packs.h"
#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "home/onboarding/speech_player.h"

namespace tovin {
namespace {

constexpr std::string_view kRowPrefix = "Sound_";
constexpr float kOpenLockSeconds = 0.5f;
constexpr float kToggleLockSeconds = 0.1f;
constexpr float kFetchRefreshSeconds = 1;

int ClipNumber(const Object& row) {
  return ParseInt(std::string_view(row.name).substr(kRowPrefix.size())).value_or(-1);
}

}  // namespace

TOVIN_COMPONENT(SpeechRows);

void SpeechRows::Describe(Schema& schema) {
  schema.Field("rows", &SpeechRows::rows)
      .Field("source", &SpeechRows::source)
      .Field("latePressWaits", &SpeechRows::latePressWaits)
      .Handler("onSpeechNormalPlayButtonClicked", &SpeechRows::onSpeechNormalPlayButtonClicked)
      .Handler("StopSoundifPlaying", &SpeechRows::StopSoundifPlaying);
}

void SpeechRows::OnCreate() {
  player_ = Self().Add<SpeechPlayer>();
  player_->source = source;
}

void SpeechRows::OnActivate() {
  SidePacks::OnDownloadSpeechAssetBundle.Add(this, &SpeechRows::OnPackFetched);
}

void SpeechRows::OnDeactivate() {
  SidePacks::OnDownloadSpeechAssetBundle.Remove(this);
  CloseAll();
}

bool SpeechRows::IsPlaying() const { return player_ && player_->IsPlaying(); }

void SpeechRows::onSpeechNormalPlayButtonClicked(Ref<Object> row) {
  if (!InputLock::canInput() || !row) return;
  if (fetchingRow_ && !latePressWaits) return;
  onPress ? onPress() : ClickSound::Play();
  waitingRow_ = row;
  if (SidePacks::IsSpeechBundleDownloaded()) return PlayOrPause(*row);
  if (fetchingRow_) return;
  if (!PackDelivery::SourceIsAvailable()) {
    waitingRow_ = nullptr;
    // The pages with these rows are the grown-ups', which lie in a canvas above the others.
    StackManager::SpawnUIObjectFromResource("UIPrefab", "NoInternetConnectionErrorPopup", true);
    return;
  }
  AwaitPack(*row);
}

void SpeechRows::PlayOrPause(Object& row) {
  waitingRow_ = nullptr;
  const bool isOpen = player_->OpenButton() == &row;
  InputLock::DisableInputForDelay(isOpen ? kToggleLockSeconds : kOpenLockSeconds);
  if (isOpen) {
    player_->SetPlaying(!player_->IsPlaying());
  } else {
    player_->Open(row, ClipNumber(row), true);
  }
  Report();
}

// Rows that have never been shown, as where the message is read in place of heard, have no player.
void SpeechRows::StopSoundifPlaying() {
  if (player_) player_->SetPlaying(false);
  Report();
}

void SpeechRows::CloseAll() {
  EndFetch();
  waitingRow_ = nullptr;
  if (player_) player_->Close();
  Report();
}

void SpeechRows::AwaitPack(Object& row) {
  fetchingRow_ = row;
  row.At("Normal/btn_Play").SetActive(false);
  Object& progress = row.At("Normal/DownloadProgress");
  progress.SetActive(true);
  progress.Get<Text>("Text")->text = "0%";
  CallEvery(kFetchRefreshSeconds, kFetchRefreshSeconds, &SpeechRows::ShowFetchProgress);
}

void SpeechRows::ShowFetchProgress() {
  fetchingRow_->Get<Text>("Normal/DownloadProgress/Text")->text =
      fmt::format("{:.0f}%", OnePackFetch::downloadingProgress);
}

void SpeechRows::EndFetch() {
  CancelCall(&SpeechRows::ShowFetchProgress);
  if (!fetchingRow_) return;
  fetchingRow_->At("Normal/DownloadProgress").SetActive(false);
  fetchingRow_->At("Normal/btn_Play").SetActive(true);
  fetchingRow_ = nullptr;
}

// The pack may also come because the page asked for it ahead: then no row is waiting, and none is touched.
void SpeechRows::OnPackFetched(const Pack* pack) {
  if (!fetchingRow_) return;
  EndFetch();
  if (pack && waitingRow_) PlayOrPause(*waitingRow_);
  waitingRow_ = nullptr;
}

// A clip that ends by itself is not reported: a page keeps its state until the next press then.
void SpeechRows::Report() {
  const bool playing = IsPlaying();
  if (std::exchange(wasPlaying_, playing) != playing && onPlaying) onPlaying(playing);
}

}  // namespace tovin
