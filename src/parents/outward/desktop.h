// The desktop's opener and printer. Neither is waited for; what goes wrong is told in a notice. A simulated
// device only records the request.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tovin::desktop {

// An address or a file. `failureId` is the text of the notice, with the target in place of "###".
void Open(const std::string& target, std::string failureId);
void Print(const std::string& file, const std::string& title, bool landscape);

// The desktop entry of that id in the applications folders of the XDG conventions; empty if there is none.
std::string FindApplication(std::string_view id);
// Starts the application of that entry. `onFailure` runs, instead of a notice, if it could not be started.
void Launch(const std::string& entry, std::function<void()> onFailure);

// Shows a few words over whatever screen is open, in place of any earlier notice. It goes by itself.
enum class Tone { Good, Bad };
void ShowNotice(Tone tone, std::string_view textId, std::string_view detail = "");

}  // namespace tovin::desktop
