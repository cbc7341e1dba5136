#pragma once

#include <string>
#include <string_view>

#include "app/settings/session.h"
#include "engine/scene/component.h"

namespace tovin {

// What the button bar asks of a tracing screen's component, which is on the screen's root.
class TracingScreen {
 public:
  static constexpr const char* kClassic = "GamePlay";
  static constexpr const char* kVehicle = "FunTracingMode";

  virtual void OnBtnNext() = 0;
  virtual void OnBtnRetry() = 0;
  virtual void OnBtnPrev() = 0;
  virtual void OnBtnClose() = 0;

 protected:
  ~TracingScreen() = default;
};

// The buttons above the classic and the vehicle tracing screen. It makes their close handle, and passes every
// press on to the screen it serves.
class TracingButtonBar : public Component {
 public:
  static constexpr const char* kCloseKey = "gameplay";

  static inline Ref<TracingButtonBar> Instance;
  Ref<Object> closeBtn;  // Hidden until the screen shows it.

  static void Describe(Schema& schema);

  // The design of the screen beneath it, which its opener gives (OpenTracing).
  void Serve(TracingDesignType design) { design_ = design; }

  void OnBtnNext();
  void OnBtnRetry();
  void OnBtnPrev();
  void OnBtnClose();

  void ShowCloseHandle(bool show);
  void ShowPrev(bool show);
  // After 2.8 s Next and Retry rise, and from then on they pulse. Does nothing if that is already under way.
  void RevealButtons();
  // Puts them away again.
  void HideButtons();

  // Removes the bar and its handle, and lowers the curtain; the letter chooser then takes the screen's place.
  void LeaveForChooser();

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnPress(Ref<Object> button);
  Routine EnableButtons();
  std::string_view ScreenName() const;
  void Send(void (TracingScreen::*press)()) const;

  TracingDesignType design_ = TracingDesignType::Normal;
  Ref<Object> panelNext_, panelRetry_, btnNext_, btnRetry_, btnPrev_;
};

}  // namespace tovin
