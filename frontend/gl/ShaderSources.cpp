/*
 * Holds the GLSL text of four programs, each a vertex and a fragment stage joined by equally named
 * outputs and inputs. Attribute locations are shared: 0 position, 1 normal, 2 texture coordinate,
 * 3 colour. SceneDrawer looks up the surface and sky uniforms by name, so a rename here has to be
 * made there too.
 */
#include "frontend/gl/ShaderSources.h"

namespace brisko::shader_sources {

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
void main() {
  vec4 eye = uView * uModel * vec4(aPosition, 1.0);
  vEyeDepth = -eye.z;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv * uTexTransform.xy + uTexTransform.zw;
  vColor = aColor;
  gl_Position = uProjection * eye;
}
)";

// Fog comes last so that it also covers lit colour, and it leaves alpha alone. Linear fog from 10
// to 50 at depth 30 keeps (50 - 30) / 40 = 0.5 of the colour; the 0.0001 floor prevents division
// by zero when start equals end. The soft disc is full up to radius 0.3 and gone at 1, so the
// square's corners vanish.
const char* const kSurfaceFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vEyeDepth;
uniform sampler2D uTexture;
uniform int uTextured;         // 0: no picture, skip the (costly in software) sampling
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDirection;  // towards the light, world space
uniform vec3 uAmbient;
uniform int uFogMode;          // 0 off, 1 linear, 2 exponential, 3 exponential squared
uniform vec4 uFogParams;       // start, end, density, unused
uniform vec3 uFogColor;
uniform int uAdditive;
uniform int uSoftDisc;         // untextured particles: a round spot fading to its edge
out vec4 fragColor;
void main() {
  vec4 c = uColor * vColor;
  if (uTextured == 1) c *= texture(uTexture, vUv);
  if (uSoftDisc == 1) c.a *= 1.0 - smoothstep(0.3, 1.0, length(vUv * 2.0 - 1.0));
  if (uLit == 1) {
    float diffuse = max(dot(normalize(vNormal), uLightDirection), 0.0);
    c.rgb *= uAmbient + vec3(0.75) * diffuse;
  }
  if (uFogMode != 0) {
    float f;
    if (uFogMode == 1) {
      f = (uFogParams.y - vEyeDepth) / max(uFogParams.y - uFogParams.x, 0.0001);
    } else if (uFogMode == 2) {
      f = exp(-uFogParams.z * vEyeDepth);
    } else {
      float d = uFogParams.z * vEyeDepth;
      f = exp(-d * d);
    }
    f = clamp(f, 0.0, 1.0);
    // Added light fades to nothing in fog rather than to the fog colour.
    vec3 fogTarget = uAdditive == 1 ? vec3(0.0) : uFogColor;
    c.rgb = mix(fogTarget, c.rgb, f);
  }
  fragColor = c;
}
)";

// Unprojects each corner on the near and far planes; dividing by w before subtracting gives the
// true ray.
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

// Direction (0, 0, 1) hits the picture's centre, (1, 0, 0) gives u = 0.75 and straight up gives v
// = 1. The clamp keeps rounding from pushing asin out of its domain.
const char* const kSkyFragment = R"(
in vec3 vDirection;
uniform sampler2D uTexture;
uniform vec4 uColor;
out vec4 fragColor;
const float kPi = 3.14159265;
void main() {
  vec3 d = normalize(vDirection);
  vec2 uv = vec2(atan(d.x, d.z) / (2.0 * kPi) + 0.5, asin(clamp(d.y, -1.0, 1.0)) / kPi + 0.5);
  fragColor = vec4((texture(uTexture, uv) * uColor).rgb, 1.0);
}
)";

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
  fragColor = vec4(texture(uTexture, vUv).rgb, 1.0);
}
)";

// Pixels count from the lower left: x = 960 on a 1920 wide screen lands at clip 0.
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

// Coverage scales alpha and leaves the text colour as it is: alpha 0.8 at coverage 0.5 gives 0.4.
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
