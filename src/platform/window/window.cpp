#include "platform/window/window.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>

#include "engine/animation/slow_motion.h"
#include "engine/audio/audio.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/stir.h"
#include "engine/frame_loop.h"
#include "engine/input/input.h"
#include "engine/render/backend/software_threads.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/text_field.h"
#include "platform/descriptor.h"
#include "platform/device.h"
#include "platform/pausing.h"
#include "platform/window/cursor.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/input_events.h"
#include "platform/window/rest_pace.h"
#include "platform/window/still_watch.h"
#include "platform/window/sub_buffer_copy.h"

namespace tovin {
namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;
constexpr int kPausedNapMilliseconds = 50;
constexpr Uint16 kRumbleStrength = 0x6000;

double Now() { return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency(); }

[[noreturn]] void Refuse(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// Display and sound drivers complain on the terminal about every device they try in vain.
class QuietTerminal {
 public:
  QuietTerminal() { dup2(Descriptor("/dev/null", O_WRONLY).Number(), STDERR_FILENO); }
  ~QuietTerminal() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_ = dup(STDERR_FILENO);
};

void StartVideo() {
  ChooseSoftwareThreads();
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Refuse("There is no display to open a window on");
  // Left to itself, SDL falls back on a driver that shows nothing. An empty choice is no choice.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && (!chosen || !*chosen)) {
    throw std::runtime_error("There is no display to open a window on: check DISPLAY or WAYLAND_DISPLAY");
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
}

void Rumble(int milliseconds) {
  if (!SDL_WasInit(SDL_INIT_JOYSTICK)) return;
  SDL_Joystick* controller = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(0));
  const Uint16 strength = milliseconds > 0 ? kRumbleStrength : 0;
  if (controller) SDL_JoystickRumble(controller, strength, strength, milliseconds);
}

}  // namespace

class Window::Desktop {
 public:
  explicit Desktop(const Options& options) {
    std::optional<QuietTerminal> quiet;
    if (!options.verbose) quiet.emplace();
    StartVideo();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Rect area{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
    // A kiosk may have no window manager to stretch the window.
    if (options.fullscreen) SDL_GetDisplayBounds(0, &area);
    window_ = SDL_CreateWindow("Tovin's Letters", area.x, area.y, area.w, area.h, flags);
    if (!window_) Refuse("Cannot open a window");
    if (!SDL_GL_CreateContext(window_)) Refuse("Cannot draw with OpenGL ES 3");
    SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
    SDL_GL_SetSwapInterval(1);
    subBuffer_.emplace(window_);
    KeepFrameInWindow(subBuffer_->Offered());
    sound_.emplace();
    FollowSize();
    Device::Current().simulated = false;
    Device::Current().rumble = Rumble;
  }

  // The context stays: the engine's caches hold its textures until the process ends.
  ~Desktop() { SDL_HideWindow(window_); }

  void Run() {
    StepAndDraw();
    Log("The first frame is on screen");
    // Looking for controllers can be slow, so it waits until there is something to see.
    SDL_InitSubSystem(SDL_INIT_JOYSTICK);
    SetWindowIcon(window_, Sprite::Find("app/icon"));
    pacer_.Restart(Now());
    lastInputAt_ = Now();
    still_.Wake(Now());
    while (!Device::Current().QuitRequested()) {
      for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
      if (paused_) {
        Rest();
      } else {
        Play();
      }
    }
  }

 private:
  void Play() {
    const int stride = StepsPerFrame();
    pacer_.SetStride(stride);
    HoldSlowMotions(stride > 1);
    const int due = pacer_.TakeSteps(Now());
    if (due == 0) return Nap();
    const int steps = pacer_.Scaled(due, Device::Current().timeScale);
    if (steps == 0) return;
    FollowSize();
    for (int step = 1; step < steps; ++step) StepFrame();
    StepAndDraw();
    FollowKeepAwake();
  }

  int StepsPerFrame() {
    // A caret blinks by itself.
    if (TextField::AnyEditing()) still_.Wake(Now());
    if (!Input::Touches().empty() || Device::Current().keepAwake) {
      still_.Wake(Now());
      return 1;
    }
    return StepsPerFrameAlone(Now() - lastInputAt_);
  }

  // No longer than a step, so that input is taken up as soon as at full rate.
  void Nap() const {
    const double seconds = std::min(pacer_.SecondsToNextStep(Now()), FramePacer::kStepSeconds);
    SDL_Delay(static_cast<Uint32>(std::max(0.0, seconds) * 1000));
  }

  void FollowKeepAwake() {
    const bool keepAwake = Device::Current().keepAwake;
    if (keepAwake == SDL_IsScreenSaverEnabled())
      keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }

  // A frame in which nothing changed is not swapped: the window keeps showing it, and the pacer sleeps
  // until the next step. On a still screen the frame is not even drawn, unless something stirred.
  void StepAndDraw() {
    bool drawn = false;
    StepFrame([&] {
      if (wholeFramesDue_ == 0 && still_.LeaveOut(Stirs(), Now())) return;
      DrawScene();
      drawn = true;
    });
    if (drawn) {
      still_.Drawn(LastRenderStats().redrawn > 0, Stirs(), Now());
      if (LastRenderStats().redrawn > 0 || wholeFramesDue_ > 0) Show();
    }
    FollowEditing();
  }

  void Rest() {
    if (wholeFramesDue_ > 0) {
      FollowSize();
      Guarded("drawing", DrawScene);
      Show();
    }
    SDL_Delay(kPausedNapMilliseconds);
  }

  // Where parts of the back buffer can be sent, the frame is drawn in it and only what changed is sent; a
  // swap then leaves the back buffer to be drawn whole again. Otherwise the window's buffers are not kept
  // from one swap to the next, and the whole kept frame goes to each.
  void Show() {
    const bool whole = std::exchange(wholeFramesDue_, std::max(0, wholeFramesDue_ - 1)) > 0;
    if (subBuffer_->Offered() && !whole) return subBuffer_->Show(LastDamage());
    if (LastRenderStats().redrawn == 0) ShowLastFrame();
    SDL_GL_SwapWindow(window_);
    if (subBuffer_->Offered()) ForgetLastFrame();
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: return Device::Current().RequestQuit();
      case SDL_JOYDEVICEADDED: SDL_JoystickOpen(event.jdevice.which); return;
      case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
      // Not every desktop gives a window the focus when it is touched.
      case SDL_MOUSEBUTTONDOWN:
      case SDL_FINGERDOWN: SetPaused(false); break;
    }
    if (!paused_ && QueueInput(event, points_, MainCamera().DisplaySize())) {
      lastInputAt_ = Now();
      still_.Wake(lastInputAt_);
    }
  }

  void HandleWindowEvent(int event) {
    switch (event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_HIDDEN:
      case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
      case SDL_WINDOWEVENT_FOCUS_GAINED:
      case SDL_WINDOWEVENT_RESTORED: return SetPaused(false);
      case SDL_WINDOWEVENT_EXPOSED: wholeFramesDue_ = std::max(wholeFramesDue_, 1); break;
      // The driver may learn the new size only at the swap after, so that one can be at the old size.
      case SDL_WINDOWEVENT_SIZE_CHANGED: wholeFramesDue_ = 2;
    }
  }

  void SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    SetGamePaused(paused);
    pacer_.Restart(Now());
    still_.Wake(Now());
  }

  void FollowSize() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    points_ = Vec2(width, height);
    SDL_GL_GetDrawableSize(window_, &width, &height);
    if (Vec2(width, height) != MainCamera().DisplaySize()) MainCamera().SetDisplaySize(Vec2(width, height));
  }

  // Text input brings up the on-screen keyboard or the input method, so it is on only in a text field.
  void FollowEditing() {
    const bool editing = TextField::AnyEditing();
    if (editing != static_cast<bool>(SDL_IsTextInputActive()))
      (editing ? SDL_StartTextInput : SDL_StopTextInput)();
  }

  SDL_Window* window_ = nullptr;
  std::optional<SoundDevice> sound_;
  std::optional<SubBufferCopy> subBuffer_;
  FramePacer pacer_;
  StillWatch still_;
  Vec2 points_;
  double lastInputAt_ = 0;
  bool paused_ = false;
  // Frames to send whole, the window's own picture being lost or of another size.
  int wholeFramesDue_ = 0;
};

Window::Window(const Options& options) : desktop_(std::make_unique<Desktop>(options)) {}
Window::~Window() = default;
void Window::Run() { desktop_->Run(); }

}  // namespace tovin
