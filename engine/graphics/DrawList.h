#pragma once

#include "engine/graphics/Vertex.h"

#include <cstdint>
#include <optional>

namespace Engine {

class Material;
class Texture;

// A rectangle of whole pixels, counted from the bottom left corner of what is drawn into.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    PixelRect Intersection(const PixelRect& other) const;
};

// What triangles have to do with the stencil masks around them.
enum class MaskRole : std::uint8_t { Content, Open, Close };

// How triangles are drawn. Neighbours in a list that agree on all of it share one draw call.
struct DrawState {
    // None: the material's `_MainTex`, or else white.
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    // The reduction of the texture to sample; none leaves the choice to each pixel, which is slower.
    std::optional<std::uint8_t> mipLevel;
    bool repeats = false;
    std::optional<PixelRect> clip;
    // The number of stencil masks that are open around the triangles.
    std::uint8_t maskDepth = 0;
    MaskRole maskRole = MaskRole::Content;

    bool operator==(const DrawState&) const = default;
};

// The triangles that one camera sees, back to front, ready for the device. It keeps no texture or material alive.
class DrawList {
public:
    static constexpr int MaxMaskDepth = 4;

    struct ClipVertex {
        Vector4 position;
        Color32 color;
        Vector2 uv;
        Vector2 uv2;
    };

    struct Batch {
        DrawState state;
        int first = 0;
        int count = 0;
        bool hasOpaqueColors = true;
    };

    // Empties the list for a new view.
    void Begin(const Matrix4& worldToClip, const PixelRect& viewport);

    void Add(std::span<const Vertex> triangles, const Matrix4& localToWorld, const DrawState& state);
    void AddProjected(std::span<const Vertex> triangles, const Matrix4& localToClip, const DrawState& state,
                      Color32 tint);

    // Says that a texture has changed under triangles that were already added, so that all must be added again.
    void MarkStale() { isStale = true; }
    bool IsStale() const { return isStale; }

    const Matrix4& WorldToClip() const { return worldToClip; }
    const PixelRect& Viewport() const { return viewport; }
    std::span<const ClipVertex> Vertices() const { return vertices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    Matrix4 worldToClip{1.0f};
    PixelRect viewport;
    bool isStale = false;
    std::vector<ClipVertex> vertices;
    std::vector<Batch> batches;
};

} // namespace Engine
