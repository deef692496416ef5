/*
 * Turns a mesh's separate streams into the two interleaved vertex arrays that go to the device,
 * and tells the device how to read them. The structs' own sizes and offsets are used for the
 * description, so a field may move without a change here, but a new one needs both filling and
 * describing.
 */
#include "engine/graphics/gl/MeshLayout.h"

#include "engine/meshes/Mesh.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace Engine::Gl {
namespace {

// Attributes 0 to 3 are the flat vertices' (DrawList::ClipVertex); meshes are drawn from a vertex array of their own.
enum Attribute : GLuint { Position, Normal, Uv, Uv2, Colour, Thickness };

// T gives the stride. Bytes are normalized, so a colour's 255 reaches the program as 1.0, while
// floats pass as they are. The offset goes in as a pointer because it counts from the start of the
// bound buffer.
template <class T>
void Describe(GLuint index, GLint size, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, type == GL_UNSIGNED_BYTE, sizeof(T),
                          reinterpret_cast<const void*>(offset));
}

template <class T>
T At(const std::vector<T>& stream, std::size_t index, T fallback)
{
    return index < stream.size() ? stream[index] : fallback;
}

} // namespace

// The positions set the count: missing normals are filled in, and surplus ones are ignored.
std::vector<ShapeVertex> ShapeVerticesOf(const std::vector<Vector3>& positions, const std::vector<Vector3>& normals)
{
    std::vector<ShapeVertex> shape(positions.size());
    for (std::size_t index = 0; index < shape.size(); ++index)
        shape[index] = {positions[index], Normalized(At(normals, index, UnknownNormal))};
    return shape;
}

std::vector<StreamVertex> StreamVerticesOf(const Mesh& mesh)
{
    // As many as ShapeVerticesOf makes of the same mesh, since one index reads from both buffers.
    std::vector<StreamVertex> streams(mesh.Vertices().size());
    const std::vector<float>& thicknesses = mesh.Thicknesses();
    for (std::size_t index = 0; index < streams.size(); ++index) {
        StreamVertex& vertex = streams[index];
        vertex.uv = At(mesh.Uv(), index, Vector2(0));
        vertex.uv2 = At(mesh.Uv2(), index, Vector2(0));
        vertex.color = At(mesh.Colors(), index, Color32::White());
        vertex.thickness = At(thicknesses, index, 0.0f);
    }
    return streams;
}

void DescribeShapeVertices(unsigned buffer)
{
    // glVertexAttribPointer records the buffer bound at that moment, so this must come before the
    // descriptions.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    Describe<ShapeVertex>(Position, 3, GL_FLOAT, offsetof(ShapeVertex, position));
    Describe<ShapeVertex>(Normal, 3, GL_FLOAT, offsetof(ShapeVertex, normal));
}

void DescribeStreamVertices(unsigned buffer)
{
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    Describe<StreamVertex>(Uv, 2, GL_FLOAT, offsetof(StreamVertex, uv));
    Describe<StreamVertex>(Uv2, 2, GL_FLOAT, offsetof(StreamVertex, uv2));
    Describe<StreamVertex>(Colour, 4, GL_UNSIGNED_BYTE, offsetof(StreamVertex, color));
    Describe<StreamVertex>(Thickness, 1, GL_FLOAT, offsetof(StreamVertex, thickness));
}

} // namespace Engine::Gl
