// Checks what the build really made, reading it as the game does.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <pugixml.hpp>
#include <set>

#include "content/core/source.h"
#include "engine/assets/zip_library.h"
#include "engine/core/strings.h"
#include "localisation/language_kinds.h"
#include "tools/decoded_clip.h"

namespace tovin::tool {
namespace {

Path BuildFolder() { return canonical(Path("/proc/self/exe")).parent_path().parent_path(); }

pugi::xml_document ReadData(const std::string& name) {
  pugi::xml_document document;
  EXPECT_TRUE(document.load_file((BuildFolder() / "resources/data" / (name + ".xml")).c_str())) << name;
  return document;
}

constexpr int kAllLibraries = -1;
// A test that decodes every clip takes every fourth library in each of its shares, to spread over the cores.
constexpr int kLibraryShares = 4;

// Every clip that the build made, in the game's resources and in every pack, or in one share of them.
void ForEachClip(const std::function<void(const std::string& path, const DecodedClip&)>& visit,
                 int share = kAllLibraries) {
  std::vector<std::unique_ptr<Library>> libraries;
  libraries.push_back(std::make_unique<FolderLibrary>(BuildFolder() / "resources"));
  for (const Path& file : FilesBelow(BuildFolder() / "packs")) {
    if (file.extension() == ".zip") libraries.push_back(ZipLibrary::Open(file));
  }
  for (size_t index = 0; index < libraries.size(); ++index) {
    if (share != kAllLibraries && static_cast<int>(index % kLibraryShares) != share) continue;
    const auto& library = libraries[index];
    for (const std::string& path : library->List()) {
      if (path.ends_with(".opus"))
        visit(library->Name() + ":" + path, DecodeClip(library->Read(path).value()));
    }
  }
}

// Seconds before a clip first comes within 50 dB of its loudest, a hundredth of a second at a time.
float LeadIn(const Audio& audio) {
  constexpr size_t kWindow = kSampleRate / 100;
  constexpr double kHeardBelowLoudest = 1e-5;  // In power.
  std::vector<double> power(audio.Frames() / kWindow + 1);
  for (size_t i = 0; i < audio.samples.size(); ++i) {
    const double sample = audio.samples[i];
    power[i / audio.channels / kWindow] += sample * sample;
  }
  const double floor = std::ranges::max(power) * kHeardBelowLoudest;
  size_t window = 0;
  while (window + 1 < power.size() && power[window] <= floor) ++window;
  return static_cast<float>(window * kWindow) / kSampleRate;
}

TEST(BuiltContent, NoClipIsSilentOrClippedAndEachKindIsEquallyLoud) {
  std::map<std::string, std::set<std::pair<float, std::string>>> byKind;
  ForEachClip([&](const std::string& path, const DecodedClip& clip) {
    EXPECT_GT(Peak(clip.audio), 0.02f) << path;
    EXPECT_LT(Peak(clip.audio), 1) << path;
    byKind[clip.kind].emplace(Loudness(clip.audio), path);
  });
  for (const auto& [kind, clips] : byKind) {
    const auto& quietest = *clips.begin();
    const auto& loudest = *clips.rbegin();
    EXPECT_LE(loudest.first - quietest.first, 3) << quietest.second << " against " << loudest.second;
  }
  EXPECT_GT(byKind.at("speech").begin()->first, byKind.at("music").rbegin()->first + 3);
}

class BuiltClips : public testing::TestWithParam<int> {};

// Music and ambience may keep a rest at the start, to keep time in a loop.
TEST_P(BuiltClips, EveryVoiceAndEffectStartsWithItsSound) {
  ForEachClip(
      [](const std::string& path, const DecodedClip& clip) {
        if (clip.kind == "speech" || clip.kind == "effect") {
          EXPECT_LE(LeadIn(clip.audio), 0.03f) << path;
        }
      },
      GetParam());
}

INSTANTIATE_TEST_SUITE_P(Shares, BuiltClips, testing::Range(0, kLibraryShares));

constexpr float kClearSyllableSeconds = 0.3f;

// The files that the game will ask one language's pack for.
struct LanguageCheck {
  std::string code;
  const Library& pack;
  const Library& english;
  bool joins = true;  // The language says a word between a letter and its word.

  bool IsIndic() const { return language_kinds::IsIndic(code); }
  static void Expect(const Library& library, const std::string& path) {
    EXPECT_TRUE(library.Has(path)) << library.Name() << " lacks " << path;
  }
  // Named as the game asks for it, in the language's small letters.
  std::string ClipPath(const std::string& id) const {
    return "sounds/" + ToSmallLettersIn(code, id) + "_" + code + ".opus";
  }
  void Clip(const std::string& id) const { Expect(pack, ClipPath(id)); }
  // A child learns the letter from this clip, which must not be too short to make out.
  void LetterClip(const std::string& id) const {
    Clip(id);
    if (const std::optional<std::string> bytes = pack.Read(ClipPath(id))) {
      EXPECT_GE(DecodeClip(*bytes).audio.Seconds(), kClearSyllableSeconds) << id;
    }
  }

  void Phrases() const {
    const std::string common =
        "perfect, great, fantastic, amazing, nice, wow, well_done, good_job, you_can_do_it, i_believe_in_you,"
        "touch_letter, select_letter, select_case, select_cards, tap_the_card, match_the_same_letter, "
        "fill_in_the_blank, take_a_sticker, pick_a_present, where_is_tovin,"
        "Tap_the_picture_that_starts_with_letter, my_collection, congratulation_you_got_a_certificate,"
        "please_ask_an_adult_for_help, pleaseeeee, One, Two, Three,";
    const std::string games =
        "i_love_cannons_lets_collect_all_the_letter, lets_explore_underwater_by_finding_all_the_letter,"
        "catch_the_fish_with_the_letter, touch_the_letter_you_hear, catch_all_the_letters_in_your_basket,";
    const std::string own = games + (code != "EN" ? "pick_a_stamp" : "Select your favorite stamp");
    for (const std::string& id : SplitList(common + own)) Clip(id);
    // Where there is none, a clip would be a word that the game never says.
    EXPECT_EQ(pack.Has(ClipPath("is_for")), joins) << pack.Name();
  }

  void Letter(const std::string& entry, bool capital, int position) const {
    const std::string letter = Split(entry, '_')[0];
    LetterClip(IsIndic() ? (capital ? "con" : "vowel") + std::to_string(position) : letter);
    if (language_kinds::IsPhonic(code)) LetterClip(letter + "_ph");
    for (const char* ending : {".bytes", "-Border.bytes", "_layout.json"}) {
      Expect(letter.size() == 1 ? english : pack, (capital ? "capital/" : "small/") + letter + ending);
    }
    const std::string words = Split(entry, '/').at(1);
    if (words == "NA") return;
    for (const std::string& item : SplitList(words)) {
      const std::string word = Split(item, '_')[0];
      Clip(word);
      if (!IsIndic()) Clip(word + "1");
      Expect(item.ends_with("_1") ? english : pack, "images/" + word + ".bytes");
    }
  }
};

TEST(BuiltContent, EveryOfferedLanguageHasAllItsClipsPicturesAndLetterFiles) {
  const pugi::xml_document locales = ReadData("Locale");
  const pugi::xml_document alphabets = ReadData("Alphabets");
  const pugi::xml_document packs = ReadData("DataFiles/LanguagesBundleNames");
  const auto english = ZipLibrary::Open(BuildFolder() / "packs/sound_en.zip");
  ASSERT_TRUE(english && locales.first_child().first_child());
  for (const pugi::xml_node locale : locales.first_child()) {
    const std::string code = locale.attribute("languageLocale").value();
    SCOPED_TRACE(code);
    const pugi::xml_node row = packs.first_child().find_child_by_attribute("LangCode", code.c_str());
    const auto pack = ZipLibrary::Open(BuildFolder() / "packs" /
                                       (row.attribute("LangBundleName").value() + std::string(".zip")));
    ASSERT_TRUE(pack);
    const LanguageCheck check{code, *pack, *english,
                              std::string_view(locale.attribute("joiningWord").value()) != "none"};
    check.Phrases();
    const pugi::xml_node alphabet =
        alphabets.first_child().find_child_by_attribute("localeCode", code.c_str());
    for (const bool capital : {true, false}) {
      int position = 0;
      for (const pugi::xml_node entry : alphabet.children(capital ? "char_upper_info" : "char_lower_info")) {
        check.Letter(entry.text().get(), capital, ++position);
      }
      EXPECT_GT(position, 0);
    }
  }
}

}  // namespace
}  // namespace tovin::tool
