/*
 * Holds GLSL bodies for surfaces, sky, camera background and interface, without a version line
 * because ShaderProgram::Build adds it. Some texts are fragments to be joined: the sky colour
 * functions go before the surface and sky fragment bodies, and the mirror define goes before both
 * surface stages. Uniforms are looked up by name, so a renamed one yields location -1 and its
 * values are silently dropped.
 */
#include "engine/desktop/gl/ShaderSources.h"

namespace brisko::shader_sources {

// Only the direction is normalised, so uUp must arrive with unit length. A dot product of 0.15 is
// halfway up the ramp and mixes both colours equally.
const char* const kSkyColour = R"(
uniform vec3 uSkyZenith;
uniform vec3 uSkyHorizon;
uniform vec3 uUp;
// 0 at and below the horizon, 1 from about 17 degrees up.
float SkyHeight(vec3 direction) {
  return smoothstep(0.0, 0.3, dot(normalize(direction), uUp));
}
vec3 SkyColour(vec3 direction) {
  return mix(uSkyHorizon, uSkyZenith, SkyHeight(direction));
}
)";

// Must reach both stages, or the fragment shader would read a vToEye that the vertex shader never
// writes.
const char* const kMirror = "#define MIRROR\n";

// Texture coordinates are scaled before the offset: scale 2 and offset 0.5 turn 1 into 2.5. Depth
// is negated because the view looks along negative z.
const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uTexTransform;  // scale xy, offset zw
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out float vEyeDepth;
#ifdef MIRROR
uniform vec3 uEye;           // the camera, world space
out vec3 vToEye;             // world space; the vertex shader's precision keeps the difference exact
#endif
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec4 eye = uView * world;
#ifdef MIRROR
  vToEye = uEye - world.xyz;
#endif
  vEyeDepth = -eye.z;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv * uTexTransform.xy + uTexTransform.zw;
  vColor = aColor;
  gl_Position = uProjection * eye;
}
)";

const char* const kSurfaceFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vEyeDepth;
uniform sampler2D uTexture;
uniform int uTextured;         // 0: no picture, skip the (costly in software) sampling
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDirection;  // towards the sun, world space
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uFogMode;          // 0 off, 1 linear, 2 exponential, 3 exponential squared
uniform vec4 uFogParams;       // start, end, density, haze
uniform vec3 uFogColor;
uniform int uFogTarget;        // fog fades to: 0 its colour, 1 no added light, 2 no darkening
uniform int uSoftDisc;         // a round spot fading to its edge (particles, shadow blobs)
#ifdef MIRROR
in vec3 vToEye;
uniform float uSkyReflection;  // mirrored sky seen straight on; all of it at grazing angles
#endif
out vec4 fragColor;
void main() {
  vec4 c = uColor * vColor;
  if (uTextured == 1) c *= texture(uTexture, vUv);
  if (uSoftDisc == 1) c.a *= 1.0 - smoothstep(0.3, 1.0, length(vUv * 2.0 - 1.0));
  if (uLit == 1) {
    float diffuse = max(dot(normalize(vNormal), uLightDirection), 0.0);
    c.rgb *= uAmbient + uLightColor * diffuse;
  }
#ifdef MIRROR
  {
    // On level water the mirrored ray rises as steeply as the view falls:
    // its height above the horizon is how squarely the surface is seen.
    float facing = clamp(dot(normalize(vNormal), normalize(vToEye)), 0.0, 1.0);
    float grazing = 1.0 - facing;
    float g2 = grazing * grazing;
    float mirrored = uSkyReflection + (1.0 - uSkyReflection) * g2 * g2 * grazing;
    c.rgb = mix(c.rgb, mix(uSkyHorizon, uSkyZenith, smoothstep(0.0, 0.3, facing)), mirrored);
  }
#endif
  if (uFogMode != 0) {
    // By depth, so the mist's edge on flat ground is a straight horizon.
    float d = vEyeDepth;
    float f;
    if (uFogMode == 1) {
      float beyond = clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 0.0001), 0.0, 1.0);
      float haze = uFogParams.w * clamp(d / max(uFogParams.x, 0.0001), 0.0, 1.0);
      f = (1.0 - haze) * beyond;
    } else if (uFogMode == 2) {
      f = exp(-uFogParams.z * d);
    } else {
      float e = uFogParams.z * d;
      f = exp(-e * e);
    }
    f = clamp(f, 0.0, 1.0);
    if (uFogTarget == 0) {
      c.rgb = mix(uFogColor, c.rgb, f);
    } else if (uFogTarget == 1) {
      c.rgb *= f;
    } else {
      c.a *= f;
    }
  }
  fragColor = c;
}
)";

// Drawn after the opaque surfaces, at the far plane: only where nothing is.
const char* const kSkyVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
  vec4 far = uInverseViewProjection * vec4(aPosition.xy, 1.0, 1.0);
  vec4 near = uInverseViewProjection * vec4(aPosition.xy, -1.0, 1.0);
  vDirection = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}
)";

// Longitude gives u and height gives v: in the picture's frame +z lands at u 0.5, +x at 0.75, and
// straight up at v 1. The clamp keeps rounding from pushing asin out of its domain. The zenith
// colour tints the picture, which fades into the horizon colour and is hidden below it.
const char* const kSkyFragment = R"(
in vec3 vDirection;
uniform sampler2D uTexture;
uniform int uTextured;
uniform mat3 uSkyFrame;  // world directions to the picture's, whose y is up
out vec4 fragColor;
const float kPi = 3.14159265;
void main() {
  vec3 colour = uSkyZenith;
  if (uTextured == 1) {
    vec3 d = normalize(uSkyFrame * vDirection);
    vec2 uv = vec2(atan(d.x, d.z) / (2.0 * kPi) + 0.5, asin(clamp(d.y, -1.0, 1.0)) / kPi + 0.5);
    colour *= texture(uTexture, uv).rgb;
  }
  fragColor = vec4(mix(uSkyHorizon, colour, SkyHeight(vDirection)), 1.0);
}
)";

// Screen position -1 takes the rectangle's first corner and +1 its second. Nothing is clamped, so
// a rectangle may reach outside 0..1. Depth is 1, the far plane.
const char* const kBackgroundVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform vec4 uUvRect;  // u0, v0, u1, v1
out vec2 vUv;
void main() {
  vUv = mix(uUvRect.xy, uUvRect.zw, aPosition.xy * 0.5 + 0.5);
  gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}
)";

const char* const kBackgroundFragment = R"(
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  // Past the picture's edges (a view zoomed out of it): a dark band.
  bool outside = any(lessThan(vUv, vec2(0.0))) || any(greaterThan(vUv, vec2(1.0)));
  fragColor = outside ? vec4(0.05, 0.05, 0.07, 1.0) : vec4(texture(uTexture, vUv).rgb, 1.0);
}
)";

// Positions are pixels counted from the bottom left: on an 800 by 600 screen (400, 150) becomes
// (0, -0.5). Location 1, the normal, is skipped.
const char* const kInterfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition.xy / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// With uCoverage 1 the red channel is only a mask: red 0.5 and vertex alpha 0.8 give alpha 0.4,
// and the colour is the vertex's own. Otherwise the texture's colour and alpha are both tinted.
const char* const kInterfaceFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uCoverage;
out vec4 fragColor;
void main() {
  vec4 t = texture(uTexture, vUv);
  fragColor = uCoverage == 1 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
}
)";

}  // namespace brisko::shader_sources
