/*
 * Holds the GLSL bodies of the renderer as plain strings, none with a version line of its own.
 * FOG, LIGHT and LIT_INPUTS are shared pieces that must come before the bodies calling their
 * functions. Lit surfaces have two routes: LIT_VERTEX with LIT_FRAGMENT lights each pixel and
 * applies shadows, while the VERTEX_LIT pair lights each vertex without shadows. The outputs of a
 * vertex body must match its fragment body's inputs in name and type.
 */
#include "engine/render/ShaderSources.h"

namespace engine::shaders {

// uFogRange holds start and end. With 0 and 300, a depth of 75 leaves (300 - 75) / 300 = 0.75 of
// the surface's colour. The minimum span avoids a division by zero when start and end are equal.
const char* const FOG = R"(
uniform vec4 uFogColor;
uniform vec2 uFogRange;
uniform float uFogEnabled;

// The share of a surface's own colour left at a view depth: 1 before the fog, 0 past its end.
float FogClear(float viewDepth) {
    if (uFogEnabled < 0.5) {
        return 1.0;
    }
    float span = max(uFogRange.y - uFogRange.x, 0.0001);
    return clamp((uFogRange.y - viewDepth) / span, 0.0, 1.0);
}
)";

// uLightDirection points the way the light travels and must have unit length, as it is not
// normalised here. The highlight's exponent runs from 4 at gloss 0 to 512 at gloss 1, so glossier
// means tighter. `direct` contains the facing term, so sides turned away from the light or in full
// shadow get no highlight.
const char* const LIGHT = R"(
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;

// The sun on a surface of colour `base` at `position`: `multiply` scales the colour and `added`
// (the highlight) goes on top. `surface` holds metallic and gloss; `visible` is the unshadowed
// share of the sun.
void Illuminate(vec3 normal, vec3 position, vec3 base, vec2 surface, float visible,
                out vec3 multiply, out vec3 added) {
    vec3 toLight = -uLightDirection;
    float facing = max(dot(normal, toLight), 0.0);
    float metallic = clamp(surface.x, 0.0, 1.0);
    float gloss = clamp(surface.y, 0.0, 1.0);
    vec3 halfway = normalize(toLight + normalize(uCameraPosition - position));
    float highlight = pow(max(dot(normal, halfway), 0.0), exp2(gloss * 7.0 + 2.0));
    vec3 direct = uLightColor * facing * visible;
    multiply = uAmbient + direct * (1.0 - 0.4 * metallic);
    added = mix(vec3(0.35), base * 1.5, metallic) * highlight * gloss * direct;
}
)";

// The model matrix takes locations 4 to 7, one column each. WorldNormal's result is not unit
// length, so callers normalise it: with a scale of 2 along x, a normal x of 1 becomes 2 × 1 / 4 =
// 0.5. The 1e-12 floor covers an axis scaled to zero.
const char* const LIT_INPUTS = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUV;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
layout(location = 9) in vec4 iEmission;
layout(location = 10) in vec4 iSurface;
layout(location = 11) in vec4 iUvTransform;

vec3 WorldNormal(mat4 model) {
    // For rotation × scale, the inverse transpose is the model matrix with the scale divided
    // out twice; far cheaper per vertex than a real inverse.
    mat3 linear = mat3(model);
    vec3 squaredScale = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]),
                             dot(linear[2], linear[2]));
    return linear * (aNormal / max(squaredScale, vec3(1e-12)));
}
)";

// iUvTransform holds the offset in xy and the scale in zw: 0.5 with scale 2 and offset 0.25 gives
// 1.25. View space looks down negative z, so the sign is flipped to make depth grow with distance.
// uShadowMatrix must map into 0 to 1, the range LIT_FRAGMENT tests against.
const char* const LIT_VERTEX = R"(
uniform mat4 uViewProjection;
uniform mat4 uView;
uniform mat4 uShadowMatrix;

out vec3 vWorldPosition;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUV;
out vec3 vEmission;
out vec4 vSurface;
out float vViewDepth;
out vec4 vShadowCoord;

void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = WorldNormal(model);
    vColor = aColor * iColor;
    vUV = aUV * iUvTransform.zw + iUvTransform.xy;
    vEmission = iEmission.rgb;
    vSurface = iSurface;
    vViewDepth = -(uView * world).z;
    vShadowCoord = uShadowMatrix * world;
    gl_Position = uViewProjection * world;
}
)";

// Shadow is the average of four taps half a texel off centre: three lit taps at strength 0.6 give
// mix(1, 0.75, 0.6) = 0.85. Points outside the shadow map count as lit. vSurface.z from 0.5 up
// skips lighting, and vSurface.w above 0.5 turns fog on. Back faces flip their normal so both
// sides are lit properly. Emission is added before the fog, so distant glowing surfaces fade too.
const char* const LIT_FRAGMENT = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUV;
in vec3 vEmission;
in vec4 vSurface;
in float vViewDepth;
in vec4 vShadowCoord;

uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform float uShadowTexel;

out vec4 fragColor;

float LightVisibility() {
    if (uShadowStrength <= 0.0) {
        return 1.0;
    }
    vec3 coord = vShadowCoord.xyz / vShadowCoord.w;
    if (coord.x <= 0.0 || coord.x >= 1.0 || coord.y <= 0.0 || coord.y >= 1.0 || coord.z >= 1.0) {
        return 1.0;
    }
    float lit = 0.0;
    lit += texture(uShadowMap, coord + vec3(-0.5, -0.5, 0.0) * uShadowTexel);
    lit += texture(uShadowMap, coord + vec3(0.5, -0.5, 0.0) * uShadowTexel);
    lit += texture(uShadowMap, coord + vec3(-0.5, 0.5, 0.0) * uShadowTexel);
    lit += texture(uShadowMap, coord + vec3(0.5, 0.5, 0.0) * uShadowTexel);
    return mix(1.0, lit * 0.25, uShadowStrength);
}

void main() {
    vec4 base = vColor * texture(uTexture, vUV);
    vec3 color = base.rgb;
    if (vSurface.z < 0.5) {
        vec3 normal = normalize(vNormal);
        if (!gl_FrontFacing) {
            normal = -normal;
        }
        vec3 multiply;
        vec3 added;
        Illuminate(normal, vWorldPosition, base.rgb, vSurface.xy, LightVisibility(), multiply,
                   added);
        color = base.rgb * multiply + added;
    }
    color += vEmission;
    if (vSurface.w > 0.5) {
        color = mix(uFogColor.rgb, color, FogClear(vViewDepth));
    }
    fragColor = vec4(color, base.a);
}
)";

// Passes a visibility of 1 to Illuminate, as this route has no shadow map. An unlit surface gets a
// multiplier of 1 and only its emission added; gl_Position is written before that early return.
// The highlight is tinted by the vertex colour alone, since the texture is sampled only later.
const char* const VERTEX_LIT_VERTEX = R"(
uniform mat4 uViewProjection;
uniform mat4 uView;

out vec4 vColor;
out vec2 vUV;
// What multiplies the base colour, and what is added on top (highlight and emission).
out vec3 vLight;
out vec3 vAdded;
out float vViewDepth;
out float vFogged;

void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vColor = aColor * iColor;
    vUV = aUV * iUvTransform.zw + iUvTransform.xy;
    vViewDepth = -(uView * world).z;
    vFogged = iSurface.w;
    gl_Position = uViewProjection * world;
    if (iSurface.z >= 0.5) {
        vLight = vec3(1.0);
        vAdded = iEmission.rgb;
        return;
    }
    Illuminate(normalize(WorldNormal(model)), world.xyz, vColor.rgb, iSurface.xy, 1.0, vLight,
               vAdded);
    vAdded += iEmission.rgb;
}
)";

// Defining UNTEXTURED ahead of this body drops the texture lookup, so the vertex colour alone is
// the base.
const char* const VERTEX_LIT_FRAGMENT = R"(
in vec4 vColor;
in vec2 vUV;
in vec3 vLight;
in vec3 vAdded;
in float vViewDepth;
in float vFogged;

uniform sampler2D uTexture;

out vec4 fragColor;

void main() {
#ifdef UNTEXTURED
    vec4 base = vColor;
#else
    vec4 base = vColor * texture(uTexture, vUV);
#endif
    vec3 color = base.rgb * vLight + vAdded;
    if (vFogged > 0.5) {
        color = mix(uFogColor.rgb, color, FogClear(vViewDepth));
    }
    fragColor = vec4(color, base.a);
}
)";

// Uses the same locations as LIT_INPUTS for position and model matrix, so the same vertex and
// instance layout can feed both. A location changed in one must change in the other.
const char* const SHADOW_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;

uniform mat4 uViewProjection;

void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    gl_Position = uViewProjection * model * vec4(aPosition, 1.0);
}
)";

const char* const SHADOW_FRAGMENT = R"(
out vec4 fragColor;
void main() {
    fragColor = vec4(1.0);
}
)";

// Needs no vertex buffer: vertex ids 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), one triangle
// that covers the whole screen. Depth equals w, which places it on the far plane, so a depth test
// against a buffer cleared to 1 must accept equal values.
const char* const SKY_VERTEX = R"(
out vec2 vClip;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vClip = corner * 2.0 - 1.0;
    gl_Position = vec4(vClip, 1.0, 1.0);
}
)";

const char* const SKY_FRAGMENT = R"(
in vec2 vClip;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uTopColor;
uniform vec3 uHorizonColor;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vClip, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uCameraPosition);
    float height = clamp(direction.y, 0.0, 1.0);
    float blend = 1.0 - pow(1.0 - height, 3.0);
    fragColor = vec4(mix(uHorizonColor, uTopColor, blend), 1.0);
}
)";

// Positions arrive in world space, so there is no model matrix.
const char* const PARTICLE_VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUV;
layout(location = 3) in float aSprite;

uniform mat4 uViewProjection;
uniform mat4 uView;

out vec4 vColor;
out vec2 vUV;
out float vSprite;
out float vViewDepth;

void main() {
    vColor = aColor;
    vUV = aUV;
    vSprite = aSprite;
    vec4 world = vec4(aPosition, 1.0);
    vViewDepth = -(uView * world).z;
    gl_Position = uViewProjection * world;
}
)";

// The sprite kind arrives as an interpolated float, so it is compared at half steps. A soft disc
// at radius 0.5 gives 0.25 × 1.6 = 0.4, and its centre reaches 1.6, which main clamps to 1. The
// star's cosine of 2.5 times the angle peaks five times per turn. Additive particles fade to black
// in fog, because adding the fog colour would brighten what lies behind them.
const char* const PARTICLE_FRAGMENT = R"(
in vec4 vColor;
in vec2 vUV;
in float vSprite;
in float vViewDepth;

uniform sampler2D uTexture;
uniform float uAdditive;

out vec4 fragColor;

// 0 soft disc, 1 hard disc, 2 square, 3 star, 4 textured, 5 trail ribbon.
float SpriteMask(vec2 uv, float sprite) {
    vec2 centered = uv * 2.0 - 1.0;
    float radius = length(centered);
    if (sprite < 0.5) {
        return clamp(1.0 - radius, 0.0, 1.0) * clamp(1.0 - radius, 0.0, 1.0) * 1.6;
    }
    if (sprite < 1.5) {
        return 1.0 - smoothstep(0.85, 1.0, radius);
    }
    if (sprite < 2.5) {
        return 1.0;
    }
    if (sprite < 3.5) {
        float angle = atan(centered.y, centered.x);
        float edge = 0.55 + 0.45 * pow(abs(cos(angle * 2.5)), 6.0);
        return 1.0 - smoothstep(edge - 0.08, edge, radius);
    }
    if (sprite < 4.5) {
        return 1.0;
    }
    return 1.0 - smoothstep(0.6, 1.0, abs(centered.y));
}

void main() {
    vec4 color = vColor;
    if (vSprite > 3.5 && vSprite < 4.5) {
        color *= texture(uTexture, vUV);
    }
    color.a *= clamp(SpriteMask(vUV, vSprite), 0.0, 1.0);
    if (color.a <= 0.003) {
        discard;
    }
    color.rgb =
        mix(uAdditive > 0.5 ? vec3(0.0) : uFogColor.rgb, color.rgb, FogClear(vViewDepth));
    fragColor = color;
}
)";

} // namespace engine::shaders
