/*
 * Turns an element tree into a Controller in one pass, and stops at the first mistake with a Fault
 * that opens with a place. A keyed attribute is matched to a channel and parsed once into one
 * track per property, and the state then gets a copy for each path. Slots, sprites, triggers and
 * parameters are gathered into shared lists without duplicates. Tracks refer to slots and sprites
 * by index, so those lists may only grow at their end. Destinations are checked last, since a
 * transition may name a state that comes further down.
 */
#include <algorithm>

#include "engine/animation/animator/controller.h"
#include "engine/core/colour.h"
#include "engine/core/fault.h"
#include "engine/core/strings.h"

namespace tovin::animator {
namespace {

using enum Property;
using Mode = Track::Mode;

// An attribute of <keys>, which drives `count` properties from `first` on.
struct Channel {
  std::string_view name;
  Property first;
  size_t count = 1;
  Mode mode = Mode::Set;
};

// A property is found as `first` plus an offset, so the members of a group must stay adjacent in
// Property: "colour" starts at Red with a count of 3 and so drives Red, Green and Blue.
constexpr Channel kChannels[] = {
    {"position", X, 2},
    {"x", X},
    {"y", Y},
    {"moveBy", X, 2, Mode::Add},
    {"scale", ScaleX, 2},
    {"scaleBy", ScaleX, 2, Mode::Multiply},
    {"rotation", Rotation},
    {"rotateBy", Rotation, 1, Mode::Add},
    {"tilt", TiltX, 2},
    {"tiltBy", TiltX, 2, Mode::Add},
    {"size", Width, 2},
    {"colour", Red, 3},
    {"alpha", Alpha},
    {"alphaBy", Alpha, 1, Mode::Multiply},
    {"fill", Fill},
    {"active", Active},
    {"sprite", Picture},
};

// New items go to the end, so an index given earlier stays valid. Some callers ignore the index
// and want just the item listed once.
template <class T>
size_t IndexOf(std::vector<T>& items, const T& item) {
  const size_t index = std::ranges::find(items, item) - items.begin();
  if (index == items.size()) items.push_back(item);
  return index;
}

class Reader {
 public:
  explicit Reader(const Library& library) : library_(library) {}

  Controller Read(const TemplateElement& root) {
    Enter(root, {});
    controller_.place = root.place;
    for (const TemplateElement& child : root.children) {
      if (child.tag == "state") {
        controller_.states.push_back(ReadState(child));
      } else if (child.tag == "unused") {
        Enter(child, {"triggers", "parameters"});
        // These names join the lists without needing a transition that uses them.
        for (const std::string& name : SplitList(child.Value("triggers")))
          IndexOf(controller_.triggers, name);
        for (const std::string& name : SplitList(child.Value("parameters")))
          IndexOf(controller_.parameters, name);
      } else {
        // Every other tag lands here, and ReadTransition refuses it unless it is <go>.
        controller_.fromAnyState.push_back(ReadTransition(child));
        // With neither, ReadTransition has made it one that waits for the end.
        if (!child.Find("on") && !child.Find("when")) Fail("a <go> outside a state needs 'on' or 'when'");
      }
    }
    if (controller_.states.empty()) Fail("there is no <state>");
    CheckDestinations(controller_.fromAnyState);
    for (const State& state : controller_.states) CheckDestinations(state.transitions);
    // A member is not moved by a plain return. This empties controller_, so a Reader serves for
    // one Read.
    return std::move(controller_);
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const { throw Fault(node_->place + ": " + what); }

  // Makes the node current before checking it, so that Fail names the right place. A misspelt
  // attribute is reported rather than ignored.
  void Enter(const TemplateElement& node, std::initializer_list<std::string_view> attributes) {
    node_ = &node;
    for (const TemplateAttribute& attribute : node.attributes) {
      if (std::ranges::count(attributes, attribute.name) == 0)
        Fail("unknown attribute '" + attribute.name + "'");
    }
  }

  // The default stands in for an absent attribute, not for an empty one: loop="" goes on to Truth
  // and fails there.
  std::string Optional(const char* attribute, const char* otherwise) const {
    return node_->Find(attribute) ? node_->Value(attribute) : otherwise;
  }

  // An attribute that is present but empty counts as missing.
  std::string Required(const std::string& attribute) const {
    const std::string text = node_->Value(attribute);
    if (text.empty()) Fail("'" + attribute + "' is missing");
    return text;
  }

  template <class T>
  T Parsed(std::optional<T> value, const std::string& text, const char* what) const {
    if (!value) Fail("'" + text + "' is not " + what);
    return *value;
  }
  float Number(const std::string& text) const { return Parsed(ParseFloat(text), text, "a number"); }
  Ease EaseNamed(const std::string& text) const { return Parsed(ParseEase(text), text, "an ease"); }
  bool Truth(const std::string& text) const {
    if (text != "true" && text != "false") Fail("'" + text + "' is neither true nor false");
    return text == "true";
  }
  bool Flag(const char* attribute) const { return Truth(Optional(attribute, "false")); }

  State ReadState(const TemplateElement& node) {
    // The state's own attributes must all be read before its children, because each child moves
    // node_ on and nothing sets it back.
    Enter(node, {"name", "length", "blend", "loop", "stagger", "keep"});
    State state{.name = Required("name"),
                .loops = Flag("loop"),
                .staggers = Flag("stagger"),
                .keepsPose = Flag("keep")};
    // The new state is not in the list yet, so a match is an earlier one. FindState returns the
    // first match, which would leave a second of that name out of reach.
    if (controller_.FindState(state.name)) Fail("there are two states named '" + state.name + "'");
    if (node.Find("length")) state.length = Number(Required("length"));
    if (node.Find("blend")) state.blendSeconds = Number(Required("blend"));
    for (const TemplateElement& child : node.children) {
      if (child.tag == "keys") {
        ReadKeys(child, state);
      } else if (child.tag == "event") {
        Enter(child, {"at", "call", "text"});
        state.events.push_back({Number(Required("at")), Required("call"), child.Value("text")});
        // A state lasts at least until its last event or key: length="1" with an event at 1.5
        // gives 1.5.
        state.length = std::max(state.length, state.events.back().time);
      } else {
        state.transitions.push_back(ReadTransition(child));
      }
    }
    // Stable, so events at the same time keep their order in the file.
    std::ranges::stable_sort(state.events, {}, &KeyEvent::time);
    return state;
  }

  void ReadKeys(const TemplateElement& node, State& state) {
    // Enter is not used here, as the attributes are channel names and are checked against
    // kChannels below.
    node_ = &node;
    const Ease ease = EaseNamed(Optional("ease", "in-out-sine"));
    for (const TemplateAttribute& attribute : node.attributes) {
      const std::string& name = attribute.name;
      if (name == "path" || name == "ease") continue;
      const Channel* channel = std::ranges::find(kChannels, name, &Channel::name);
      if (channel == std::end(kChannels)) Fail("'" + name + "' cannot be keyed");
      std::vector<Track> tracks = ReadTracks(*channel, Required(name), ease);
      // The tracks of a channel share their key times, so the first speaks for all. ReadTracks
      // refuses an empty one, so there is a last key.
      state.length = std::max(state.length, tracks[0].keys.back().time);
      for (const std::string& path : SplitList(Optional("path", "."))) {
        for (size_t i = 0; i < tracks.size(); ++i) {
          tracks[i].slot = SlotFor(path, static_cast<Property>(static_cast<size_t>(channel->first) + i));
          // Judged per property: moveBy="0:0,0 1:0,5" keeps its Y track and drops X. The slot
          // stays listed and the state keeps its length even when the track is dropped.
          if (!ChangesNothing(tracks[i])) state.tracks.push_back(tracks[i]);
        }
      }
    }
  }

  // Such as the x of a bob, which is then left free for others to move.
  static bool ChangesNothing(const Track& track) {
    // Adding 0 or multiplying by 1 gives back the rest value. A Set track counts even at 0, since
    // it replaces that value.
    const float neutral = track.mode == Mode::Multiply ? 1 : 0;
    return track.mode != Mode::Set &&
           std::ranges::all_of(track.keys, [&](auto key) { return key.value == neutral; });
  }

  // Reads one text into parallel tracks with the same times and eases. For "scale", "0:1
  // 0.2:1.5:out-back" gives both ScaleX and ScaleY the value 1 at 0 and 1.5 at 0.2, the latter
  // reached by out-back.
  std::vector<Track> ReadTracks(const Channel& channel, const std::string& text, Ease ease) {
    std::vector<Track> tracks(channel.count, Track{.mode = channel.mode});
    for (const std::string& key : SplitList(text, ' ')) {
      std::vector<std::string> fields = Split(key, ':');
      // A lone value is a key at time 0: "0.5" is read as "0:0.5".
      if (fields.size() == 1) fields.insert(fields.begin(), "0");
      if (fields.size() > 3) Fail("'" + key + "' is not time:value or time:value:ease");
      const float time = Number(fields[0]);
      // Track::At searches by time and relies on this order. Two keys at the same time are refused
      // too.
      if (!tracks[0].keys.empty() && time <= tracks[0].keys.back().time)
        Fail("'" + key + "' is out of order");
      // A stepped property holds whatever ease is written. Halfway between pictures 2 and 6 would
      // otherwise lie picture 4, which has nothing to do with either.
      const Ease arrival = IsStepped(channel.first) ? Ease::Hold
                           : fields.size() == 3     ? EaseNamed(fields[2])
                                                    : ease;
      const std::vector<float> values = ReadValues(channel, fields[1]);
      for (size_t i = 0; i < tracks.size(); ++i) tracks[i].keys.push_back({time, values[i], arrival});
    }
    if (tracks[0].keys.empty()) Fail("'" + std::string(channel.name) + "' has no keys");
    return tracks;
  }

  // Has to return exactly channel.count numbers, as ReadTracks indexes them by track without a
  // check.
  std::vector<float> ReadValues(const Channel& channel, const std::string& text) {
    if (channel.first == Active) return {Truth(text) ? 1.f : 0.f};
    if (channel.first == Picture) {
      const Sprite sprite = Sprite::Find(library_, text);
      if (!sprite) Fail("there is no picture '" + text + "'");
      return {static_cast<float>(IndexOf(controller_.sprites, sprite))};
    }
    if (channel.first == Red) {
      const Colour colour = Parsed(Colour::Parse(text), text, "a colour");
      // The colour's alpha is left out; it has channels of its own.
      return {colour.r, colour.g, colour.b};
    }
    std::vector<float> values;
    for (const std::string& number : Split(text, ',')) values.push_back(Number(number));
    // One number serves both axes, for "scale" and "scaleBy" alike; "size" still needs two.
    if (channel.first == ScaleX && values.size() == 1) values.push_back(values[0]);
    if (values.size() != channel.count)
      Fail("'" + text + "' does not suit '" + std::string(channel.name) + "'");
    return values;
  }

  // States that key the same property of the same path share a slot, and so share one rest value
  // in Pose. The place kept is that of the first <keys> to ask.
  size_t SlotFor(const std::string& path, Property property) {
    std::vector<Slot>& slots = controller_.slots;
    const auto same = [&](const Slot& slot) { return slot.path == path && slot.property == property; };
    const size_t index = std::ranges::find_if(slots, same) - slots.begin();
    if (index == slots.size()) slots.push_back({path, property, node_->place});
    return index;
  }

  Transition ReadTransition(const TemplateElement& node) {
    node_ = &node;
    if (node.tag != "go") Fail("<" + node.tag + "> does not belong here");
    Enter(node, {"to", "on", "when", "atEnd"});
    Transition transition{.to = Required("to"), .trigger = node.Value("on"), .place = node.place};
    if (!transition.trigger.empty()) IndexOf(controller_.triggers, transition.trigger);
    for (const std::string& text : SplitList(node.Value("when"))) {
      transition.conditions.push_back(ReadCondition(text));
      IndexOf(controller_.parameters, transition.conditions.back().parameter);
    }
    // With neither trigger nor condition it waits for the end, even if atEnd is "false".
    transition.waitsForEnd = Flag("atEnd") || (transition.trigger.empty() && transition.conditions.empty());
    return transition;
  }

  // Takes four forms: "armed" means not 0, "!armed" means 0, and "lives=3" and "lives!=3" compare.
  // The search starts at 1 so that a leading '!' is not taken for the comparison. In "lives!=3" it
  // stops at 5, on the '!', so `equal` is false and "3" is left as the number.
  Condition ReadCondition(const std::string& text) const {
    const size_t sign = text.find_first_of("!=", 1);
    if (sign == text.npos)
      return text[0] == '!' ? Condition{text.substr(1), true, 0} : Condition{text, false, 0};
    const bool equal = text[sign] == '=';
    const std::string number = Replace(text.substr(sign), equal ? "=" : "!=", "");
    return {std::string(Trim(text.substr(0, sign))), equal,
            Parsed(ParseInt(number), number, "a whole number")};
  }

  // Uses each transition's own place, because node_ still points at the last element read.
  void CheckDestinations(const std::vector<Transition>& transitions) {
    for (const Transition& transition : transitions) {
      if (!controller_.FindState(transition.to))
        throw Fault(transition.place + ": there is no state '" + transition.to + "'");
    }
  }

  const Library& library_;
  Controller controller_;
  const TemplateElement* node_ = nullptr;
};

}  // namespace

Controller ReadController(const TemplateElement& root, const Library& library) {
  return Reader(library).Read(root);
}

}  // namespace tovin::animator
