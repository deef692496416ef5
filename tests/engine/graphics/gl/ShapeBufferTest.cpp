#include "engine/graphics/gl/Context.h"
#include "engine/graphics/gl/MeshBuffers.h"
#include "engine/graphics/gl/MeshLayout.h"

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
    ShapeBuffer buffer;
    EXPECT_EQ(buffer.Buffer(pose.size()), 0u);
    buffer.UploadWhenDrawn(unmade);
    EXPECT_EQ(buffer.Buffer(pose.size()), 0u);
    EXPECT_FALSE(buffer.IsPending());

    buffer.UploadWhenDrawn([&] { return std::optional<std::span<const ShapeVertex>>(pose); });
    const unsigned drawn = buffer.Buffer(pose.size());
    ASSERT_NE(drawn, 0u);
    buffer.UploadWhenDrawn(unmade);
    EXPECT_EQ(buffer.Buffer(pose.size()), drawn);
    EXPECT_TRUE(AreSame(Held(drawn, pose.size()), pose));
}

// What it holds of one mesh is no pose of a mesh with another count of vertices, whose triangles would reach past its
// end: that mesh draws its own vertices.
TEST(ShapeBufferTest, ItIsDrawnOnlyForAMeshOfAsManyVerticesAsItHolds)
{
    RequireContext();
    const std::vector<ShapeVertex> pose = {{{1, 2, 3}, {0, 1, 0}}, {{4, 5, 6}, {0, 0, 1}}};
    ShapeBuffer buffer;
    buffer.Upload(pose);
    EXPECT_NE(buffer.Buffer(pose.size()), 0u);
    EXPECT_EQ(buffer.Buffer(pose.size() + 1), 0u);
    EXPECT_EQ(buffer.Buffer(pose.size() - 1), 0u);
}

} // namespace
} // namespace Engine::Gl
