#include "engine/graphics/gl/Context.h"
#include "engine/graphics/gl/MeshBuffers.h"
#include "engine/graphics/gl/MeshLayout.h"
#include "engine/meshes/Mesh.h"

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace Engine::Gl {
namespace {

// What the device's buffer holds, as the vertices it was given.
std::vector<ShapeVertex> Held(unsigned buffer, std::size_t count)
{
    std::vector<ShapeVertex> held(count);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto bytes = static_cast<GLsizeiptr>(count * sizeof(ShapeVertex));
    if (const void* mapped = glMapBufferRange(GL_ARRAY_BUFFER, 0, bytes, GL_MAP_READ_BIT)) {
        std::copy_n(static_cast<const ShapeVertex*>(mapped), count, held.begin());
        glUnmapBuffer(GL_ARRAY_BUFFER);
    }
    return held;
}

// A mesh of that many vertices in a row, the first at x.
Asset<Mesh> Row(std::size_t count, float x = 0)
{
    const Asset<Mesh> mesh = Mesh::Create();
    std::vector<Vector3> positions;
    for (std::size_t vertex = 0; vertex < count; ++vertex)
        positions.emplace_back(x + static_cast<float>(vertex), 0, 0);
    mesh->SetVertices(std::move(positions));
    return mesh;
}

bool AreSame(std::span<const ShapeVertex> first, std::span<const ShapeVertex> second)
{
    return std::ranges::equal(first, second, [](const ShapeVertex& a, const ShapeVertex& b) {
        return a.position == b.position && a.normal == b.normal;
    });
}

// Vertices that could not be made leave the buffer as it was: the last pose drawn, or, before any, nothing, which
// has the device draw the mesh's own vertices in its place.
TEST(ShapeBufferTest, VerticesThatCouldNotBeMadeLeaveWhatTheBufferHeld)
{
    RequireContext();
    const auto unmade = [] { return std::optional<std::span<const ShapeVertex>>(); };
    const std::vector<ShapeVertex> pose = {{{1, 2, 3}, {0, 1, 0}}, {{4, 5, 6}, {0, 0, 1}}};
    const Asset<Mesh> mesh = Row(pose.size());
    ShapeBuffer buffer;
    EXPECT_EQ(buffer.Buffer(mesh->DeviceBuffers()), 0u);
    buffer.UploadWhenDrawn(unmade);
    EXPECT_EQ(buffer.Buffer(mesh->DeviceBuffers()), 0u);
    EXPECT_FALSE(buffer.IsPending());

    buffer.UploadWhenDrawn([&] { return std::optional<std::span<const ShapeVertex>>(pose); });
    const unsigned drawn = buffer.Buffer(mesh->DeviceBuffers());
    ASSERT_NE(drawn, 0u);
    buffer.UploadWhenDrawn(unmade);
    EXPECT_EQ(buffer.Buffer(mesh->DeviceBuffers()), drawn);
    EXPECT_TRUE(AreSame(Held(drawn, pose.size()), pose));
}

// What it holds of one mesh is no pose of another, nor of the same mesh once its vertices changed: the triangles of
// one with more vertices would reach past its end, and those of one with as many would stand on another's shape.
// That mesh draws its own vertices.
TEST(ShapeBufferTest, ItIsDrawnOnlyWithTheMeshThatItsVerticesWereMadeFrom)
{
    RequireContext();
    const std::vector<ShapeVertex> pose = {{{1, 2, 3}, {0, 1, 0}}, {{4, 5, 6}, {0, 0, 1}}};
    const Asset<Mesh> mesh = Row(pose.size());
    ShapeBuffer buffer;
    buffer.Upload(pose, mesh->DeviceBuffers());
    EXPECT_NE(buffer.Buffer(mesh->DeviceBuffers()), 0u);

    const Asset<Mesh> others[] = {Row(pose.size() + 1), Row(pose.size() - 1), Row(pose.size(), 10)};
    for (const Asset<Mesh>& other : others)
        EXPECT_EQ(buffer.Buffer(other->DeviceBuffers()), 0u) << other->VertexCount() << " vertices";

    mesh->SetVertices(Row(pose.size(), 20)->Vertices());
    EXPECT_EQ(buffer.Buffer(mesh->DeviceBuffers()), 0u) << "the same mesh, moved";
}

} // namespace
} // namespace Engine::Gl
