/*
 * Builds a page of recent activities from the active child's records and lets them all be deleted
 * after a question. SetCardData is the single place that fills the list: it runs on the first
 * frame and again after a deletion, reloading the records and rebuilding the rows each time. The
 * page and its popup are both pushed on StackManager, which also closes them.
 */
#include <algorithm>

#include "app/audio/click_sound.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/language_traits.h"
#include "engine/core/strings.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "localisation/locale_manager.h"
#include "localisation/text/texts.h"
#include "platform/files.h"
#include "profiles/records/child_records.h"
#include "profiles/screens/add_user.h"
#include "profiles/screens/shown_name.h"
#include "profiles/stored/stored_value.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

constexpr float kRowPitch = 90;
constexpr size_t kMostCards = 30;  // The newest activities shown.
constexpr float kAskLockSeconds = 0.7f;
constexpr float kAnswerLockSeconds = 0.5f;
// Uses the key that AddUser defines, so both read the same stored value.
constexpr DeviceValue<int> kHasNamedChild{AddUser::kHasNamedChildKey, 0, "1 once a child has been named."};

// "02 June 2025 10:13:20 PM" on two lines. An older record's shorter text stays as it is.
std::string TimeOnTwoLines(const std::string& time) {
  const std::vector<std::string> words = Split(time, ' ');
  // The format below needs five words. The sample above becomes "02 June, 2025" over "10:13:20
  // PM".
  if (words.size() < 5) return time;
  return fmt::format("{} {}, {}\n{} {}", words[0], words[1], words[2], words[3], words[4]);
}

// None if the file is missing, or the record's time is not fit to name one.
Sprite LoadImage(const ActivityRecord& record) {
  const std::string& time = record.TimeOfDo_Unix;
  // The time becomes a file name, so only digits pass: "1700000000" leads to "1700000000.png" in
  // the drawings folder, while a text with a slash, dot or space gives no sprite.
  if (time.empty() || time.find_first_not_of("0123456789") != time.npos) return {};
  const std::string path = JoinPath(UserDataManager::DrawingsFolder(), time + ".png");
  return FileExists(path) ? Sprite::FromFile(path) : Sprite();
}

void FillRow(Object& row, const ActivityRecord& record) {
  ShowWords(*row.Get<Text>("txttime"), TimeOnTwoLines(record.TimeOfDo));
  ShowText(*row.Get<Text>("txtmode"), record.GameMode);
  Text& letter = *row.Get<Text>("txtletter");
  ShowWords(letter, record.LetterName);
  const std::string language = ToUpper(record.LangCode);
  // Latin letters keep the font that the row came with; other scripts get the one for their
  // language.
  if (!LanguageTraits::IsLatin(language)) letter.font = LocaleManager::GetFontFromLocale(language);

  // Only writing leaves a drawing to show; rows of other modes keep their label in that place.
  if (record.GameMode != "writing") return;
  // Switches off just the text component, not its object, because the drawing is a child of that
  // object and would vanish with it.
  row.Get<Text>("ImgPractice")->SetEnabled(false);
  Image& drawing = *row.Get<Image>("ImgPractice/RawImage");
  drawing.sprite = LoadImage(record);
  // Without a sprite the image is hidden, so that no blank picture shows.
  drawing.Self().SetActive(static_cast<bool>(drawing.sprite));
}

// The grown-ups' list of the letters that the active child has finished most recently.
class ReportCard : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("PanelCard", &ReportCard::PanelCard)
        .Field("Headers", &ReportCard::Headers)
        .Field("DeleteAllPopup", &ReportCard::DeleteAllPopup)
        .Field("ChildNameContainer", &ReportCard::ChildNameContainer)
        .Field("ChildName", &ReportCard::ChildName)
        .Field("DeleteChildName", &ReportCard::DeleteChildName)
        .Handler("CloseButton", &ReportCard::CloseButton)
        .Handler("OnDeleteButtonClick", &ReportCard::OnDeleteButtonClick)
        .Handler("On_Yes_DeleteButtonClick", &ReportCard::On_Yes_DeleteButtonClick)
        .Handler("On_No_DeleteButtonClick", &ReportCard::On_No_DeleteButtonClick);
  }

 private:
  void OnFirstFrame() override {
    StackManager::Push(Self());
    const bool hasNamedProfiles = kHasNamedChild.Get() == 1;
    ChildNameContainer->SetActive(hasNamedProfiles);
    if (hasNamedProfiles) {
      ShowName(*ChildName, UserDataManager::ActiveName());
      ShowName(*DeleteChildName, UserDataManager::ActiveName());
    }
    SetCardData();
  }

  // However it closes, the settings may open another page.
  void OnDeactivate() override { AddUser::isOpenScreen = false; }

  // Safe to call again, since the old rows are destroyed before new ones are made.
  void SetCardData() {
    ChildRecords::LoadActivities();
    const std::vector<ActivityRecord>& records = ChildRecords::Activities();
    const size_t totalCard = std::min<size_t>(records.size(), kMostCards);
    PanelCard->DestroyChildren();
    // Takes the tail of the list, in its own order: of 42 records, those at 12 to 41. The total is
    // never above the size, so the unsigned subtraction cannot wrap, and an empty list skips the
    // loop.
    for (size_t i = records.size() - totalCard; i < records.size(); ++i)
      FillRow(*Instantiate("UIPrefab/ContentChild", PanelCard), records[i]);
    // The panel's height follows the rows: four make 360, none make 0.
    PanelCard->sizeDelta.y = kRowPitch * totalCard;
    Headers->SetActive(totalCard > 0);
    Self().At("ReportcardBoard/txtNo").SetActive(totalCard == 0);
  }

  void OnDeleteButtonClick() {
    // With no rows there is nothing to delete, so the question is not asked.
    if (PanelCard->ChildCount() == 0 || !GameUIController::AcceptPress(nullptr, kAskLockSeconds)) return;
    StackManager::Push(DeleteAllPopup);
    DeleteAllPopup->SetActive(true);
  }

  // The order matters: the records are removed and saved before SetCardData loads them again, and
  // the popup closes over a list that is already empty.
  void On_Yes_DeleteButtonClick() {
    if (!GameUIController::AcceptPress(nullptr, kAnswerLockSeconds)) return;
    for (const XmlNode record : UserDataManager::Records("ReportData").Children("Screen")) record.Remove();
    UserDataManager::SaveStudentData();
    SetCardData();
    StackManager::back();
  }

  void On_No_DeleteButtonClick() {
    if (GameUIController::AcceptPress(nullptr, kAnswerLockSeconds)) StackManager::back();
  }

  // Only leaves the page; OnDeactivate clears the AddUser flag, so other ways of closing it are
  // covered too.
  void CloseButton() {
    ClickSound::Play();
    StackManager::close();
  }

  Ref<Object> PanelCard;
  Ref<Object> Headers;
  Ref<Object> DeleteAllPopup;
  Ref<Object> ChildNameContainer;
  Ref<Text> ChildName;
  Ref<Text> DeleteChildName;
};
TOVIN_COMPONENT(ReportCard);

}  // namespace
}  // namespace tovin
