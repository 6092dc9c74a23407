#pragma once

#include <string>
#include <string_view>

#include "engine/desktop/gl/GlApi.h"

namespace brisko {

// The GLSL dialect a shader is compiled for. Shader bodies are written to the
// subset both dialects accept; only the first lines differ.
enum class GlslDialect { kDesktop330, kEs300 };

// The header lines for `dialect`: the version line, and a default precision
// for the embedded dialect.
[[nodiscard]] std::string GlslHeader(GlslDialect dialect);

// A linked vertex + fragment program. Compile errors are reported through
// `error()`, never thrown: a broken shader shows nothing rather than crashing.
class ShaderProgram {
 public:
  ShaderProgram() = default;
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  // Compiles and links; returns false and keeps the driver's log on failure.
  bool Build(GlslDialect dialect, std::string_view vertexBody, std::string_view fragmentBody);

  [[nodiscard]] bool valid() const { return mProgram != 0; }
  [[nodiscard]] const std::string& error() const { return mError; }
  [[nodiscard]] GLuint id() const { return mProgram; }
  [[nodiscard]] GLint Uniform(const char* name) const { return glGetUniformLocation(mProgram, name); }
  void Use() const { glUseProgram(mProgram); }

 private:
  GLuint Compile(GLenum stage, const std::string& source);

  GLuint mProgram = 0;
  std::string mError;
};

}  // namespace brisko
