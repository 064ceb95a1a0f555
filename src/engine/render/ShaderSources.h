#pragma once

namespace engine::shaders {

// Shader bodies without a #version line. They stay within what GLSL ES 3.00 accepts, so the
// same text serves GL 3.3 core here and GLES 3.0 on phones; GlShader adds the header.
// The fog's uniforms and `FogClear(viewDepth)`, put before the fragment shaders that fade
// into the fog.
extern const char* const FOG;
// The sun's uniforms and `Illuminate`, the one lighting model of both lit shaders.
extern const char* const LIGHT;
// The inputs and helpers both lit vertex shaders start with.
extern const char* const LIT_INPUTS;
extern const char* const LIT_VERTEX;
extern const char* const LIT_FRAGMENT;
// The same light without shadows, worked out at the vertices: far less per pixel.
extern const char* const VERTEX_LIT_VERTEX;
extern const char* const VERTEX_LIT_FRAGMENT;
extern const char* const SHADOW_VERTEX;
extern const char* const SHADOW_FRAGMENT;
extern const char* const SKY_VERTEX;
extern const char* const SKY_FRAGMENT;
extern const char* const PARTICLE_VERTEX;
extern const char* const PARTICLE_FRAGMENT;

} // namespace engine::shaders
