/*
 * Builds small source trees in temporary folders with the real content build, then checks the
 * files it leaves and the errors it throws. A Project holds one such tree: Build writes the given
 * sources and a small icon set and runs BuildContent, and the other methods read results back as
 * text, decoded audio or a pack's sorted listing. Sources stay on disk between builds of one
 * Project, so a Build without arguments works on whatever is already there, and several tests
 * depend on that. Recordings are made with sox, which has to be installed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/build_content.h"
#include "content/core/hash.h"
#include "content/core/programs.h"
#include "content/core/zip_writer.h"
#include "engine/assets/zip_library.h"
#include "engine/core/strings.h"
#include "tools/decoded_clip.h"

namespace tovin::tool {
namespace {

using Files = std::map<std::string, std::string>;

// Builds without error as it stands, so a test can replace or add one file and know that file is
// the cause of what follows. The ampersand in "No & never" is there to be escaped in the built
// XML.
const Files kEnglish = {
    {"languages/en/language.txt",
     "name = English\ntitle = English\nvoice = espeak en\nwhole phrases = is for\norder = 1"},
    {"languages/en/alphabet.txt", "A a = a | ah\n  ant = emoji/dot"},
    {"languages/en/phrases.txt", "is_for = is for"},
    {"languages/en/texts/a.txt", "yes = Yes\nno = No & never"},
    {"languages/en/strokes.txt",
     "pen 74\nlines 0 200 400\ncapital A\n  0,0 -- 0,400\nsmall a\n  0,0 -- 0,200"},
};

// Laid over kEnglish wherever it is used. It has no strokes file: A is accepted without one
// because English has strokes for it, while an added Ä is refused.
const Files kGerman = {
    {"languages/de/language.txt", "name = German\ntitle = Deutsch\nvoice = espeak de"},
    {"languages/de/alphabet.txt", "A a\n  affe = emoji/dot"},
    {"languages/de/phrases.txt", ""},
};

// A small project in a temporary folder.
struct Project {
  // Must stay above root, whose initialiser calls it: members are made in the order they are
  // declared.
  Scratch scratch;
  Path root = scratch.Folder();

  // Writes each source over any older one with the same path and leaves the others alone. It can
  // be const because what it changes is on disk, not in the struct.
  void Build(const Files& sources = {}) const {
    for (const auto& [path, text] : sources) WriteFile(root / "assets" / path, text);
    // The names dot-dark and traffic-light are a pair for OutputsFollowTheSources: the first must
    // be missing from the built art, while the second, which also has a hyphen, must be there.
    WriteFile(root / "icons.json", R"({"width": 32, "height": 32, "aliases": {}, "icons": {
        "dot": {"body": "<circle r='9'/>"}, "dot-dark": {"body": ""}, "traffic-light": {"body": ""}}})");
    // Output and cache both lie inside the project's own folder, so two Projects share neither.
    BuildContent({root / "assets", root / "icons.json", root / "build", root / "cache"});
  }
  // Gives the message of whatever std::exception the build throws, or the words "no error".
  // Callers compare with those words or look for part of a message.
  std::string ErrorOf(const Files& sources) const {
    try {
      Build(sources);
    } catch (const std::exception& error) {
      return error.what();
    }
    return "no error";
  }
  std::string Built(const std::string& path) const { return ReadFile(root / "build" / path); }
  // Reads a loose clip, as made from a source like a/sounds/s.txt. Clips that belong to a pack are
  // not under resources/sounds and have to be read from the zip.
  Audio Clip(const std::string& name) const {
    return DecodeClip(Built("resources/sounds/" + name + ".opus")).audio;
  }
  // Sorts the names as the pack gives them and lowers their case afterwards, so the order is by
  // the bytes of the stored names: capitals before small letters, and Hindi names after all Latin
  // ones. Expected lists have to be written in that order.
  std::string Listing(const std::string& pack) const {
    std::vector<std::string> paths = ZipLibrary::Open(root / "build/packs" / (pack + ".zip"))->List();
    std::ranges::sort(paths);
    return ToLower(Join(paths, " "));
  }
};

// Runs three builds in one project: a good one, one that fails and must leave the first one's
// output as it was, and one after the sources are gone, which must take away what they had made.
TEST(ContentTool, OutputsFollowTheSources) {
  const Project project;
  // The folders in front of art and packs do not show in the output. What lies below packs/fishing
  // goes into fishing.zip under its path from there, as data/deep/rod.txt.
  project.Build({{"home/art/sky/Sun.svg", "<svg/>"}, {"games/fish/packs/fishing/data/deep/rod.txt", "long"}});
  EXPECT_EQ(project.Built("resources/art/sky/Sun.svg"), "<svg/>");
  EXPECT_EQ(project.Listing("fishing"), "data/deep/rod.txt");
  // Hash, two spaces and file name make up the form of line that sha256sum can check.
  EXPECT_TRUE(Contains(project.Built("packs/SHA256SUMS"),
                       Sha256(project.Built("packs/fishing.zip")) + "  fishing.zip\n"));
  EXPECT_TRUE(exists(project.root / "build/resources/art/emoji/traffic-light.svg"));
  EXPECT_FALSE(exists(project.root / "build/resources/art/emoji/dot-dark.svg"));

  // The unclosed tag makes the build throw. The bad source stays on disk after this, so any later
  // build would fail too until it is removed.
  EXPECT_NE(project.ErrorOf({{"home/art/sky/Sun.svg", "<svg>"}}), "no error");
  EXPECT_EQ(project.Built("resources/art/sky/Sun.svg"), "<svg/>") << "a failed build must change nothing";

  // With the folder gone, the next Build writes nothing but icons.json, so this also shows that a
  // missing assets folder counts as one without sources.
  remove_all(project.root / "assets");
  project.Build();
  EXPECT_FALSE(exists(project.root / "build/resources/art/sky"));
  EXPECT_FALSE(exists(project.root / "build/packs/fishing.zip"));
}

// Gives each row a project of its own and looks for the row's text inside the error.
TEST(ContentTool, ABadSourceIsNamedWithItsLine) {
  const struct {
    const char* path;
    const char* text;
    // Part of the message, mostly from the file's name on. Rows whose fault belongs to a whole
    // file, such as a picture in the wrong place, have no line number.
    const char* error;
  } kCases[] = {
      {"a/templates/x.xml", "<a>\n<b c='1' c='2'/></a>", "x.xml:2: error: duplicate attribute"},
      {"a/pictures/x.svg", "<svg/>", "x.svg: error: belongs in a folder"},
      {"a/art/Emoji/DOT.png", "", "DOT.png: error: 'art/Emoji/DOT' is also made by"},
      {"a/sounds/s.txt", "x = pause 1\n\nX = pause 1", "s.txt:3: error: 'X' is also made by"},
      {"a/sounds/s.txt", "x =\n  sing C", "s.txt:2: error: 'sing' is not"},
      {"a/sounds/s.txt", "../x = pause 1", "s.txt:1: error: expected a sound's name"},
      {"a/sounds/s.txt", "x = use y", "s.txt:1: error: there is no other sound 'y'"},
      {"a/sounds/s.txt", "x = use y\ny = use x", "uses itself"},
      {"a/sounds/s.txt", "x = synth 0.1 sine 440 vol 0", "s.txt:1: error: makes no sound"},
      {"a/sounds/s.txt", "x = synth 0.1 sine 440\n  then wobble", "s.txt:2: error: sox failed"},
      {"a/sounds/s.txt", "# Bad note\nx = play harp C^", "s.txt:2: error:"},
      {"a/sounds/s.txt", "x = say tovin [b ee1]", "s.txt:1: error: 'ee1' is not one of the phonemes"},
      {"a/sounds/s.txt", "x = say tovin [b (iy1)] for ball",
       "s.txt:1: error: only phonemes at the very start"},
      {"languages/en/alphabet.txt", "A a = a | ah\n  ant = emoji/aunt",
       "alphabet.txt:2: error: there is no picture"},
      {"languages/en/alphabet.txt", "A a = a | ah\n  a_b = emoji/dot",
       "alphabet.txt:2: error: 'a_b' may not contain"},
      {"languages/en/alphabet.txt", "A a = a | ah\nB b", "alphabet.txt:2: error: EN is taught by sound"},
      {"languages/de/alphabet.txt", "A a = a | ah", "alphabet.txt:1: error: DE is not taught by sound"},
      {"languages/en/language.txt", "name = English\ntitle = English\nvoice = espeak en\nregions = US, UK:2",
       "language.txt:4: error: 'UK' is not a country's two-letter code"},
      {"languages/de/alphabet.txt", "A a\nÄ ä", "alphabet.txt:2: error: Ä has no strokes"},
      {"languages/de/alphabet.txt", "A a\n  affe = emoji/dot | [['a:~f@]]",
       "alphabet.txt:2: error: de reads [['a:~f@]] as ''a:'"},
      {"languages/de/phrases.txt", "wow = Toll!",
       "phrases.txt:1: error: 'wow' is not one of English's phrases"},
      {"languages/de/phrases.txt", "is_for = wie\nwow = -",
       "phrases.txt:2: error: only is_for may be left unsaid"},
      {"languages/de/alphabet.txt", "A a = ah\n  a = emoji/dot",
       "alphabet.txt:2: error: a is also the letter A, whose clip says 'ah'"},
      {"languages/de/language.txt", "name = German\ntitle = Deutsch\nvoice = espeak zz",
       "language.txt:3: error: espeak-ng failed"},
      {"languages/de/language.txt", "name = German\ntitle = Deutsch\nvoice = espeak de\norder = 1",
       "language.txt: error: its order, 1, is also German's"},
      {"languages/en/texts/b.txt", "no = No & never\nyes = Aye", "b.txt:2: error: 'yes' has other words at"},
      {"languages/en/recordings/aunt.wav", "", "aunt.wav: error: is not a"},
      {"languages/en/alphabet.txt", "A a = a | ah\n  in GB = ay",
       "alphabet.txt:2: error: GB is not among the language's regions"},
      {"languages/de/language.txt",
       "name = German\ntitle = Deutsch\nvoice = espeak de\nregions = DE, AT\nvoice in AT, DE = espeak de\n"
       "voice in AT = espeak de",
       "language.txt:6: error: AT is in two accents"},
  };
  for (const auto& [path, text, expected] : kCases) {
    // A language row starts from sources that build, so that its own file is the one thing wrong.
    // The other rows need no language.
    Files files = std::string_view(path).starts_with("languages") ? kEnglish : Files();
    if (std::string_view(path).starts_with("languages/de")) files.insert(kGerman.begin(), kGerman.end());
    // Replaces a file of the same path or adds a new one. The row for texts/b.txt adds one beside
    // English's a.txt, so that the two disagree about "yes".
    files[path] = text;
    const std::string error = Project().ErrorOf(files);
    EXPECT_TRUE(Contains(error, expected)) << text << "\ngave: " << error;
  }
}

// The second build gets no changed recipe, just a recording that replaces note, and the clips that
// use note must still change.
TEST(ContentTool, StepsAreTimedAsWrittenAndChangesReachTheirUsers) {
  const Project project;
  // The recipe for note is put after these, so a recipe may use a sound that is written further
  // down.
  const std::string users =
      "row = use note\n pause 0.3\n use note\n"
      "chord = use note\n at 0.1 use note\n"
      "ring = use row\n loop 0.5\n";
  project.Build({{"a/sounds/s.txt", users + "note = synth 0.2 sine 440 fade h 0.02 0.2 pad 1 1"}});
  // Two notes of 0.2 s and a pause of 0.3 s make 0.7 s. That holds only if the second of silence
  // that pad puts at each end of note does not count.
  EXPECT_NEAR(project.Clip("row").Seconds(), 0.7, 0.05);
  // The second note starts at 0.1 s and lasts 0.2 s, so the clip ends at 0.3 s.
  EXPECT_NEAR(project.Clip("chord").Seconds(), 0.3, 0.05);
  // A loop has to be right to the frame, so there is no tolerance here: 0.5 s is half of
  // kSampleRate.
  EXPECT_EQ(project.Clip("ring").Frames(), kSampleRate / 2u);

  // The recording is called Note.wav and the recipe note, so the two must be matched without
  // regard to case.
  RunProgram(
      {"sox", "-n", project.root / "assets/a/sounds/Note.wav", "synth", "0.4", "sine", "300", "vol", "0.01"},
      {});
  project.Build();
  // Now 0.4 + 0.3 + 0.4 s.
  EXPECT_NEAR(project.Clip("row").Seconds(), 1.1, 0.05) << "a recording takes the recipe's place";
  // In chord the copies of the recording lie 0.1 s apart, which is 30 whole periods of 300 Hz, so
  // they add up to twice the amplitude where they overlap. The two clips can be equally loud only
  // if finished clips are brought to one level.
  EXPECT_NEAR(Loudness(project.Clip("note")), Loudness(project.Clip("chord")), 1);
}

TEST(ContentTool, ALanguagesRecordingReplacesOnlyItsOwnClip) {
  const Project project;
  project.Build(kEnglish);
  // Opens the pack anew at each call, so that a call after the second build reads the new zip.
  const auto clip = [&project](const std::string& name) {
    return DecodeClip(ZipLibrary::Open(project.root / "build/packs/sound_en.zip")->Read(name).value()).audio;
  };
  // Has to be measured before the recording is added, as the last check compares the two builds.
  const float spoken = clip("sounds/ant_EN.opus").Seconds();
  // sox does not create folders, so it could not write the recording without this.
  create_directories(project.root / "assets/languages/en/recordings");
  RunProgram(
      {"sox", "-n", project.root / "assets/languages/en/recordings/Ant1.wav", "synth", "2.5", "sine", "300"},
      {});
  project.Build();
  EXPECT_NEAR(clip("sounds/ant1_EN.opus").Seconds(), 2.5, 0.05);
  // Compared exactly, since a clip that was left alone decodes to the same number of frames.
  EXPECT_EQ(clip("sounds/ant_EN.opus").Seconds(), spoken) << "the whole phrase is still spoken";
}

TEST(ContentTool, APackReadsBackWholeAndTheSameFilesGiveTheSameBytes) {
  // A long text to compress, bytes that are not text, an empty file and a name outside ASCII. The
  // second string needs its length given, or it would end at the first zero byte.
  const tool::FileSet files = {{"templates/a.xml", std::string(5000, 'x') + "<a/>"},
                               {"sounds/b.opus", std::string("\0\1\2\xff", 4)},
                               {"data/empty.json", ""},
                               {"images/ङ.bytes", "क"}};
  const std::string bytes = tool::Zip(files);
  // Holds only if nothing that differs from call to call, such as the time, goes into the archive.
  EXPECT_EQ(bytes, tool::Zip(files));
  // The first text alone is longer than 5000 bytes, so an archive below that, headers included,
  // must be compressed.
  EXPECT_LT(bytes.size(), 5000u) << "texts are compressed";
  const Scratch scratch;
  const Path file = scratch.Folder() / "p.zip";
  WriteFile(file, bytes);
  const std::unique_ptr<ZipLibrary> pack = ZipLibrary::Open(file);
  ASSERT_TRUE(pack);
  for (const auto& [path, content] : files) EXPECT_EQ(pack->Read(path), content) << path;
}

// The recipe mixes speech, a harp and noise. If any of them drew on something shared with other
// clips, such as one run of random numbers, the neighbour in the second project would change the
// bytes. That neighbour lies outside the pack, so it adds no entry to the zip.
TEST(ContentTool, AClipIsTheSameWhateverIsMadeBesideIt) {
  const std::string clip = "x = say pella \"Hi\" (to) [t ow1 v ih n]!\n play harp CE\n synth 0.1 pinknoise\n";
  const Project alone, crowded;
  alone.Build({{"a/packs/p/sounds/s.txt", clip}});
  crowded.Build({{"a/packs/p/sounds/s.txt", clip}, {"a/sounds/s.txt", "a = say sorra pace=0.5 [(ah1) m]"}});
  EXPECT_EQ(Sha256(alone.Built("packs/p.zip")), Sha256(crowded.Built("packs/p.zip")));
}

TEST(ContentTool, EachWayOfNamingLettersGetsItsOwnClipsAndEntries) {
  const Project project;
  // A dash stands for the form a letter lacks: ङ and क have just the first form, अ just the
  // second. ङ also has no word, which has to show as NA in Alphabets.xml.
  Files files = {
      {"languages/hi/language.txt", "name = Hindi\ntitle = हिन्दी\nvoice = espeak hi"},
      {"languages/hi/alphabet.txt", "ङ -\nक -\n  कमल = emoji/dot\n- अ\n  अनार = emoji/dot"},
      {"languages/hi/phrases.txt", "is_for = से"},
      {"languages/hi/texts/a.txt", "yes = हाँ"},
      {"languages/hi/strokes.txt",
       "pen 74\nlines 0 200 400\ncapital ङ\n  use A\ncapital क\n  use A\nsmall अ\n  use a"},
      {"languages/ar/language.txt", "name = Arabic\ntitle = العربية\nvoice = espeak ar\nalphabet = english"},
      {"languages/ar/phrases.txt", "is_for = مثل"},
  };
  files.insert(kEnglish.begin(), kEnglish.end());
  project.Build(files);

  EXPECT_EQ(
      project.Listing("sound_en"),
      "capital/a-border.bytes capital/a.bytes capital/a_layout.json images/ant.bytes small/a-border.bytes "
      "small/a.bytes small/a_layout.json sounds/a_en.opus sounds/a_ph_en.opus sounds/ant1_en.opus "
      "sounds/ant_en.opus sounds/is_for_en.opus");
  // Arabic takes over English's alphabet but says it in its own voice, so its pack holds clips and
  // no letter pictures, layouts or images.
  EXPECT_EQ(
      project.Listing("sound_ar"),
      "sounds/a_ar.opus sounds/a_ph_ar.opus sounds/ant1_ar.opus sounds/ant_ar.opus sounds/is_for_ar.opus");
  // Letters are numbered by kind in the names of their clips, con1 and con2 for ङ and क and vowel1
  // for अ, while words keep their own names.
  EXPECT_EQ(
      project.Listing("sound_hi"),
      "capital/क-border.bytes capital/क.bytes capital/क_layout.json capital/ङ-border.bytes capital/ङ.bytes "
      "capital/ङ_layout.json images/अनार.bytes images/कमल.bytes small/अ-border.bytes small/अ.bytes "
      "small/अ_layout.json sounds/con1_hi.opus sounds/con2_hi.opus sounds/is_for_hi.opus "
      "sounds/vowel1_hi.opus sounds/अनार_hi.opus sounds/कमल_hi.opus");
  const std::string locales = project.Built("resources/data/Locale.xml");
  EXPECT_LT(locales.find("\"EN\""), locales.find("\"AR\"")) << "those with no order come last, by code";
  EXPECT_LT(locales.find("\"AR\""), locales.find("\"HI\""));
  for (const char* entry : {">A_A/ant_0<", ">a_a/ant_1<", "upper_info>ङ_ङ/NA<", "lower_info>अ_अ/अनार_0<"}) {
    EXPECT_TRUE(Contains(project.Built("resources/data/Alphabets.xml"), entry)) << entry;
  }
  // The Hindi texts have no "no", so English's words must stand in for it, with the ampersand
  // escaped.
  for (const char* text :
       {"\"con-2_कमल\">कमल<", "\"vowel-1_अनार\">", "\"yes\">हाँ<", "\"no\">No &amp; never<"}) {
    EXPECT_TRUE(Contains(project.Built("resources/data/Locales/strings-HI.xml"), text)) << text;
  }
}

// As Marathi's "अ — अननस", and Tamil's ஈ, the fly.
TEST(ContentTool, AJoiningWordMayGoUnsaidAndAWordMayBeItsOwnLetter) {
  const Project project;
  Files files = kEnglish;
  files.insert(kGerman.begin(), kGerman.end());
  // The word is the letter's own small form. It is accepted because the letter also says "a"; the
  // table of errors has the same word under a letter that says "ah", which is refused.
  files["languages/de/alphabet.txt"] = "A a = a\n  a = emoji/dot";
  // The dash leaves the phrase unsaid, which is_for alone may be.
  files["languages/de/phrases.txt"] = "is_for = -";
  project.Build(files);
  EXPECT_EQ(project.Listing("sound_de"), "images/a.bytes sounds/a1_de.opus sounds/a_de.opus");
  const std::string locales = project.Built("resources/data/Locale.xml");
  EXPECT_GT(locales.find("joiningWord=\"none\""), locales.find("\"DE\""));
  EXPECT_EQ(locales.find("joiningWord"), locales.rfind("joiningWord")) << "English has its own";
}

TEST(ContentTool, TwoLettersNeverShareAVoiceUnlessTheAlphabetSaysTheySoundAlike) {
  Files files = kEnglish;
  files.insert(kGerman.begin(), kGerman.end());
  // English here has strokes for A and a only, so E borrows those. Without strokes it would be
  // refused for lacking them, not for its voice.
  files["languages/de/strokes.txt"] = "pen 74\nlines 0 200 400\ncapital E\n  use A\nsmall e\n  use a";
  files["languages/de/alphabet.txt"] = "A a = a\n  affe = emoji/dot\nE e = a";
  EXPECT_TRUE(Contains(Project().ErrorOf(files), "alphabet.txt:3: error: E says the same as A"));
  // Lands below the line of E, which is the last in the file, and so belongs to that letter.
  files["languages/de/alphabet.txt"] += "\n  sounds like A";
  EXPECT_EQ(Project().ErrorOf(files), "no error");

  // The dotted and the dotless i of Turkish are two letters, each with its own capital.
  const Project project;
  files = kEnglish;
  files["languages/tr/language.txt"] = "name = Turkish\ntitle = Türkçe\nvoice = espeak tr";
  files["languages/tr/alphabet.txt"] = "I ı = ı | ı\nİ i = i | i\n  inek = emoji/dot";
  files["languages/tr/phrases.txt"] = "";
  files["languages/en/strokes.txt"] +=
      "\ncapital I\n  0,0 -- 0,400\nsmall i\n  0,0 -- 0,200\n  tap 0,300\nmark dot-above\n  tap 0,0";
  files["languages/tr/strokes.txt"] =
      "pen 74\nlines 0 200 400\ncapital İ\n  use I\n  use dot-above at 95,505\nsmall ı\n  0,0 -- 0,200";
  project.Build(files);
  const auto pack = ZipLibrary::Open(project.root / "build/packs/sound_tr.zip");
  // Lowers the letter by Turkish rules to get the clip's name, so "I" and "ı" both read ı_TR.opus,
  // and "İ" and "i" both read i_TR.opus.
  const auto clip = [&](const char* letter) {
    return pack->Read("sounds/" + ToSmallLettersIn("TR", letter) + "_TR.opus").value_or("");
  };
  EXPECT_NE(clip("I"), "");
  EXPECT_NE(clip("I"), clip("İ"));
  EXPECT_EQ(clip("I"), clip("ı"));
  EXPECT_EQ(clip("İ"), clip("i"));
}

TEST(ContentTool, AnAccentMakesAgainOnlyTheClipsThatItSaysOtherwise) {
  const Project project;
  Files files = kEnglish;
  files["languages/en/language.txt"] += "\nregions = US, GB, IE";
  // GB and IE say the letter's name alike, so one set of clips serves both. It is named after GB,
  // and the entry for IE has to point to it.
  files["languages/en/alphabet.txt"] = "A a = a | ah\n  in GB, IE = ay\n  ant = emoji/dot";
  files["languages/es/language.txt"] =
      "name = Spanish\ntitle = Español\nvoice = espeak es-419\nregions = MX, ES\nvoice in ES = espeak es";
  // In Spain the z of azul is said otherwise than in the es-419 voice, while ala sounds the same
  // in both, so only azul needs a second clip.
  files["languages/es/alphabet.txt"] = "A a = a | a\n  ala = emoji/dot\n  azul = emoji/dot";
  files["languages/es/phrases.txt"] = "";
  create_directories(project.root / "assets/languages/es/recordings");
  RunProgram(
      {"sox", "-n", project.root / "assets/languages/es/recordings/azul1.wav", "synth", "1", "sine", "300"},
      {});
  project.Build(files);

  EXPECT_TRUE(Contains(project.Listing("sound_en"),
                       "sounds/a_en.opus sounds/a_en_gb.opus sounds/a_ph_en.opus sounds/ant1_en.opus "
                       "sounds/ant_en.opus sounds/ant_en_gb.opus sounds/is_for_en.opus"))
      << "the letter's name and the phrase that says it; not its sound nor the bare word";
  const std::string spanish = project.Listing("sound_es");
  EXPECT_TRUE(Contains(spanish, "sounds/azul1_es.opus sounds/azul_es.opus sounds/azul_es_es.opus"))
      << "the recording of the bare word is heard in Spain too";
  // The shorter text would also be found in the name of any other word ending in a.
  EXPECT_FALSE(Contains(spanish, "ala_es_es") || Contains(spanish, "a_es_es")) << "said alike in both voices";
  const std::string locales = project.Built("resources/data/Locale.xml");
  // US speaks with the language's first voice, so its entry must close without an accent.
  for (const char* region :
       {R"(regionId="US" langaugeOrder="1" />)", R"(regionId="IE" langaugeOrder="1" accent="GB")",
        R"(regionId="ES" langaugeOrder="1" accent="ES")"}) {
    EXPECT_TRUE(Contains(locales, region)) << region;
  }
}

}  // namespace
}  // namespace tovin::tool
