#pragma once

#include <map>
#include <string>

#include "engine/input/pointer.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "garden/board/paint_brush.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

class Animator;
class Image;

inline constexpr DeviceValue<int> kDusterUsed{"DusterHelp", 0,
                                              "1 once the child has rubbed with the duster; its hint stops."};

// The garden's finger-painting board, on its drawing surface "_texturePainter": the child paints in the
// chosen pencil's colour and rubs paint out with the duster. The picture is kept in the data folder as
// "paintedTexture.png" and comes back on the next visit.
class TexturePainter : public Component, public PressHandler, public DragHandler {
 public:
  int textureWidth = 512;
  int textureHeight = 512;
  int brushSize = 10;  // Radius in texels; the board starts with 5.
  float brushHardness = 0.8f;
  std::string savedTextureFilename = "paintedTexture.png";
  PaintColor currentColor = PaintColor::Red;
  Texture drawTexture;
  Ref<Image> rawImage;
  Bitmap pixels;  // The working copy, written to the texture once an event.
  Vec2 lastPaintPosition;
  bool isDragging = false;
  Rgba paintColor32;
  BrushPattern brushPattern;

  Ref<Object> DusterMoving;  // Follows the finger while it rubs.
  Ref<Object> Duster;        // At rest, in its holder.
  Vec2 DusterDefaultPosition;
  Vec2 DusteroffSetPos{100, 50};
  Ref<Animator> DusterAnimator;  // Enabled only for the hint.
  int DusterHelpCounter = 0;
  bool Dusterhelp = false;
  Ref<Object> ActivePencil;
  PaintColor OldColor = PaintColor::Red;
  Ref<Object> parentRectTransform;  // The board's frame: the duster rubs only inside it.
  Ref<Object> DusterrectTransform;
  bool IsDusterMoving = false;

  static void Describe(Schema& schema);

  // A pencil's button: its name chooses the colour, and it slides out of the tray.
  void CycleToNextColor(Ref<Object> pencil);
  void OnDusterPointerDown(const PointerEvent& event);
  void OnDusterDrag(const PointerEvent& event);
  void OnDusterPointerUp(const PointerEvent& event);
  // Paints the whole board white and keeps it so.
  void ClearTexture();
  void DeleteSavedTexture();
  void UpdatePaintColor(PaintColor value);
  // Any colour, leaving currentColor as it is.
  void UpdateCustomColor(Colour colour);
  PaintColor GetCurrentColorEnum() const { return currentColor; }
  Colour GetCurrentColor() const;
  const Texture& GetTexture() const { return drawTexture; }
  // The five pencils' names; any other paints red.
  static PaintColor SelectedColor(std::string_view name);
  // Takes the pencil out again after the duster, in the colour it had.
  void SetColorAfterClear(Ref<Object> pencil);

  std::string SavedTexturePath() const;

  // The surface's own pointer events.
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool DragsAtOnce() const override { return true; }

 private:
  void OnCreate() override;
  void OnDeactivate() override;
  void OnDestroy() override;
  void OnPause(bool paused) override;

  void InitializeTexture();
  bool LoadSavedTexture();
  void SaveTexture();
  void ApplyPixels();
  void SetBrushSize(int radius);
  Texel TexelAt(Vec2 local) const;
  void PaintAt(Vec2 local);
  // Paints from the last point to this one, if that is another texel, and remembers it.
  void PaintTo(Vec2 local);
  void ChoosePencil(Ref<Object> pencil, PaintColor colour);
  void ResetDusterDefaultPosition();
  void RestDuster();
  Vec2 DusterPlaceFor(Vec2 world) const;

  bool unsaved_ = false;  // Painted since the picture was last kept.
  // The stored picture could not be read, or set aside: the board paints, but leaves the file as it is.
  bool keepStored_ = false;
  PaintColor colourBeforeDuster_ = PaintColor::Red;
};

}  // namespace tovin
