/*
 * Runs xdg-open, lp and gio as outside programs and tells the user how they ended. Open, Print and
 * Launch build the words of a command and pass them to Run, which starts a Watch routine on the
 * ShopController instance, so the caller goes on at once. Watch polls the program and then shows a
 * notice or calls the callback given in its place. One notice object is shared by them all, so a
 * later one replaces an earlier one.
 */
#include "parents/outward/desktop.h"

#include "engine/core/strings.h"
#include "engine/scene/templates.h"
#include "localisation/text/texts.h"
#include "parents/outward/shop_controller.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/program.h"

namespace tovin::desktop {
namespace {

constexpr float kNoticeSeconds = 8;

Ref<Object> notice;

// The ids of what to say when a program has ended.
struct Notices {
  std::string success;
  std::string failure;
  std::string missing;
  std::string detail;
  std::function<void()> onFailure;  // In place of the notice of failure.
};

// Both arguments are taken by value, because the routine lives on over many frames after Run has
// returned.
Routine Watch(Program program, Notices notices) {
  while (program.Poll() == Program::State::Running) co_await NextFrame();
  // A callback, if given, goes before both bad notices, so a missing program ends up there as well
  // as one that failed.
  if (program.Poll() != Program::State::Succeeded && notices.onFailure) {
    notices.onFailure();
  } else if (program.Poll() != Program::State::Succeeded) {
    const bool missing = program.Poll() == Program::State::Missing;
    ShowNotice(Tone::Bad, missing ? notices.missing : notices.failure, notices.detail);
  } else if (!notices.success.empty()) {
    ShowNotice(Tone::Good, notices.success);
  }
}

void Run(const std::vector<std::string>& words, const Notices& notices) {
  Device& device = Device::Current();
  if (device.simulated) return device.outwardRequests.push_back(Join(words, " "));
  ShopController::Instance().Start(Watch(Program(words), notices));
}

// So that a program cannot take it for an option.
std::string AsOperand(const std::string& target) { return target.starts_with('-') ? "./" + target : target; }

}  // namespace

void Open(const std::string& target, std::string failureId) {
  // An empty success id keeps a good ending silent, and a missing opener gets the same text as a
  // failed one.
  Run({"xdg-open", AsOperand(target)}, {"", failureId, failureId, target});
}

void Print(const std::string& file, const std::string& title, bool landscape) {
  Run({"lp", "-t", title, "-o", landscape ? "landscape" : "portrait", "-o", "fit-to-page", AsOperand(file)},
      {"txt_printSent", "txt_printFailed", "txt_printMissing", ""});
}

std::string FindApplication(std::string_view id) {
  const std::string file = std::string(id) + ".desktop";
  // The id becomes part of a path, so one that makes no safe file name or begins with a dot finds
  // nothing. Otherwise the first folder that has the entry wins.
  if (!IsSafeFileName(file) || id.starts_with('.')) return "";
  for (const std::string& folder : ApplicationFolders()) {
    if (FileExists(JoinPath(folder, file))) return JoinPath(folder, file);
  }
  return "";
}

void Launch(const std::string& entry, std::function<void()> onFailure) {
  if (!FileExists(entry)) return onFailure();
  Run({"gio", "launch", AsOperand(entry)}, {.onFailure = std::move(onFailure)});
}

void ShowNotice(Tone tone, std::string_view textId, std::string_view detail) {
  Destroy(notice);
  notice = Instantiate("Parents/Notice", nullptr);
  notice->FindBelow(tone == Tone::Good ? "Good" : "Bad")->SetActive(true);
  ShowText(*notice->GetInChildren<Text>(), textId, detail);
  notice->DestroyAfter(kNoticeSeconds);
}

}  // namespace tovin::desktop
