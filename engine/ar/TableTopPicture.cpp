#include "engine/ar/TableTopPicture.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/render/Texture.h"

namespace brisko {

namespace {

// The room in marker widths (a printed square of about 10 cm): the table
// top is the marker's plane, its far edge a little beyond the sheet, the
// floor a table's height below, the wall behind.
constexpr float kTableFarEdge = 2.1f;
constexpr float kFloorDepth = -7.0f;
constexpr float kWallZ = 9.0f;
constexpr float kPlankWidth = 0.62f;
// The sheet round the marker (a page of A5 or so), a little askew.
constexpr float kSheetHalfX = 0.82f;
constexpr float kSheetHalfZ = 1.05f;
constexpr float kSheetTurn = 0.12f;  // radians
// A lamp above the table, in front of and right of the sheet.
const glm::vec3 kLamp{1.3f, 5.5f, 1.4f};

struct Rgb {
  float r, g, b;
};
Rgb operator*(Rgb c, float s) { return {c.r * s, c.g * s, c.b * s}; }
Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
Rgb Mix(Rgb a, Rgb b, float t) { return a * (1 - t) + b * t; }

float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// A fixed pseudo-random number in 0..1 per integer cell.
float Hash(int a, int b) {
  std::uint32_t h = static_cast<std::uint32_t>(a) * 73856093u ^ static_cast<std::uint32_t>(b) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xffffu) / 65535.0f;
}

// Lamp light on a level surface at `p`: ambient plus a falloff with distance,
// and a varnish sheen seen from `eye` (`gloss` 0 for matte paper).
float Light(glm::vec3 p, glm::vec3 eye, float gloss) {
  const glm::vec3 toLamp = kLamp - p;
  const float d2 = glm::dot(toLamp, toLamp);
  const glm::vec3 l = glm::normalize(toLamp);
  const float diffuse = std::max(l.y, 0.0f) * 34.0f / (6.0f + d2);
  const glm::vec3 h = glm::normalize(l + glm::normalize(eye - p));
  const float sheen = gloss * std::pow(std::max(h.y, 0.0f), 80.0f);
  return 0.32f + diffuse + sheen;
}

Rgb Wood(float x, float z) {
  const int plank = static_cast<int>(std::floor(x / kPlankWidth));
  const float across = x / kPlankWidth - static_cast<float>(plank);
  const float tone = Hash(plank, 7);
  const Rgb light{0.62f, 0.41f, 0.23f}, dark{0.42f, 0.25f, 0.13f};
  Rgb c = Mix(light, dark, 0.25f + 0.5f * tone);
  // Grain: fine stripes along the plank that wander a little.
  const float wander = 0.6f * std::sin(z * 1.7f + tone * 20.0f) + 0.25f * std::sin(z * 5.3f + tone * 9.0f);
  const float grain = 0.5f + 0.5f * std::sin((across * 9.0f + wander) * 6.2832f);
  c = c * (0.86f + 0.14f * grain);
  // Knots, now and then.
  const int block = static_cast<int>(std::floor(z / 1.6f));
  if (Hash(plank, block) > 0.75f) {
    const float kz = (static_cast<float>(block) + 0.3f + 0.4f * Hash(block, plank)) * 1.6f;
    const float kx = (static_cast<float>(plank) + 0.3f + 0.4f * Hash(plank + 11, block)) * kPlankWidth;
    const float r = std::hypot((x - kx) * 2.5f, z - kz);
    c = c * (0.7f + 0.3f * Smooth(0.02f, 0.09f, r));
  }
  // The joint between planks.
  const float seam = std::min(across, 1 - across) * kPlankWidth;
  return c * (0.45f + 0.55f * Smooth(0.004f, 0.018f, seam));
}

// The point in the sheet's own axes.
glm::vec2 OnSheet(float x, float z) {
  const float c = std::cos(kSheetTurn), s = std::sin(kSheetTurn);
  return {c * x + s * z, -s * x + c * z};
}

bool InSheet(float x, float z) {
  const glm::vec2 q = OnSheet(x, z);
  return std::abs(q.x) <= kSheetHalfX && std::abs(q.y) <= kSheetHalfZ;
}

// The soft shadow the sheet's slightly lifted edges throw on the table.
float SheetShadow(float x, float z) {
  const glm::vec2 q = OnSheet(x + 0.04f, z + 0.03f);
  const float dx = std::abs(q.x) - kSheetHalfX, dz = std::abs(q.y) - kSheetHalfZ;
  const float outside = std::hypot(std::max(dx, 0.0f), std::max(dz, 0.0f)) + std::min(std::max(dx, dz), 0.0f);
  return 1 - 0.35f * (1 - Smooth(-0.02f, 0.07f, outside));
}

// Ink or paper of the printed face at a point of the sheet.
bool Inked(const MarkerFace& face, float x, float z) {
  const float cell = 1.0f / static_cast<float>(face.markerCells);
  const float half = 0.5f * cell * static_cast<float>(face.cells);
  if (std::abs(x) >= half || std::abs(z) >= half) return false;
  const int column = static_cast<int>((x + half) / cell);
  const int row = static_cast<int>((half - z) / cell);
  const int c = std::clamp(column, 0, face.cells - 1), r = std::clamp(row, 0, face.cells - 1);
  return face.ink[static_cast<std::size_t>(r * face.cells + c)] != 0;
}

Rgb Sample(glm::vec3 eye, glm::vec3 ray, const MarkerFace* face) {
  // The table top (y = 0) up to its far edge.
  if (ray.y < 0) {
    const float t = -eye.y / ray.y;
    const glm::vec3 p = eye + t * ray;
    if (p.z <= kTableFarEdge) {
      Rgb c;
      float gloss = 0.35f;
      if (face != nullptr && InSheet(p.x, p.z)) {
        const bool ink = Inked(*face, p.x, p.z);
        c = ink ? Rgb{0.06f, 0.06f, 0.07f} : Rgb{0.93f, 0.92f, 0.88f};
        gloss = ink ? 0.08f : 0.02f;
      } else {
        c = Wood(p.x, p.z);
        if (face != nullptr) c = c * SheetShadow(p.x, p.z);
      }
      // The table's edge reads as a lighter band.
      c = c * (1 + 0.25f * Smooth(kTableFarEdge - 0.06f, kTableFarEdge, p.z));
      return c * Light(p, eye, gloss);
    }
    // Past the edge: the floor far below, in the table's shade near it.
    const float tf = (kFloorDepth - eye.y) / ray.y;
    const glm::vec3 f = eye + tf * ray;
    if (f.z < kWallZ) {
      const float shade = Smooth(kTableFarEdge, kTableFarEdge + 3.5f, f.z);
      const float tile = (static_cast<int>(std::floor(f.x / 3)) + static_cast<int>(std::floor(f.z / 3))) & 1;
      return Rgb{0.28f, 0.25f, 0.23f} * ((0.35f + 0.45f * shade) * (0.92f + 0.08f * tile));
    }
  }
  // The wall behind, lit from the lamp's side and fading upwards.
  const float tw = (kWallZ - eye.z) / std::max(ray.z, 1e-4f);
  const glm::vec3 w = eye + tw * ray;
  const float lit = 0.55f + 0.35f * Smooth(-12, 4, -std::abs(w.x - kLamp.x)) - 0.02f * std::max(w.y, 0.0f);
  return Rgb{0.74f, 0.7f, 0.62f} * std::clamp(lit, 0.3f, 1.0f);
}

}  // namespace

MarkerFace MarkerFace::StandIn() {
  constexpr int kCode[4][4] = {{1, 0, 1, 1}, {0, 1, 0, 0}, {1, 1, 0, 1}, {0, 0, 1, 0}};
  MarkerFace face;
  face.cells = 8;
  face.markerCells = 6;
  face.ink.assign(64, 0);
  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= 6; ++c) {
      const bool border = r == 1 || r == 6 || c == 1 || c == 6;
      face.ink[static_cast<std::size_t>(r * 8 + c)] = border ? 1 : static_cast<std::uint8_t>(kCode[r - 2][c - 2]);
    }
  }
  return face;
}

void PaintTableTop(Texture& picture, const CameraIntrinsics& lens, const MarkerPose& pose, const MarkerFace* face) {
  if (face != nullptr && !face->valid()) face = nullptr;
  const glm::mat4 toMarker = glm::inverse(pose.MarkerToCamera());
  const glm::vec3 eye(toMarker[3]);
  const float w = static_cast<float>(picture.width()), h = static_cast<float>(picture.height());
  // 2 x 2 samples a pixel keep the code's edges and the far planks clean.
  constexpr float kOffsets[2] = {0.25f, 0.75f};
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      Rgb sum{0, 0, 0};
      for (float oy : kOffsets) {
        for (float ox : kOffsets) {
          const float u = static_cast<float>(x) + ox;
          const float down = h - (static_cast<float>(y) + oy);  // lens rows run top-down
          const glm::vec3 inCamera((u - lens.cx) / lens.fx, (lens.cy - down) / lens.fy, 1);
          const glm::vec3 ray = glm::normalize(glm::vec3(toMarker * glm::vec4(inCamera, 0)));
          sum = sum + Sample(eye, ray, face);
        }
      }
      // A phone lens darkens towards its corners.
      const float cx = (static_cast<float>(x) / w - 0.5f) * 2, cy = (static_cast<float>(y) / h - 0.5f) * 2;
      const float vignette = 1 - 0.22f * (cx * cx + cy * cy) * 0.5f;
      const float noise = 0.985f + 0.03f * Hash(x, y);
      const Rgb c = sum * (0.25f * vignette * noise);
      picture.SetPixel(x, y, {std::min(c.r, 1.0f), std::min(c.g, 1.0f), std::min(c.b, 1.0f), 1});
    }
  }
}

}  // namespace brisko
