/*
 * Looks up the GLX function that copies a rectangle from the back buffer to the window, and calls
 * it for each changed rectangle. The constructor returns early at the first condition that fails,
 * which leaves copy_ null and so makes Offered false.
 */
#include "platform/window/sub_buffer_copy.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <string_view>

namespace tovin {
namespace {

constexpr std::string_view kExtension = "GLX_MESA_copy_sub_buffer";

using CurrentContext = void* (*)();
using Extensions = const char* (*)(Display* display, int screen);
using Address = void* (*)(const unsigned char* name);

// Matches whole words in a list divided by spaces, so a longer extension name that merely contains
// this one does not count.
bool Listed(std::string_view list, std::string_view name) {
  for (size_t at = list.find(name); at != std::string_view::npos; at = list.find(name, at + 1)) {
    const size_t end = at + name.size();
    if ((at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' ')) return true;
  }
  return false;
}

// GLX's own functions, if the window draws through GLX: a function asked of SDL is found under EGL too, but
// calling it there may crash.
template <class Function>
Function FromGlx(const char* name) {
  // RTLD_NOLOAD gives a handle only if the library is already in the process, so this never loads
  // GLX itself.
  void* library = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
  return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

}  // namespace

SubBufferCopy::SubBufferCopy(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads the version from the struct, so it must be filled in before the call.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  const auto current = FromGlx<CurrentContext>("glXGetCurrentContext");
  const auto extensions = FromGlx<Extensions>("glXQueryExtensionsString");
  const auto address = FromGlx<Address>("glXGetProcAddressARB");
  // A null current context means that this thread is not drawing through GLX.
  if (!current || !extensions || !address || !current()) return;
  Display* display = info.info.x11.display;
  const char* list = extensions(display, DefaultScreen(display));
  // Must come before the lookup, as glXGetProcAddressARB may return a pointer even for a function
  // that is not supported.
  if (!list || !Listed(list, kExtension)) return;
  copy_ = reinterpret_cast<Copy>(address(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
  display_ = display;
  drawable_ = info.info.x11.window;
}

void SubBufferCopy::Show(std::span<const Rect> rects) const {
  for (const Rect& rect : rects) {
    // The casts drop fractions: 10.7 becomes 10.
    copy_(display_, drawable_, static_cast<int>(rect.min.x), static_cast<int>(rect.min.y),
          static_cast<int>(rect.size.x), static_cast<int>(rect.size.y));
  }
}

}  // namespace tovin
