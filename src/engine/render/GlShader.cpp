/*
 * Compiles a vertex and a fragment body behind a common header, links them into one program and
 * sets its uniforms by name. Build has to succeed first, and Use has to come before Set, because
 * the glUniform calls write to whichever program is in use. Each Set goes through Location, which
 * asks GL once per name and then answers from its map.
 */
#include "engine/render/GlShader.h"

#include "engine/render/Gl.h"

#include <glm/gtc/type_ptr.hpp>
#include <spdlog/spdlog.h>
#include <vector>

namespace engine {

namespace {

#ifdef __EMSCRIPTEN__
// GLSL ES gives sampler2DShadow no default precision, so a shader that declares one without this
// line would not compile.
constexpr const char* HEADER = "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                               "precision highp sampler2DShadow;\n";
#else
constexpr const char* HEADER = "#version 330 core\nprecision highp float;\nprecision highp int;\n";
#endif

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // At least one zeroed byte is kept, so an object without a log still gives a terminated, empty
    // string.
    std::vector<char> text(static_cast<size_t>(std::max(1, length)), '\0');
    if (program) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return std::string(text.data());
}

GLuint CompileStage(std::string_view name, GLenum stage, const char* body) {
    const GLuint shader = glCreateShader(stage);
    const char* parts[2] = {HEADER, body};
    // The header goes first because #version must precede all other code, so a body must not bring
    // its own. The null lengths mark both strings as null-terminated.
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        spdlog::error("shader '{}' ({}): {}", name,
                      stage == GL_VERTEX_SHADER ? "vertex" : "fragment", InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlShader::~GlShader() {
    if (program_ != 0) {
        glDeleteProgram(program_);
    }
}

bool GlShader::Build(std::string_view name, const char* vertexBody, const char* fragmentBody) {
    name_ = std::string(name);
    const GLuint vertex = CompileStage(name, GL_VERTEX_SHADER, vertexBody);
    const GLuint fragment = CompileStage(name, GL_FRAGMENT_SHADER, fragmentBody);
    // Both stages are compiled before this test, so one run logs the errors of both.
    // glDeleteShader ignores 0, which covers the stage that failed.
    if (vertex == 0 || fragment == 0) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL frees it once the program goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        spdlog::error("shader '{}' does not link: {}", name, InfoLog(program, true));
        glDeleteProgram(program);
        return false;
    }
    // Assigned only after a successful link, so a failed Build leaves program_ unchanged.
    program_ = program;
    return true;
}

void GlShader::Use() const {
    glUseProgram(program_);
}

int GlShader::Location(const char* uniform) {
    const auto found = locations_.find(uniform);
    if (found != locations_.end()) {
        return found->second;
    }
    // A uniform the linked program does not use gives -1. That is cached too, and glUniform calls
    // ignore it silently.
    const int location = glGetUniformLocation(program_, uniform);
    locations_.emplace(uniform, location);
    return location;
}

void GlShader::Set(const char* uniform, float value) {
    glUniform1f(Location(uniform), value);
}
void GlShader::Set(const char* uniform, int value) {
    glUniform1i(Location(uniform), value);
}
void GlShader::Set(const char* uniform, glm::vec2 value) {
    glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlShader::Set(const char* uniform, glm::vec3 value) {
    glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlShader::Set(const char* uniform, glm::vec4 value) {
    glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}
void GlShader::Set(const char* uniform, const glm::mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

} // namespace engine
