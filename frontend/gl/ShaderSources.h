#pragma once

namespace brisko {

// Shader bodies, without their version line (see GlslHeader). They keep to
// what both GLSL 3.30 core and GLSL ES 3.00 accept: explicit attribute
// locations, in/out, one fragment output, no double precision.
namespace shader_sources {

// Meshes and particles: colour x vertex colour x texture (tiled and offset),
// optional diffuse light, fog by eye depth.
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;

// The sky: a full-screen triangle at the far plane; the direction of each
// pixel picks a point of the sky texture (longitude, latitude).
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

// A camera's background picture: a full-viewport triangle showing one
// rectangle of the picture (the part that covers the viewport), opaque.
extern const char* const kBackgroundVertex;
extern const char* const kBackgroundFragment;

// The interface: screen-pixel quads, colour x texture; text samples a
// one-channel coverage atlas.
extern const char* const kInterfaceVertex;
extern const char* const kInterfaceFragment;

}  // namespace shader_sources
}  // namespace brisko
