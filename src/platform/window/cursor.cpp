/*
 * Renders a vector drawing to pixels, copies them into an SDL surface and gives that to SDL as the
 * mouse pointer or the window's icon. The surface lasts for one call, while the pointer made from
 * it is kept in currentCursor until the next one replaces it.
 */
#include "platform/window/cursor.h"

#include <SDL.h>

#include <cstring>
#include <utility>

#include "engine/render/sprite.h"
#include "engine/render/svg.h"
#include "platform/device.h"

namespace tovin {
namespace {

constexpr float kIconPixels = 128;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SDL_Cursor* currentCursor = nullptr;

// Null unless the sprite is a drawing.
Surface Rasterise(const Sprite& sprite, Vec2 size) {
  Surface surface(nullptr, SDL_FreeSurface);
  const std::shared_ptr<Svg> drawing = sprite ? sprite.Drawing() : nullptr;
  if (!drawing) return surface;
  const Bitmap bitmap = drawing->Render(drawing->Page(), size.x, size.y);
  if (bitmap.Empty()) return surface;
  surface.reset(
      SDL_CreateRGBSurfaceWithFormat(0, bitmap.Width(), bitmap.Height(), 32, SDL_PIXELFORMAT_RGBA32));
  // The bitmap's rows run from the bottom up and the surface's from the top down: at a height of
  // 32, surface row 0 takes bitmap row 31. Rows are placed by pitch, which may exceed the width in
  // bytes.
  for (int row = 0; surface && row < bitmap.Height(); ++row) {
    std::memcpy(static_cast<char*>(surface->pixels) + row * surface->pitch,
                &bitmap.At(0, bitmap.Height() - 1 - row), bitmap.Width() * sizeof(Rgba));
  }
  return surface;
}

}  // namespace

void SetPointerCursor(const Sprite& drawing) {
  if (Device::Current().simulated) return;
  const Surface surface = Rasterise(drawing, drawing ? drawing.Size() : Vec2());
  SDL_Cursor* cursor = surface ? SDL_CreateColorCursor(surface.get(), 0, 0) : nullptr;
  // Set before the previous pointer is freed, so that SDL is no longer using that one.
  SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
  SDL_FreeCursor(std::exchange(currentCursor, cursor));
}

void SetWindowIcon(SDL_Window* window, const Sprite& drawing) {
  if (const Surface surface = Rasterise(drawing, Vec2::All(kIconPixels)))
    SDL_SetWindowIcon(window, surface.get());
}

}  // namespace tovin
