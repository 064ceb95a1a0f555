/*
 * Maps the property names used in content to the fields of a material by plain string comparison.
 * A name that an accessor does not handle goes to WarnUnknownOnce; setters then change nothing and
 * getters return zeros. HasProperty answers without logging.
 */
#include "engine/render/Material.h"

#include <set>
#include <spdlog/spdlog.h>
#include <string>

namespace engine {

namespace {

void WarnUnknownOnce(const std::string& material, std::string_view property) {
    // The set is shared by all materials and keyed by property alone: once a name is reported for
    // one material, the same name on another stays silent.
    static std::set<std::string> warned;
    if (warned.insert(std::string(property)).second) {
        spdlog::warn("material '{}': no property '{}'; ignored", material, property);
    }
}

bool IsColorProperty(std::string_view property) {
    return property == "_Color" || property == "_EmissionColor";
}

bool IsFloatProperty(std::string_view property) {
    return property == "_Metallic" || property == "_Glossiness";
}

} // namespace

Material::Material(std::string name, glm::vec4 color) : name(std::move(name)), color(color) {}

// True for names of any kind, so it does not tell which accessor fits: "_Color" passes here, yet
// GetFloat("_Color") warns and returns 0.
bool Material::HasProperty(std::string_view property) const {
    return IsColorProperty(property) || IsFloatProperty(property) || property == "_MainTex";
}

void Material::SetColor(std::string_view property, glm::vec4 value) {
    if (property == "_Color") {
        color = value;
    } else if (property == "_EmissionColor") {
        emissionColor = value;
    } else {
        WarnUnknownOnce(name, property);
    }
}

glm::vec4 Material::GetColor(std::string_view property) const {
    if (property == "_Color") {
        return color;
    }
    if (property == "_EmissionColor") {
        return emissionColor;
    }
    WarnUnknownOnce(name, property);
    // Transparent black, which differs from the white that a material's colour starts with.
    return glm::vec4(0.0f);
}

void Material::SetFloat(std::string_view property, float value) {
    if (property == "_Metallic") {
        metallic = value;
    } else if (property == "_Glossiness") {
        glossiness = value;
    } else {
        WarnUnknownOnce(name, property);
    }
}

float Material::GetFloat(std::string_view property) const {
    if (property == "_Metallic") {
        return metallic;
    }
    if (property == "_Glossiness") {
        return glossiness;
    }
    WarnUnknownOnce(name, property);
    return 0.0f;
}

void Material::SetTextureOffset(std::string_view property, glm::vec2 offset) {
    if (property == "_MainTex") {
        textureOffset = offset;
    } else {
        WarnUnknownOnce(name, property);
    }
}

glm::vec2 Material::GetTextureOffset(std::string_view property) const {
    if (property == "_MainTex") {
        return textureOffset;
    }
    WarnUnknownOnce(name, property);
    return glm::vec2(0.0f);
}

} // namespace engine
