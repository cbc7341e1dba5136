/*
 * Turns a line of text into a call on the driver and answers with one line of JSON. Script::Run
 * splits off the command's name, Perform looks it up in kCommands, and the function found there
 * takes its arguments from the end of the line backwards. Bad arguments are thrown as Misuse and
 * become a usage text; a DriverError becomes its message. The answer then adds the state of the
 * game, such as its time, screen stack and faults. The monkey and the running verdict last as long
 * as the Script.
 */
#include "playtest/script.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "platform/device.h"
#include "playtest/driver.h"
#include "wiring/options.h"

namespace tovin {
namespace {

using Json = nlohmann::ordered_json;

// What follows the command's name. Names may hold spaces, so numbers are taken from the end.
class Arguments {
 public:
  // Holds a view into the caller's line, not a copy, so the line must outlive this object. The
  // text is kept trimmed, because LastWord would find an empty word after a trailing space.
  explicit Arguments(std::string_view text) : text_(Trim(text)) {}

  // Carries no message: Perform knows the command and adds its usage.
  struct Misuse {};

  size_t Count() const { return SplitList(text_, ' ').size(); }
  // Infinities and NaN are refused even if ParseFloat reads them. TakeDuration relies on this, as
  // NaN would pass its test for negative numbers.
  bool EndsInNumber() const {
    const std::optional<float> number = ParseFloat(LastWord());
    return number && std::isfinite(*number);
  }
  // Both words must be numbers: "120 300" is a point, while "Level 3" stays a name.
  bool IsPoint() const {
    return Count() == 2 && EndsInNumber() && ParseFloat(text_.substr(0, text_.find(' ')));
  }

  std::string TakeWord() {
    const std::string word(LastWord());
    text_ = Trim(text_.substr(0, text_.size() - word.size()));
    return word;
  }
  float TakeNumber() {
    if (!EndsInNumber()) throw Misuse();
    return *ParseFloat(TakeWord());
  }
  float TakeDuration() {
    const float duration = TakeNumber();
    if (duration < 0) throw Misuse();
    return duration;
  }
  // The y comes off first: from "120 300" this takes 300, then 120.
  Vec2 TakePoint() {
    const float y = TakeNumber();
    return {TakeNumber(), y};
  }
  // All that is left, less any quotes around it.
  std::string Rest() const {
    // A lone quote mark is both the start and the end of the text, hence the test of its length.
    const bool quoted = text_.size() > 1 && text_.starts_with('"') && text_.ends_with('"');
    return std::string(quoted ? text_.substr(1, text_.size() - 2) : text_);
  }
  std::string Name() const {
    if (text_.empty()) throw Misuse();
    return Rest();
  }
  void ExpectCount(size_t least, size_t most) const {
    if (Count() < least || Count() > most) throw Misuse();
  }

 private:
  // With no space left, rfind gives npos, and npos + 1 wraps to 0, so the whole text is the last
  // word.
  std::string_view LastWord() const { return text_.substr(text_.rfind(' ') + 1); }

  std::string_view text_;
};

struct Call {
  Driver& driver;
  Monkey& monkey;
  Arguments arguments;
  Json extras = Json::object();
};

// A finger is a number, "mouse", or any other word, which then stands for a finger of its own.
int TakeFinger(Arguments& arguments, size_t otherCount) {
  arguments.ExpectCount(otherCount, otherCount + 1);
  if (arguments.Count() == otherCount) return 0;
  const std::string name = arguments.TakeWord();
  if (name == "mouse") return Driver::kMouse;
  // A number is the id itself. A word gives the same id throughout a run, so a later "move" or
  // "up" reaches the finger that went down under that word; these ids lie from 100 to 1000099,
  // clear of the small numbers.
  return ParseInt(name).value_or(100 + std::hash<std::string>()(name) % 1000000);
}

void Until(Call& call) {
  // A single word is the name even when it is a number: "until 7" waits for a screen called 7,
  // while "until Home 7" gives Home 7 seconds.
  const bool timed = call.arguments.Count() > 1 && call.arguments.EndsInNumber();
  const float seconds = timed ? call.arguments.TakeDuration() : Driver::kPatienceSeconds;
  call.driver.Until(call.arguments.Name(), seconds);
}

void Tap(Call& call) {
  if (call.arguments.IsPoint()) return call.driver.Tap(call.arguments.TakePoint());
  call.driver.Tap(call.arguments.Name());
}

template <void (Driver::*kAction)(Vec2, int)>
void Touch(Call& call) {
  // The finger stands last on the line, so it has to come off before the point.
  const int finger = TakeFinger(call.arguments, 2);
  (call.driver.*kAction)(call.arguments.TakePoint(), finger);
}

void Drag(Call& call) {
  // Taken from the end: "0 0 90 40 1.5" yields 1.5 seconds, then the target 90, 40, then the start
  // 0, 0.
  call.arguments.ExpectCount(5, 5);
  const float seconds = call.arguments.TakeDuration();
  const Vec2 to = call.arguments.TakePoint();
  call.driver.Drag(call.arguments.TakePoint(), to, seconds);
}

void Resize(Call& call) {
  const std::optional<PixelSize> size = ParseSize(call.arguments.Name());
  if (!size) throw Arguments::Misuse();
  call.driver.Resize(size->width, size->height);
}

void Strip(Call& call) {
  const float seconds = call.arguments.TakeDuration();
  const int frames = call.arguments.TakeNumber();
  call.driver.Strip(call.arguments.Name(), frames, seconds);
}

// Passes its result through extras, which Run merges into the answer. Text, flaw, picture and
// animation are left out when empty, so a reader must allow for missing keys.
void Tree(Call& call) {
  Json objects = Json::array();
  for (const Sighting& seen : call.driver.Tree(call.arguments.Rest())) {
    const auto& [corner, size] = seen.rect;
    Json object = {
        {"path", seen.path},
        {"rect", {std::lround(corner.x), std::lround(corner.y), std::lround(size.x), std::lround(size.y)}},
        {"tappable", seen.tappable},
        {"draggable", seen.draggable}};
    if (!seen.text.empty()) object["text"] = seen.text;
    if (!seen.flaw.empty()) object["flaw"] = seen.flaw;
    if (!seen.picture.empty()) object["picture"] = seen.picture;
    if (!seen.animation.empty()) object["animation"] = seen.animation;
    objects.push_back(std::move(object));
  }
  call.extras["objects"] = std::move(objects);
}

float OnlyDuration(Call& call) {
  call.arguments.ExpectCount(1, 1);
  return call.arguments.TakeDuration();
}

struct Command {
  const char* usage;
  void (*run)(Call&);
};

const std::map<std::string_view, Command> kCommands = {
    {"wait", {"SECONDS", [](Call& call) { call.driver.Wait(OnlyDuration(call)); }}},
    {"until", {"SCREEN [SECONDS]", Until}},
    {"tap", {"NAME, or X Y", Tap}},
    {"down", {"X Y [FINGER]", Touch<&Driver::Down>}},
    {"move", {"X Y [FINGER]", Touch<&Driver::Move>}},
    {"up", {"[FINGER]", [](Call& call) { call.driver.Up(TakeFinger(call.arguments, 0)); }}},
    {"drag", {"X1 Y1 X2 Y2 SECONDS", Drag}},
    {"key", {"NAME", [](Call& call) { call.driver.PressKey(call.arguments.Name()); }}},
    {"type", {"TEXT", [](Call& call) { call.driver.Type(call.arguments.Name()); }}},
    {"answer", {"", [](Call& call) { call.driver.AnswerGate(); }}},
    {"resize", {"WxH", Resize}},
    {"pause", {"", [](Call& call) { call.driver.Pause(); }}},
    {"resume", {"", [](Call& call) { call.driver.Resume(); }}},
    {"shot", {"FILE.png", [](Call& call) { call.driver.Shot(call.arguments.Name()); }}},
    {"strip", {"FILE.png FRAMES SECONDS", Strip}},
    {"tree", {"[NAME]", Tree}},
    {"open", {"FOLDER/TEMPLATE", [](Call& call) { call.driver.Open(call.arguments.Name()); }}},
    {"monkey", {"MINUTES", [](Call& call) { call.monkey.Play(OnlyDuration(call)); }}},
};

// Returns what went wrong, or nothing.
std::string Perform(const std::string& name, Call& call) {
  const auto command = kCommands.find(name);
  if (command == kCommands.end()) return "unknown command \"" + name + '"';
  try {
    command->second.run(call);
  } catch (const Arguments::Misuse&) {
    return "usage: " + name + ' ' + command->second.usage;
  } catch (const DriverError& error) {
    return error.what();
  }
  return "";
}

// The space belongs to it: a line that is just "try" does not match and is answered as an unknown
// command.
constexpr std::string_view kTry = "try ";

}  // namespace

// The seed is read here, so the options must be set before a Script is made. One monkey serves all
// the "monkey" commands, so a second one goes on with the same random sequence and list of visited
// screens.
Script::Script(Driver& driver) : driver_(driver), monkey_(driver, driver.options.seed) {}

std::string Script::Run(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.starts_with('#')) return "";
  // "try" lets a script go on past a step that may fail, such as a tap on a balloon that has just popped.
  const bool tried = line.starts_with(kTry);
  if (tried) line = Trim(line.substr(kTry.size()));
  const std::string name(line.substr(0, line.find(' ')));
  Call call{driver_, monkey_, Arguments(line.substr(name.size()))};
  const std::string error = Perform(name, call);
  // Once false, this stays false. "try" forgives the error but not a fault, and faults are looked
  // at here, before TakeFaults runs below.
  passed_ = passed_ && (error.empty() || tried) && !driver_.HasFaults();

  // "ok" has to be the first key: the Json type keeps the order of insertion, and film.cpp tests
  // how the answer's text begins.
  Json answer = {{"ok", error.empty()}};
  if (!error.empty()) answer["error"] = error;
  answer["time"] = std::round(driver_.Time() * 1000) / 1000;
  answer["stack"] = driver_.Stack();
  answer["heard"] = driver_.TakeHeard();
  answer["faults"] = driver_.TakeFaults();
  if (const std::vector<std::string> outward = TakeOutward(); !outward.empty()) answer["outward"] = outward;
  answer.update(call.extras);
  if (name == "monkey") answer["visited"] = monkey_.Visited();
  // An indent of -1 keeps the answer on one line. Invalid UTF-8 is replaced, where the default
  // handler would throw.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::vector<std::string> Script::TakeOutward() {
  const std::vector<std::string>& requests = Device::Current().outwardRequests;
  const size_t seen = std::min(outwardSeen_, requests.size());  // A restart begins a new list.
  outwardSeen_ = requests.size();
  return {requests.begin() + static_cast<std::ptrdiff_t>(seen), requests.end()};
}

}  // namespace tovin
