// What twenty well-used profiles add to the start, and what a save costs.
#include "bench/bench.h"
#include "profiles/records/child_records.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

// Fills the profile active after a first start, then creates and fills others up to the limit,
// saving each. A second start times the store's creation, and one finished letter and one switch
// of profile are timed after it.
constexpr int kLettersTraced = 2000;
constexpr int kRewardsOfEachKind = 200;

void FillActiveProfile() {
  for (int i = 1; i <= kLettersTraced; ++i) {
    UserDataManager::Records("ReportData")
        .Append("Screen", {{"id", std::to_string(i)},
                           {"LetterName", "A"},
                           {"lang", "EN"},
                           {"Time", "1748865600"},
                           {"Mode", "Tracing"},
                           {"ImageName", ActivityLog::ImageName("Tracing", "A")}});
  }
  // Three records a turn make 600 rewards, so with the 2000 letters each call appends 2600
  // records.
  for (int i = 1; i <= kRewardsOfEachKind; ++i) {
    const std::string id = std::to_string(i);
    UserDataManager::Records("Stickers")
        .Append("sticker", {{"name", id}, {"parent", "Block_1"}, {"x", "0"}, {"y", "0"}});
    UserDataManager::Records("Gifts").Append("ShowCase", {{"id", id}, {"ToyName", id}});
    UserDataManager::Records("Stamps").Append("stamp", {{"StampName", id}});
  }
  // One save covers the whole batch, before the caller creates another profile.
  UserDataManager::SaveStudentData();
}

void CreateStore() {
  Object& managers = Object::Create("Managers");
  managers.Add<UserDataManager>();
  managers.Add<ChildRecords>();
}

TOVIN_BENCH(profiles) {
  bench.options.firstScene = CreateStore;
  bench.Start();
  FillActiveProfile();
  // Counts from 2 because the fill above took the first profile.
  for (int child = 2; child <= UserDataManager::kMostProfiles; ++child) {
    UserDataManager::CreateNewUserXML(fmt::format("Child {}", child));
    FillActiveProfile();
  }
  // Set only after the filling, so the first start goes untimed.
  bench.options.firstScene = [&] { bench.TimeOnce("starting with twenty full profiles", CreateStore); };
  bench.Start();
  bench.TimeOnce("saving a full profile", [] { ActivityLog::RecordFinishedLetter("Tracing", "B", "EN"); });
  // The loop's first pass created this name.
  bench.TimeOnce("switching to another", [] { UserDataManager::SwitchTo("Child 2"); });
}

}  // namespace
}  // namespace tovin
