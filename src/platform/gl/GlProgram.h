#pragma once
// A linked pair of shaders of the desktop renderer. Sources are written once in the common
// subset of GLSL ES 3.00 and GLSL 3.30 (without the #version line, which is put in front to suit
// the context), so one source serves phones, browsers and desktops.
#include <map>
#include <string>

namespace sp {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links; false with the compiler's message in `error`.
  bool Build(bool desktopGl, const std::string& vertexSource, const std::string& fragmentSource,
             std::string& error);
  unsigned Id() const { return program_; }
  void Use() const;
  // The location of a uniform (-1 when the shader has none of that name), asked of GL once per
  // name and kept.
  int Uniform(const char* name) const;

 private:
  unsigned program_ = 0;
  mutable std::map<std::string, int, std::less<>> uniforms_;
};

}  // namespace sp
