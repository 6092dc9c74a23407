/*
 * Builds a GL program from two GLSL bodies and owns it until destruction or the next Build. Build
 * puts the dialect's header before each body, sends both through Compile and links them. A failure
 * at any step is logged, leaves its text in mError and the program at 0, which valid() reports.
 */
#include "engine/desktop/gl/ShaderProgram.h"

#include <vector>

#include "engine/log/Log.h"

namespace brisko {

// GLSL wants the version line first, so bodies must not bring their own.
std::string GlslHeader(GlslDialect dialect) {
  switch (dialect) {
    case GlslDialect::kEs300: return "#version 300 es\nprecision mediump float;\n";
    case GlslDialect::kDesktop330: break;
  }
  return "#version 330 core\n";
}

ShaderProgram::~ShaderProgram() {
  if (mProgram != 0) glDeleteProgram(mProgram);
}

// Returns 0 on failure; otherwise the caller must delete the shader.
GLuint ShaderProgram::Compile(GLenum stage, const std::string& source) {
  GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed char, so a missing log reads as an empty string.
  std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1));
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  mError = std::string(stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
  glDeleteShader(shader);
  return 0;
}

// The old program goes first: a failed rebuild leaves none, and earlier uniform locations no
// longer apply.
bool ShaderProgram::Build(GlslDialect dialect, std::string_view vertexBody, std::string_view fragmentBody) {
  if (mProgram != 0) glDeleteProgram(mProgram);
  mProgram = 0;
  mError.clear();
  const std::string header = GlslHeader(dialect);
  GLuint vs = Compile(GL_VERTEX_SHADER, header + std::string(vertexBody));
  if (vs == 0) {
    LogError("shader build failed: " + mError);
    return false;
  }
  GLuint fs = Compile(GL_FRAGMENT_SHADER, header + std::string(fragmentBody));
  if (fs == 0) {
    glDeleteShader(vs);
    LogError("shader build failed: " + mError);
    return false;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only marked here and go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1));
    glGetProgramInfoLog(program, length, nullptr, log.data());
    mError = std::string("link: ") + log.data();
    LogError("shader build failed: " + mError);
    glDeleteProgram(program);
    return false;
  }
  mProgram = program;
  return true;
}

}  // namespace brisko
