#pragma once

namespace brisko {

// Shader bodies, without their version line (see GlslHeader). They keep to
// what both GLSL 3.30 core and GLSL ES 3.00 accept: explicit attribute
// locations, in/out, one fragment output, no double precision.
namespace shader_sources {

// The sky's colour in a direction, from the zenith down to the horizon:
// put before the surface and sky fragment bodies, which use it.
extern const char* const kSkyColour;

// Meshes, particles and shadow blobs: colour x vertex colour x texture
// (tiled and offset), optional sunlight, fog by eye depth. Built again with
// kMirror before them for surfaces that mirror the sky, and with kRim for
// those with a rim light (each costlier per pixel, so only those pay for it).
extern const char* const kMirror;
extern const char* const kRim;
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;

// The sky: a full-screen triangle at the far plane, from the zenith colour
// (times the sky picture, if any, at the longitude and latitude of each
// pixel's direction) down to the horizon colour.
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
