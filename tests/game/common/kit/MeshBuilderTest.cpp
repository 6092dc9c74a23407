// Shapes from the mesh builder face outwards: a triangle's front is the
// side its corners' cross product points to, which is what the renderer
// draws (its back is culled) and what its computed normal lights.
#include <functional>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Mesh.h"
#include "game/common/kit/MeshBuilder.h"

namespace brisko {
namespace {

struct Shape {
  const char* name;
  std::function<void(MeshBuilder&)> build;
  Vector3 centre;
};

// Every triangle faces away from `centre` and its vertices' normals agree.
void ExpectFacingOut(const Mesh& mesh, Vector3 centre) {
  int triangles = 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vector3 a = mesh.positions[mesh.indices[i]];
    const Vector3 b = mesh.positions[mesh.indices[i + 1]];
    const Vector3 c = mesh.positions[mesh.indices[i + 2]];
    const Vector3 n = glm::cross(b - a, c - a);
    if (glm::length(n) < 1e-6f) continue;  // a pole's collapsed corner
    ++triangles;
    const Vector3 out = (a + b + c) / 3.0f - centre;
    ASSERT_GT(glm::dot(n, out), 0) << "triangle " << i / 3 << " faces inwards";
    ASSERT_GT(glm::dot(mesh.normals[mesh.indices[i]], out), 0) << "its normal points inwards";
  }
  EXPECT_GT(triangles, 10);
}

TEST(MeshBuilder, BoxesTapersAndEllipsoidsFaceOutwardsEvenWhenPlacedMirrored) {
  const Vector3 at{1, 2, 3};
  const Shape shapes[] = {
      {"box",
       [&](MeshBuilder& m) {
         m.Box(at, {1, 2, 0.5f}, kWhite);
       },
       at},
      {"taper",
       [&](MeshBuilder& m) {
         m.Taper(at + Vector3(0, 0, 1), {1, 1}, at - Vector3(0, 0, 1), {0.4f, 0.6f}, kWhite);
       },
       at},
      {"ellipsoid",
       [&](MeshBuilder& m) {
         m.Ellipsoid(at, {0.5f, 0.7f, 0.9f}, kWhite);
       },
       at},
  };
  for (const Shape& shape : shapes) {
    for (const float mirror : {1.0f, -1.0f}) {
      SCOPED_TRACE(::testing::Message() << shape.name << (mirror < 0 ? " mirrored" : ""));
      MeshBuilder builder(shape.name);
      const glm::mat4 placement = glm::scale(glm::mat4(1), {1, mirror, 1});
      builder.SetPlacement(placement);
      shape.build(builder);
      ExpectFacingOut(*builder.Finish(), Vector3(placement * glm::vec4(shape.centre, 1)));
    }
  }
}

TEST(MeshBuilder, AFlatUvPaintsEveryVertexFromOneCell) {
  MeshBuilder builder("painted");
  builder.SetFlatUv(Vector2(0.25f, 0.75f));
  builder.Box({0, 0, 0}, {1, 1, 1}, kWhite);
  builder.SetFlatUv(std::nullopt);
  builder.Quad({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, kWhite);
  const auto mesh = builder.Finish();
  ASSERT_EQ(mesh->uvs.size(), 28u);
  for (size_t i = 0; i < 24; ++i) EXPECT_EQ(mesh->uvs[i], Vector2(0.25f, 0.75f));
  EXPECT_EQ(mesh->uvs[26], Vector2(1, 1)) << "the quad after it has its corners' own";
}

}  // namespace
}  // namespace brisko
