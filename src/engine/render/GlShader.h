#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// A linked GL program with its uniform locations looked up once.
class GlShader {
public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    // Logs the compiler's message and returns false when a stage does not build.
    bool Build(std::string_view name, const char* vertexBody, const char* fragmentBody);
    bool valid() const { return program_ != 0; }
    void Use() const;

    void Set(const char* uniform, float value);
    void Set(const char* uniform, int value);
    void Set(const char* uniform, glm::vec2 value);
    void Set(const char* uniform, glm::vec3 value);
    void Set(const char* uniform, glm::vec4 value);
    void Set(const char* uniform, const glm::mat4& value);

private:
    int Location(const char* uniform);

    unsigned program_ = 0;
    std::string name_;
    std::unordered_map<std::string, int> locations_;
};

} // namespace engine
