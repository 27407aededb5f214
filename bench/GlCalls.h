#pragma once
// Counts the OpenGL calls the renderer makes, and among them the draw calls, by putting a
// counting stand-in in front of each GL entry point the desktop renderer uses (the entry points
// of libepoxy are plain function pointers). Install once a context is current; the counts go
// on until the program ends.
#include <epoxy/gl.h>

#include <cstdint>

namespace sp::bench {

struct GlCalls {
  std::int64_t calls = 0;
  std::int64_t draws = 0;
};

inline GlCalls& GlCallCounts() {
  static GlCalls counts;
  return counts;
}

// A counting stand-in for one entry point. Until libepoxy has resolved an entry point, the
// pointer holds a stub that resolves it only when it finds itself in the pointer, so the
// stand-in puts the one it replaced back for the call and itself in front again after it.
#define SP_COUNT_GL(name, isDraw)                                      \
  {                                                                    \
    static decltype(epoxy_gl##name) real = nullptr;                    \
    static decltype(epoxy_gl##name) self = nullptr;                    \
    if (epoxy_gl##name != self) {                                      \
      real = epoxy_gl##name;                                           \
      self = [](auto... args) {                                        \
        ++GlCallCounts().calls;                                        \
        if (isDraw) ++GlCallCounts().draws;                            \
        epoxy_gl##name = real;                                         \
        struct Restore {                                               \
          ~Restore() { real = epoxy_gl##name, epoxy_gl##name = self; } \
        } restore;                                                     \
        return real(args...);                                          \
      };                                                               \
      epoxy_gl##name = self;                                           \
    }                                                                  \
  }

// Puts the stand-ins in place (again after a new context: a second call is harmless). The list
// holds every entry point that src/platform/gl and src/platform/sdl call.
inline void CountGlCalls() {
// clang-format off
#define SP_GL_DRAWS(X) \
  X(DrawArrays) X(DrawElements) X(DrawArraysInstanced) X(DrawElementsInstanced) \
  X(DrawRangeElements)
#define SP_GL_OTHERS(X) \
  X(ActiveTexture) X(AttachShader) X(BindBuffer) X(BindFramebuffer) X(BindRenderbuffer) \
  X(BindTexture) X(BindVertexArray) X(BlendFunc) X(BufferData) X(BufferSubData) \
  X(CheckFramebufferStatus) X(Clear) X(ClearColor) X(ClearDepthf) X(ColorMask) \
  X(CompileShader) X(CreateProgram) X(CreateShader) X(CullFace) X(DeleteBuffers) \
  X(DeleteFramebuffers) X(DeleteProgram) X(DeleteShader) X(DeleteTextures) \
  X(DeleteVertexArrays) X(DepthFunc) X(DepthMask) X(Disable) X(DisableVertexAttribArray) \
  X(DrawBuffers) X(EnableVertexAttribArray) X(Finish) X(Flush) X(FramebufferRenderbuffer) \
  X(FramebufferTexture2D) X(FrontFace) X(GenBuffers) X(GenFramebuffers) X(GenRenderbuffers) \
  X(GenTextures) X(GenVertexArrays) X(GenerateMipmap) X(GetIntegerv) X(GetProgramInfoLog) \
  X(GetProgramiv) X(GetShaderInfoLog) X(GetShaderiv) X(GetUniformLocation) X(LinkProgram) \
  X(MapBufferRange) X(PixelStorei) X(PolygonOffset) X(ReadBuffer) X(ReadPixels) \
  X(RenderbufferStorage) X(Scissor) X(ShaderSource) X(TexImage2D) X(TexParameteri) \
  X(TexSubImage2D) X(Uniform1f) X(Uniform1fv) X(Uniform1i) X(Uniform2f) X(Uniform2fv) \
  X(Uniform3f) X(Uniform3fv) X(Uniform4f) X(Uniform4fv) X(UniformMatrix3fv) \
  X(UniformMatrix4fv) X(UnmapBuffer) X(UseProgram) X(VertexAttribDivisor) \
  X(VertexAttribPointer) X(Viewport) X(BlendFuncSeparate) X(DeleteRenderbuffers) X(Enable) \
  X(GetError) X(BindBufferRange) X(GetUniformBlockIndex) X(UniformBlockBinding) \
  X(BlitFramebuffer)
// clang-format on
#define SP_COUNT_DRAW(name) SP_COUNT_GL(name, true)
#define SP_COUNT_OTHER(name) SP_COUNT_GL(name, false)
  SP_GL_DRAWS(SP_COUNT_DRAW)
  SP_GL_OTHERS(SP_COUNT_OTHER)
#undef SP_COUNT_DRAW
#undef SP_COUNT_OTHER
#undef SP_GL_DRAWS
#undef SP_GL_OTHERS
}

#undef SP_COUNT_GL

}  // namespace sp::bench
