#include "engine/graphics/gl/MeshLayout.h"

#include "engine/graphics/gl/MeshSource.h"
#include "engine/meshes/Mesh.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace Engine::Gl {
namespace {

// Attributes 0 to 3 are the flat vertices' (DrawList::ClipVertex); meshes are drawn from a vertex array of their own.
enum Attribute : GLuint { Position, Normal, Tangent, Uv, Uv2, Colour, BoneIndex, BoneWeights, Thickness };

template <class T>
void Describe(GLuint index, GLint size, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(index);
    if (type == GL_UNSIGNED_BYTE && index == BoneIndex)
        glVertexAttribIPointer(index, size, type, sizeof(T), reinterpret_cast<const void*>(offset));
    else
        glVertexAttribPointer(index, size, type, type == GL_UNSIGNED_BYTE, sizeof(T),
                              reinterpret_cast<const void*>(offset));
}

template <class T>
T At(const std::vector<T>& stream, std::size_t index, T fallback)
{
    return index < stream.size() ? stream[index] : fallback;
}

} // namespace

std::vector<ShapeVertex> ShapeVerticesOf(const std::vector<Vector3>& positions, const std::vector<Vector3>& normals)
{
    std::vector<ShapeVertex> shape(positions.size());
    for (std::size_t index = 0; index < shape.size(); ++index)
        shape[index] = {positions[index], At(normals, index, Vector3(0, 0, -1))};
    return shape;
}

std::vector<StreamVertex> StreamVerticesOf(const Mesh& mesh)
{
    std::vector<StreamVertex> streams(mesh.Vertices().size());
    const std::vector<float>& thicknesses = mesh.Thicknesses();
    for (std::size_t index = 0; index < streams.size(); ++index) {
        StreamVertex& vertex = streams[index];
        vertex.tangent = At(mesh.Tangents(), index, Vector4(1, 0, 0, 1));
        vertex.uv = At(mesh.Uv(), index, Vector2(0));
        vertex.uv2 = At(mesh.Uv2(), index, Vector2(0));
        vertex.color = At(mesh.Colors(), index, Color32::White());
        vertex.thickness = At(thicknesses, index, 0.0f);
        const BoneWeight weight = At(mesh.BoneWeights(), index, BoneWeight{});
        // A bone that the device cannot hold moves nothing.
        for (int slot = 0; slot < BoneWeight::Count; ++slot) {
            const bool isHeld = weight.index[slot] >= 0 && weight.index[slot] < MeshSource::MaxBones;
            vertex.boneIndex[slot] = static_cast<std::uint8_t>(isHeld ? weight.index[slot] : 0);
            vertex.boneWeight[slot] = isHeld ? weight.weight[slot] : 0;
        }
    }
    return streams;
}

std::vector<Vector4> BoneRowsOf(std::span<const Matrix4> skinMatrices)
{
    std::vector<Vector4> rows;
    rows.reserve(skinMatrices.size() * MeshSource::RowsPerBone);
    for (const Matrix4& matrix : skinMatrices) {
        for (int row = 0; row < MeshSource::RowsPerBone; ++row)
            rows.emplace_back(matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]);
    }
    return rows;
}

void DescribeShapeVertices(unsigned buffer)
{
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    Describe<ShapeVertex>(Position, 3, GL_FLOAT, offsetof(ShapeVertex, position));
    Describe<ShapeVertex>(Normal, 3, GL_FLOAT, offsetof(ShapeVertex, normal));
}

void DescribeStreamVertices(unsigned buffer)
{
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    Describe<StreamVertex>(Tangent, 4, GL_FLOAT, offsetof(StreamVertex, tangent));
    Describe<StreamVertex>(Uv, 2, GL_FLOAT, offsetof(StreamVertex, uv));
    Describe<StreamVertex>(Uv2, 2, GL_FLOAT, offsetof(StreamVertex, uv2));
    Describe<StreamVertex>(Colour, 4, GL_UNSIGNED_BYTE, offsetof(StreamVertex, color));
    Describe<StreamVertex>(BoneIndex, 4, GL_UNSIGNED_BYTE, offsetof(StreamVertex, boneIndex));
    Describe<StreamVertex>(BoneWeights, 4, GL_FLOAT, offsetof(StreamVertex, boneWeight));
    Describe<StreamVertex>(Thickness, 1, GL_FLOAT, offsetof(StreamVertex, thickness));
}

} // namespace Engine::Gl
