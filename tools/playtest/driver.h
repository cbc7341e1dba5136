// Plays the real game on a virtual clock, with no display and no sound device, drawing only when asked.
//
// Positions are window pixels from the top left. A NAME is an object's name or the end of its path
// ("btnYes", "QuitPopup/btnYes"), with or without "(Clone)". Input goes through the real hit test. Whatever
// cannot be done throws DriverError, saying why.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "platform/session.h"

namespace tovin {

class Object;
struct GameProbe;

struct DriverError : std::runtime_error {
  using runtime_error::runtime_error;
};

struct DriverOptions : SessionOptions {
  int width = 1136;
  int height = 640;
  std::uint32_t seed = 1;
  // Seconds since 1970 at the start: noon on 2 June 2025. Quitting moves it on by the time played.
  double wallTime = 1748865600;
  bool intro = false;      // Begin with the start-up scene, as the real program does, not with the main one.
  bool returning = false;  // The first launches, with their language offer and onboarding, are over.
  // Pictures asked for ahead are made as a player's frames make them, in what time each frame leaves, so
  // that frame times can be measured. Otherwise every drawing makes all of them, so that what is drawn
  // does not depend on the machine's speed or load.
  bool makeAheadInSpareTime = false;
  // Runs once preferences, settings and folders can be used, before anything of the game exists.
  std::function<void()> beforeStart;
  // If set, runs in place of loading the start-up scene. The rooms are wired either way.
  std::function<void()> firstScene;
};

// One visible object, as a player would see it.
struct Sighting {
  std::string path;
  Rect rect;  // `min` is the top left corner.
  bool tappable = false;
  // A finger that moves from it carries something from the first movement: a thing that is held, a pen.
  bool draggable = false;
  std::string text;
  std::string picture;
  std::string animation;
  std::string flaw;  // What makes its text hard to read, if anything.
};

class Driver {
 public:
  static constexpr float kPatienceSeconds = 30;
  static constexpr int kMouse = -1;  // As a finger: the mouse with its left button.

  DriverOptions options;  // Read by Start. With no data folder, a temporary one lasts as long as the driver.

  Driver();
  ~Driver();

  // Starts a fresh game and runs its first frame. A game that is running is quit first; its data stays.
  void Start();
  void Stop();
  bool Running() const;
  const std::string& DataFolder();

  void Step(int frames = 1);
  void Wait(float seconds);
  // Until that screen is on top and input is allowed.
  void Until(std::string_view screen, float seconds = kPatienceSeconds);
  void Until(const std::function<bool()>& done, float seconds = kPatienceSeconds);
  void UntilInputAllowed(float seconds = kPatienceSeconds);
  void UntilTappable(std::string_view name, float seconds = kPatienceSeconds);  // And input is allowed.
  void UntilHeard(std::string_view clip, float seconds = kPatienceSeconds);
  // Called after every frame from now on, in place of the previous one.
  void OnEachFrame(std::function<void()> observer);

  // Fails if the object is hidden or covered.
  void Tap(std::string_view name);
  void Tap(Object& object);
  void Tap(Vec2 point);
  // Each of these three takes one frame.
  void Down(Vec2 point, int finger = 0);
  void Move(Vec2 point, int finger = 0);
  void Up(int finger = 0);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.5f);
  // Presses at the first point, moves through the rest at an even speed, and lifts.
  void DragAlong(const std::vector<Vec2>& path, float seconds);
  // Presses and releases "Escape", "Return", "Tab", "Left", "A"...
  void PressKey(std::string_view name);
  void Type(std::string_view text);
  // Waits for either grown-up gate, reads its question as a parent would, and taps the answer.
  void AnswerGate();
  // The digits that answer the gate that is showing.
  std::string GateAnswer() const;
  void Resize(int width, int height);
  void Pause();
  void Resume();
  // Opens "Folder/Template" as a screen.
  void Open(const std::string& name);

  // Prefers a visible object, then the last in the tree. Fails if there is none at all.
  Object& Get(std::string_view name) const;
  bool IsVisible(std::string_view name) const;
  bool IsTappable(std::string_view name) const;
  std::string TextOf(std::string_view name) const;  // Of the object, else of the first text inside it.
  Rect RectOf(const Object& object) const;
  Vec2 CentreOf(std::string_view name) const { return RectOf(Get(name)).Centre(); }
  Vec2 PixelOf(Vec2 world) const;
  Vec2 WindowSize() const;
  // The path of what a finger would land on; empty for nothing.
  std::string PathAt(Vec2 point) const;
  // The path of the control that has the keyboard; empty for none.
  std::string SelectedPath() const;
  // The visible objects, all or those within `name`.
  std::vector<Sighting> Tree(std::string_view name = "") const;

  double Time() const;  // Seconds since Start.
  std::vector<std::string> Stack() const;
  std::string Top() const;
  bool InputAllowed() const;
  GameProbe& Probe();

  // Clips started, and faults, since each was last taken.
  bool Heard(std::string_view clip) const;
  std::vector<std::string> TakeHeard();
  bool HasFaults() const;
  std::vector<std::string> TakeFaults();

  // Draws the present frame and waits for the picture to be finished.
  void Draw();
  void Shot(const std::string& pngFile);
  // Pictures spread over the next `seconds`, side by side.
  void Strip(const std::string& pngFile, int frames, float seconds);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// True if `path` is `ending`, or ends in a slash and `ending`.
bool PathEndsWith(std::string_view path, std::string_view ending);

}  // namespace tovin
