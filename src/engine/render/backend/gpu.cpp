/*
 * Plays recorded batches of triangles through OpenGL ES 3. Draw and DrawKept both lead to
 * DrawOver, which fills the mask sheets first, then the backdrop where a rectangle adds to it, and
 * last the target, since each stage reads what the one before has drawn. Upload puts a pass into
 * the single pair of buffers that Play reads, so a pass must be played before the next is
 * uploaded. Programs and surfaces are made at first use and kept. Scissor, blending and
 * framebuffer stay as the last step left them, so each step sets what it depends on.
 */
#include "engine/render/backend/gpu.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/fault.h"
#include "engine/render/backend/software_threads.h"
#include "engine/render/backend/texture_data.h"

namespace tovin {
namespace {

// The colour comes before the picture's place: the other way round, the software driver's fast way for
// upright pictures multiplies them by the wrong one.
constexpr char kVertexShader[] = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColour;
uniform vec2 pixelToClip;
out vec4 colour;
out vec2 uv;
void main() {
  uv = vertexUv;
  colour = vertexColour;
  gl_Position = vec4(position * pixelToClip - 1.0, 0.0, 1.0);
})";

// Toward paper, keeping the alpha: a faded face stays opaque, so the lip under it never shows through.
constexpr char kFade[] = "result.rgb = mix(result.rgb, vec3(1.0, 0.976, 0.918) * result.a, 0.6);";

// One small program for each case: a software renderer pays for every branch at every pixel.
std::string FragmentShader(Shading shading, bool masked) {
  // Indexed by the value of Shading, so the order must match the enum. The last two repeat the
  // flat and textured lines, and kFade is added to them below.
  constexpr const char* kShades[] = {
      "result = colour;",
      "result = texture(picture, uv) * colour;",
      "vec4 t = texture(picture, uv); result = vec4(vec3(dot(t.rgb, vec3(0.299, 0.587, 0.114))), t.a) * "
      "colour;",
      "result = texture(picture, uv).a * colour;",
      "result = colour;",
      "result = texture(picture, uv) * colour;",
  };
  // A masked program reads the sheet by the target's own pixel, so sheet and target must be of one
  // size: the fragment centred at (10.5, 3.5) reads texel (10, 3).
  return std::string(R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
uniform highp sampler2D sheet;
in vec4 colour;
in vec2 uv;
out vec4 result;
void main() {)") +
         kShades[static_cast<int>(shading)] +
         (shading == Shading::FadedFlat || shading == Shading::FadedTextured ? kFade : "") +
         (masked ? "result *= texelFetch(sheet, ivec2(gl_FragCoord.xy), 0).r;}" : "}");
}

// The backdrop's pixels as they are, for what lies beneath the parts that move.
constexpr char kBackdropShader[] = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
out vec4 result;
void main() { result = texelFetch(picture, ivec2(gl_FragCoord.xy), 0); })";

// A failed compile is not asked about here: the link then fails too, and Link reports it.
void Attach(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader for deletion; it lives on while the program holds it.
  glDeleteShader(shader);
}

GLuint Link(const std::string& fragmentShader) {
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, kVertexShader);
  Attach(program, GL_FRAGMENT_SHADER, fragmentShader.c_str());
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    char reason[512] = {};
    glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
    ReportFault(std::string("The graphics driver rejected a shader: ") + reason);
  }
  return program;
}

bool MakeHiddenContext() {
  ChooseSoftwareThreads();
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    // SDL picks its video driver while starting, so the hint must come first; the override
    // priority makes it win over the environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  }
  // These count only for windows and contexts made afterwards.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  // Creating the context also makes it current, so the next Gpu::Get finds it and does not come
  // here again.
  return window && SDL_GL_CreateContext(window);
}

// What two boxes of whole pixels share; of no size if nothing.
Rect Within(const Rect& box, const Rect& rect) {
  const Vec2 min(std::max(box.min.x, rect.min.x), std::max(box.min.y, rect.min.y));
  const Vec2 max(std::min(box.Max().x, rect.Max().x), std::min(box.Max().y, rect.Max().y));
  // Boxes that merely touch share nothing: 0 to 10 and 10 to 20 give min 10 and max 10, which
  // fails the test, while 0 to 10 and 8 to 20 give 8 to 10.
  return min.x < max.x && min.y < max.y ? Rect{min, max - min} : Rect{};
}

// Counted from the lower left corner, as the vertex shader's positions are. The call takes
// integers, so fractions would be cut off.
void Scissor(const Rect& box) { glScissor(box.min.x, box.min.y, box.size.x, box.size.y); }

// glClear obeys the scissor, which confines it to the box. The colour is premultiplied to suit the
// blending: red 1 at alpha 0.5 is stored as 0.5.
void Clear(const Rect& box, Colour colour) {
  Scissor(box);
  glClearColor(colour.r * colour.a, colour.g * colour.a, colour.b * colour.a, colour.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0. With
// an array buffer bound, the pointer argument is read as a byte offset into it.
void DescribeAttribute(GLuint index, GLint count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(PackedVertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

Gpu* Gpu::Get() {
  if (!SDL_GL_GetCurrentContext() && !MakeHiddenContext()) {
    ReportFault(std::string("Cannot start OpenGL ES 3: ") + SDL_GetError());
    return nullptr;
  }
  // Constructed only once a context is current, because the constructor calls OpenGL. Its buffers
  // belong to that context, so later calls must find the same one.
  static Gpu gpu;
  return &gpu;
}

// The two buffers stay bound from here on, and Upload and Play rely on it. The attributes are tied
// to the array buffer bound while they are described, so the binding comes first; new contents
// later leave them valid.
Gpu::Gpu() {
  glGenBuffers(2, buffers_);
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
  DescribeAttribute(0, 2, GL_FLOAT, offsetof(PackedVertex, position));
  DescribeAttribute(1, 2, GL_FLOAT, offsetof(PackedVertex, uv));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, colour));
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // For premultiplied colours: a source of alpha 0.25 is added whole to 0.75 of what is there.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Stays on for good, so clears and blits are cut to the last box too unless they set their own.
  glEnable(GL_SCISSOR_TEST);
  glDisable(GL_DITHER);
}

int Gpu::Draw(Target target, Vec2 size, Colour background, std::span<const DrawPass> sheets,
              const DrawPass& main) {
  const auto batches = static_cast<uint32_t>(main.batches.size());
  const DamageRect whole{.rect = {{}, size}, .end = batches};
  return DrawOver(target == Target::Hidden ? &hidden_ : nullptr, size, background, sheets, main, {&whole, 1});
}

int Gpu::DrawKept(Vec2 size, Colour background, std::span<const DrawPass> sheets, const DrawPass& main,
                  std::span<const DamageRect> damage, bool inWindow) {
  return DrawOver(inWindow ? nullptr : &kept_, size, background, sheets, main, damage);
}

int Gpu::DrawOver(Surface* surface, Vec2 size, Colour background, std::span<const DrawPass> sheets,
                  const DrawPass& main, std::span<const DamageRect> damage) {
  TextureData::FreeDead();
  glViewport(0, 0, size.x, size.y);
  int calls = 0;
  // Grows but never shrinks, so a frame with fewer sheets keeps the other textures for later.
  if (sheets_.size() < sheets.size()) sheets_.resize(sheets.size());
  for (size_t i = 0; i < sheets.size(); ++i) {
    DrawInto(sheets_[i], size, true);
    // Outside the damage a sheet still holds older coverage, which is why masked batches must keep
    // within it.
    for (const DamageRect& rect : damage) Clear(rect.rect, palette::kClear);
    Upload(sheets[i]);
    calls += Play(sheets[i], size, 0, sheets[i].batches.size());
  }
  // Where the background is drawn first: black round the area, the background within it.
  const auto clear = [&](const DamageRect& rect) {
    if (main.area.size != size) Clear(rect.rect, palette::kBlack);
    if (const Rect inside = Within(main.area, rect.rect); inside.size.x > 0) Clear(inside, background);
  };
  // The rectangles are apart, so each stage is done for all of them at once. What the backdrop is to hold
  // is drawn into it, and the backdrop then drawn into the target as any other batch: copying from the
  // target would have the driver wait for what it drew.
  bool uploaded = false;
  const bool backdrop =
      std::ranges::any_of(damage, [](const DamageRect& r) { return r.overBackdrop || r.keep; });
  if (backdrop) DrawInto(backdrop_, size, false);
  if (std::ranges::any_of(damage, &DamageRect::keep)) {
    for (const DamageRect& rect : damage) {
      // A rectangle that is also over the backdrop adds to what the backdrop already holds, so
      // clearing it would lose that.
      if (rect.keep && !rect.overBackdrop) clear(rect);
    }
    Upload(main);
    uploaded = true;
    for (const DamageRect& rect : damage) {
      // With first 2, middle 5 and end 9, batches 2 to 4 go into the backdrop here and 5 to 8 into
      // the target below. Without keep, those before middle are not drawn at all.
      if (rect.keep) calls += Play(main, size, rect.first, rect.middle);
    }
  }
  // DrawInto must run before the handle is read, as it is 0 until then; the comma ensures that
  // order. This also moves drawing off the backdrop, whose texture may not be sampled while it is
  // drawn into.
  glBindFramebuffer(GL_FRAMEBUFFER, surface ? (DrawInto(*surface, size, false), surface->framebuffer) : 0);
  if (backdrop) {
    DrawBackdrop(size, damage);
    // DrawBackdrop has put its quads into the shared buffers, so the main pass must go up again.
    uploaded = false;
    ++calls;
  }
  for (const DamageRect& rect : damage) {
    if (!rect.overBackdrop && !rect.keep) clear(rect);
  }
  if (!uploaded) Upload(main);
  for (const DamageRect& rect : damage) calls += Play(main, size, rect.middle, rect.end);
  return calls;
}

// One opaque copy of the backdrop over every rectangle drawn from it, in a single call.
void Gpu::DrawBackdrop(Vec2 size, std::span<const DamageRect> damage) {
  beneath_.Clear();
  for (const DamageRect& rect : damage) {
    if (!rect.overBackdrop && !rect.keep) continue;
    const auto first = static_cast<uint32_t>(beneath_.vertices.size());
    const Vec2 low = rect.rect.min, high = rect.rect.Max();
    for (const Vec2 corner : {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)})
      beneath_.vertices.push_back({corner, {}, 0xFFFFFFFF});
    // Two triangles from four corners: the second quad starts at vertex 4 and gets 4, 5, 6 and 4,
    // 6, 7.
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) beneath_.indices.push_back(first + corner);
  }
  Upload(beneath_);
  if (!backdropProgram_.handle) Prepare(backdropProgram_, kBackdropShader);
  UseProgram(backdropProgram_, size);
  glBindTexture(GL_TEXTURE_2D, backdrop_.texture);
  // The copy must replace what the target holds, not mix with it. Play sets blending anew for each
  // batch.
  glDisable(GL_BLEND);
  Scissor({{}, size});
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(beneath_.indices.size()), GL_UNSIGNED_INT, nullptr);
}

void Gpu::Present() {
  const Vec2 size = kept_.size;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, kept_.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // A blit obeys the scissor, which the last batch may have left on a small box.
  Scissor({{}, size});
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Gpu::ReadHidden() { return Read(hidden_); }

Bitmap Gpu::ReadKept() { return Read(kept_); }

Bitmap Gpu::Read(const Surface& surface) {
  Bitmap bitmap(surface.size.x, surface.size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  // Waits until the drawing is done. Four bytes a pixel fit the default pack alignment of 4, so
  // rows arrive without gaps.
  glReadPixels(0, 0, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
  return bitmap;
}

void Gpu::Finish() { glFinish(); }

// Binds the surface even when nothing else has to change. Only the size is compared, so a surface
// must be asked for with the same coverageOnly every time. A new size leaves the contents
// undefined.
void Gpu::DrawInto(Surface& surface, Vec2 size, bool coverageOnly) {
  if (!surface.framebuffer) {
    glGenFramebuffers(1, &surface.framebuffer);
    glGenTextures(1, &surface.texture);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  if (surface.size == size) return;
  surface.size = size;
  glBindTexture(GL_TEXTURE_2D, surface.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, coverageOnly ? GL_R8 : GL_RGBA8, size.x, size.y, 0,
               coverageOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default filter expects mipmaps; without them the texture would be incomplete and could not
  // be read.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface.texture, 0);
}

void Gpu::Use(Shading shading, bool masked, Vec2 size) {
  // Two slots for each shading, plain then masked: value 3 takes 6 and 7. Twelve slots hold six
  // shadings, so another one needs a larger array.
  Program& program = programs_[static_cast<int>(shading) * 2 + masked];
  if (!program.handle) Prepare(program, FragmentShader(shading, masked));
  UseProgram(program, size);
}

void Gpu::Prepare(Program& program, const std::string& fragmentShader) {
  program.handle = Link(fragmentShader);
  program.pixelToClip = glGetUniformLocation(program.handle, "pixelToClip");
  glUseProgram(program.handle);
  // The picture sampler keeps its initial unit, 0. A program that does not use the sheet gives
  // location -1, which OpenGL ignores.
  glUniform1i(glGetUniformLocation(program.handle, "sheet"), 1);
}

void Gpu::UseProgram(const Program& program, Vec2 size) {
  glUseProgram(program.handle);
  // Set at every use, since each program has its own copy and sizes change. At width 800, x = 400
  // becomes 400 * 2 / 800 - 1 = 0, the middle.
  glUniform2f(program.pixelToClip, 2 / size.x, 2 / size.y);
}

void Gpu::Upload(const DrawPass& pass) {
  glBufferData(GL_ARRAY_BUFFER, pass.vertices.size() * sizeof(PackedVertex), pass.vertices.data(),
               GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, pass.indices.size() * sizeof(uint32_t), pass.indices.data(),
               GL_STREAM_DRAW);
}

int Gpu::Play(const DrawPass& pass, Vec2 size, size_t first, size_t end) {
  for (size_t i = first; i < end; ++i) {
    const DrawBatch& batch = pass.batches[i];
    const bool masked = batch.clip.sheet >= 0;
    Use(batch.shading, masked, size);
    if (masked) {
      glActiveTexture(GL_TEXTURE1);
      glBindTexture(GL_TEXTURE_2D, sheets_[batch.clip.sheet].texture);
      // Back to unit 0, where the batch's picture is expected.
      glActiveTexture(GL_TEXTURE0);
    }
    if (batch.texture) batch.texture->Bind(batch.repeats, batch.texelExact);
    (batch.opaque ? glDisable : glEnable)(GL_BLEND);
    Scissor(batch.clip.box);
    // A batch ends where the next begins, even if that one lies beyond `end`: starts of 0, 6 and
    // 18 among 24 indices give counts of 6, 12 and 6. Batches must therefore lie in index order
    // without gaps.
    const size_t last = i + 1 < pass.batches.size() ? pass.batches[i + 1].firstIndex : pass.indices.size();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(last - batch.firstIndex), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
  }
  return static_cast<int>(end - first);
}

}  // namespace tovin
