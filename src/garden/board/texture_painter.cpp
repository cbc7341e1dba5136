/*
 * Turns presses and drags into dabs and lines in an in-memory bitmap, then copies that bitmap
 * whole to the texture on screen. Pencil and duster share this path: the duster is white paint on
 * a wider brush, and IsDusterMoving tells which of the two is in hand. Every copy marks the
 * picture unsaved; it goes to disk when the board is cleared, deactivated, destroyed or paused.
 * OnCreate has to run before any painting, because it sets up the colour, the bitmap and the brush
 * pattern the strokes rely on.
 */
#include "garden/board/texture_painter.h"

#include <algorithm>
#include <exception>

#include "app/navigation/input_lock.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace tovin {

TOVIN_COMPONENT(TexturePainter);

namespace {

constexpr const char* kSurfaceName = "_texturePainter";
constexpr const char* kDusterHint = "DusterHighlight";
constexpr int kPencilBrush = 5;
constexpr int kDusterBrush = 25;
constexpr int kStrokesPerHint = 2;
constexpr float kPencilLock = 0.5f;
constexpr float kPencilSlide = 0.15f;
constexpr float kPencilIn = 100;
constexpr float kPencilOut = 130;
constexpr Rgba kWhite{255, 255, 255, 255};

// The hit may be null, when the pointer is over nothing, so it is tested before its name is read.
bool IsOverSurface(const PointerEvent& event) { return event.hit && event.hit->name == kSurfaceName; }

}  // namespace

void TexturePainter::Describe(Schema& schema) {
  // The fields and handlers are named as the published pack's templates name them, misspelt or not.
  schema.Field("textureWidth", &TexturePainter::textureWidth)
      .Field("textureHeight", &TexturePainter::textureHeight)
      .Field("brushHardness", &TexturePainter::brushHardness)
      .Field("savedTextureFilename", &TexturePainter::savedTextureFilename)
      .Field("currentColor", &TexturePainter::currentColor)
      .Field("rawImage", &TexturePainter::rawImage)
      .Field("DusterMoving", &TexturePainter::DusterMoving)
      .Field("Duster", &TexturePainter::Duster)
      .Field("DusteroffSetPos", &TexturePainter::DusteroffSetPos)
      .Field("DusterAnimtor", &TexturePainter::DusterAnimator)
      .Field("ActivePencil", &TexturePainter::ActivePencil)
      .Field("OldColor", &TexturePainter::OldColor)
      .Field("parentRectTransform", &TexturePainter::parentRectTransform)
      .Field("DusterrectTransform", &TexturePainter::DusterrectTransform)
      .Handler("CycleToNextColor", &TexturePainter::CycleToNextColor)
      .Handler("OnDusterPointerDown", &TexturePainter::OnDusterPointerDown)
      .Handler("OnDusterDrag", &TexturePainter::OnDusterDrag)
      .Handler("OnDusterPointerUp", &TexturePainter::OnDusterPointerUp)
      .Handler("ClearTexture", &TexturePainter::ClearTexture)
      .Handler("DeleteSavedTexture", &TexturePainter::DeleteSavedTexture)
      .Handler("SetColorAfterClear", &TexturePainter::SetColorAfterClear);
}

std::string TexturePainter::SavedTexturePath() const { return DataPath(savedTextureFilename); }

// Life.

void TexturePainter::OnCreate() {
  // Taken before anything moves the duster; every release puts it back here.
  if (DusterMoving) DusterDefaultPosition = DusterMoving->anchoredPosition;
  if (!rawImage) rawImage = Self().Get<Image>();
  UpdatePaintColor(currentColor);
  OldColor = currentColor;
  InitializeTexture();
  // The pattern starts without offsets, so this call builds it even if brushSize already equals
  // the radius.
  SetBrushSize(kPencilBrush);
}

void TexturePainter::OnDeactivate() { SaveTexture(); }

// Usually a second save after OnDeactivate, and then it does nothing, as unsaved_ is already
// false; if the earlier write failed, this tries again.
void TexturePainter::OnDestroy() {
  SaveTexture();
  if (rawImage) rawImage->sprite = {};
  drawTexture = {};
}

// A game sent to the background may never come back, so the picture is kept then too.
void TexturePainter::OnPause(bool paused) {
  if (paused) SaveTexture();
}

// The stored picture.

void TexturePainter::InitializeTexture() {
  if (!LoadSavedTexture()) pixels = Bitmap(textureWidth, textureHeight, kWhite);
  drawTexture = Texture(pixels);
  if (rawImage) rawImage->sprite = Sprite(drawTexture, savedTextureFilename);
  // A fresh or just loaded board is not worth writing: no file appears until something is painted.
  unsaved_ = false;
}

bool TexturePainter::LoadSavedTexture() {
  const std::string path = SavedTexturePath();
  // Cleared on each load, so that a refusal earned by one file does not carry over to the next.
  keepStored_ = false;
  const std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) {
    // A picture that is there but cannot be read may be read another day: it is never painted over.
    keepStored_ = IsTaken(path);
    if (keepStored_)
      LogWarning("Failed to load texture: {} cannot be read, and will not be saved over", path);
    return false;
  }
  std::optional<Bitmap> stored = Bitmap::Decode(*bytes, path);
  // Dabs are placed on a texture of the board's own size; another would be painted out of bounds.
  const bool fits = stored && stored->Width() == textureWidth && stored->Height() == textureHeight;
  if (!fits) {
    if (stored) {
      LogWarning("Failed to load texture: {} is {}x{}, not {}x{}", path, stored->Width(), stored->Height(),
                 textureWidth, textureHeight);
    } else {
      LogWarning("Failed to load texture: {} cannot be decoded", path);
    }
    // Kept beside the fresh board, and if even that fails, never replaced.
    keepStored_ = SetAside(path).empty();
    return false;
  }
  pixels = std::move(*stored);
  Log("Texture loaded successfully from: {}", path);
  return true;
}

// Writes only a changed picture, and never over a file that keepStored_ protects. After a failed
// write unsaved_ stays true, so the next call tries again.
void TexturePainter::SaveTexture() {
  if (!unsaved_ || pixels.Empty() || keepStored_) return;
  const std::string path = SavedTexturePath();
  // WriteFile leaves the old picture or the new one, never a mixture, whenever the game is stopped.
  if (WriteFile(path, pixels.EncodePng())) {
    unsaved_ = false;
    Log("Texture saved successfully at: {}", path);
  } else {
    LogWarning("Failed to save texture: {} could not be written", path);
  }
}

void TexturePainter::ClearTexture() {
  std::fill(pixels.Pixels().begin(), pixels.Pixels().end(), kWhite);
  // Must come before the save: it sets unsaved_, without which SaveTexture would return at once
  // and the old picture would come back on the next load.
  ApplyPixels();
  SaveTexture();
}

// Removes the file only. The picture on the board stays, and the next save after painting writes
// it again.
void TexturePainter::DeleteSavedTexture() {
  const std::string path = SavedTexturePath();
  if (!FileExists(path)) return;
  if (RemovePath(path))
    Log("Deleted saved texture at: {}", path);
  else
    LogWarning("Failed to delete texture: {} could not be removed", path);
}

// Painting.

void TexturePainter::ApplyPixels() {
  if (!drawTexture) return;
  drawTexture.Edit().Pixels() = pixels.Pixels();
  unsaved_ = true;
}

void TexturePainter::SetBrushSize(int radius) {
  // Hardness is not compared: a changed brushHardness takes effect only when the radius next
  // changes.
  if (brushSize == radius && brushPattern.radius == radius && !brushPattern.offsets.empty()) return;
  brushSize = radius;
  brushPattern = BrushPattern::Make(brushSize, brushHardness);
}

Texel TexturePainter::TexelAt(Vec2 local) const {
  return TexelOf(local, Self().Size(), {textureWidth, textureHeight});
}

// Begins a stroke: leaves one dab, so that a plain tap shows, and sets the point from which
// PaintTo draws its first line.
void TexturePainter::PaintAt(Vec2 local) {
  isDragging = true;
  lastPaintPosition = local;
  PaintDab(pixels, brushPattern, TexelAt(local), paintColor32);
  ApplyPixels();
}

void TexturePainter::PaintTo(Vec2 local) {
  const Texel from = TexelAt(lastPaintPosition);
  const Texel to = TexelAt(local);
  // Movement within one texel would repaint the same spot and copy the whole texture for nothing.
  if (from == to) return;
  PaintLine(pixels, brushPattern, from, to, paintColor32);
  ApplyPixels();
  lastPaintPosition = local;
}

void TexturePainter::OnPointerDown(const PointerEvent& event) {
  Log("Onpointer Down:{}", event.hit ? event.hit->name : std::string("is null"));
  if (!IsOverSurface(event)) return;
  PaintAt(event.LocalTo(Self()));
  // Arms the count for this press. The first drag uses it up, so a stroke counts once however long
  // it is, and a tap without a drag does not count.
  Dusterhelp = true;
}

void TexturePainter::OnDrag(const PointerEvent& event) {
  if (!IsOverSurface(event) || !isDragging) return;
  PaintTo(event.LocalTo(Self()));
  if (Dusterhelp) {
    Dusterhelp = false;
    ++DusterHelpCounter;
  }
}

void TexturePainter::OnPointerUp(const PointerEvent&) {
  // With a limit of 2, the first stroke's release finds 1 and returns; the second finds 2, resets
  // the count and plays the hint. Two more strokes play it again, until the duster has been used.
  if (kDusterUsed.Get() != 0 || DusterHelpCounter != kStrokesPerHint) return;
  DusterHelpCounter = 0;
  if (!DusterAnimator) return;
  DusterAnimator->SetEnabled(true);
  DusterAnimator->Play(kDusterHint);
}

// Colours and pencils.

void TexturePainter::UpdatePaintColor(PaintColor value) {
  currentColor = value;
  const auto& map = PaintColorMap();
  // A colour missing from the map paints red, though currentColor still holds the value asked for.
  if (const auto found = map.find(value); found != map.end()) {
    paintColor32 = PaintBytes(found->second);
  } else {
    LogWarning("Color {} not found in colorMap, defaulting to Red", static_cast<int>(value));
    paintColor32 = {255, 0, 0, 255};
  }
}

// Lasts until the next UpdatePaintColor. The duster restores only a PaintColor, so a custom colour
// does not survive a rub.
void TexturePainter::UpdateCustomColor(Colour colour) { paintColor32 = PaintBytes(colour); }

// Read from the bytes being painted, so it also shows a custom colour or the red fallback, which
// currentColor does not.
Colour TexturePainter::GetCurrentColor() const {
  return Colour::Bytes(paintColor32.r, paintColor32.g, paintColor32.b, paintColor32.a);
}

PaintColor TexturePainter::SelectedColor(std::string_view name) {
  // The match is exact, capitals included: "Skyblue" is found, "SkyBlue" would give red.
  if (name == "Skyblue") return PaintColor::SkyBlue;
  if (name == "Green") return PaintColor::Green;
  if (name == "Yellow") return PaintColor::Yellow;
  if (name == "Purple") return PaintColor::Purple;
  return PaintColor::Red;
}

void TexturePainter::CycleToNextColor(Ref<Object> pencil) {
  if (!pencil) return;
  const PaintColor colour = SelectedColor(pencil->name);
  ChoosePencil(pencil, colour);
  // Remembered apart from currentColor, which the duster turns white; SetColorAfterClear reads it
  // back.
  OldColor = colour;
}

void TexturePainter::SetColorAfterClear(Ref<Object> pencil) {
  Log("Calling SetColorAfterClear");
  if (pencil) ChoosePencil(pencil, OldColor);
}

void TexturePainter::ChoosePencil(Ref<Object> pencil, PaintColor colour) {
  SetBrushSize(kPencilBrush);
  IsDusterMoving = false;
  // Half a second outlasts both slides, 0.15 s in and 0.15 s out, so another pencil is not picked
  // while ActivePencil is still changing.
  InputLock::DisableInputForDelay(kPencilLock);
  const auto pullOut = [this, pencil] {
    // This may run after the other pencil's slide, by which time the object may be gone.
    if (!pencil) return;
    tween::MoveX(pencil, kPencilOut, kPencilSlide).Ease(Ease::Linear);
    ActivePencil = pencil;
  };
  if (ActivePencil) {
    tween::MoveX(ActivePencil, kPencilIn, kPencilSlide).Ease(Ease::Linear).Then(this, pullOut);
  } else {
    pullOut();
  }
  // The colour changes at once, without waiting for the slides.
  UpdatePaintColor(colour);
}

// The duster.

Vec2 TexturePainter::DusterPlaceFor(Vec2 world) const {
  const Ref<Object> frame = parentRectTransform ? parentRectTransform : Self().Parent();
  // The offset keeps the duster beside the finger: with the default {100, 50}, a finger at (200,
  // 100) in the frame puts it at (300, 150). Paint still lands under the finger itself.
  return (frame ? frame->ToLocal(world) : world) + DusteroffSetPos;
}

void TexturePainter::RestDuster() {
  if (!Duster) return;
  Duster->anchoredPosition = {};
  Duster->rotation = 0;
  Duster->scale = {1, 1};
}

void TexturePainter::OnDusterPointerDown(const PointerEvent& event) {
  Log("OnDuster pointerDown");
  if (DusterAnimator && DusterAnimator->IsEnabled()) {
    // Switched off before the pose is reset, so that the hint does not go on moving the duster.
    DusterAnimator->SetEnabled(false);
    RestDuster();
  }
  if (DusterMoving) DusterMoving->SetActive(true);
  if (Duster) Duster->SetActive(false);
  SetBrushSize(kDusterBrush);
  if (ActivePencil) tween::MoveX(ActivePencil, kPencilIn, kPencilSlide).Ease(Ease::Linear);
  if (DusterMoving) DusterMoving->SetLocalPosition(DusterPlaceFor(event.world));
  // Kept for a release with no pencil out, which goes back to it.
  if (!IsDusterMoving) colourBeforeDuster_ = currentColor;
  UpdatePaintColor(PaintColor::White);
  IsDusterMoving = true;
  PaintAt(event.LocalTo(Self()));
}

void TexturePainter::OnDusterDrag(const PointerEvent& event) {
  // Set before the checks below, so even a drag that rubs nothing out ends the hint.
  kDusterUsed.Set(1);
  if (!IsDusterMoving) return;
  if (DusterMoving && !DusterMoving->IsActiveSelf()) DusterMoving->SetActive(true);
  const Ref<Object> frame = parentRectTransform ? parentRectTransform : Ref<Object>(Self());
  // Outside the frame the duster stops where it was and lastPaintPosition stays too, so on coming
  // back a line is rubbed from the last point inside to the new one.
  if (!frame->WorldBounds().Contains(event.world)) return;
  if (DusterMoving) DusterMoving->SetLocalPosition(DusterPlaceFor(event.world));
  PaintTo(event.LocalTo(Self()));
}

void TexturePainter::OnDusterPointerUp(const PointerEvent&) { ResetDusterDefaultPosition(); }

void TexturePainter::ResetDusterDefaultPosition() {
  Log("Calling ResetDusterDefaultPosition");
  // A release without a rub under way must not move the duster or change the brush and colour.
  if (!IsDusterMoving) return;
  RestDuster();
  IsDusterMoving = false;
  if (Duster) Duster->SetActive(true);
  if (DusterMoving) {
    DusterMoving->SetActive(false);
    DusterMoving->anchoredPosition = DusterDefaultPosition;
  }
  if (ActivePencil) {
    // Goes through ChoosePencil, which brings back the narrow brush and OldColor and slides the
    // pencil out again, so nothing below is needed.
    SetColorAfterClear(ActivePencil);
    return;
  }
  // No pencil was ever out: the duster's white and its wide brush must not stay on the finger.
  SetBrushSize(kPencilBrush);
  UpdatePaintColor(colourBeforeDuster_);
}

}  // namespace tovin
