#include "app/navigation/input_lock.h"
#include "engine/input/pointer.h"
#include "engine/scene/schema.h"
#include "tracing/vehicle/strokes/stroke_tracer.h"

namespace tovin {
namespace {

// The vehicle screen's touch surface: passes every finger on to the tracer.
class TouchSurface : public Component, public PressHandler, public DragHandler {
 public:
  static void Describe(Schema& schema) { schema.Field("tracer", &TouchSurface::tracer_); }

 private:
  bool DragsAtOnce() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override { tracer_->OnPointerDownOnOnPoint(event); }
  void OnDrag(const PointerEvent& event) override {
    if (InputLock::canInput()) tracer_->TraceContinue(event);
  }
  // Even while input is locked, or the drag sound would run on.
  void OnEndDrag(const PointerEvent& event) override { tracer_->TraceEnd(event); }

  Ref<StrokeTracer> tracer_;
};
TOVIN_COMPONENT(TouchSurface);
TOVIN_COMPONENT_FORMERLY(TouchSurface, FunTracingDrag);

}  // namespace
}  // namespace tovin
