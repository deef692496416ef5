#pragma once

#include "engine/graphics/Vertex.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>

namespace Engine {

class Material;
class Texture;
struct Shader;

namespace Gl {
class MeshBuffers;
class ShapeBuffer;
} // namespace Gl

// A rectangle of whole pixels, counted from the bottom left corner of what is drawn into.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    std::int64_t Pixels() const { return IsEmpty() ? 0 : std::int64_t{width} * height; }
    // The rectangle with `margin` more pixels on every side.
    PixelRect Grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    PixelRect Intersection(const PixelRect& other) const;
};

// A part of a picture drawn by itself: `from` of the source, from 0 to 1, into `area` of the target.
struct PicturePart {
    Rect from;
    PixelRect area;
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
    // Whether the triangles hide behind the meshes drawn before them (without hiding anything themselves).
    bool testsDepth = false;

    bool operator==(const DrawState&) const = default;
};

// What a pass of a mesh draws.
enum class MeshPass : std::uint8_t {
    Surface,
    // The inverted hull: the back faces, pushed out along the normals.
    Outline,
    // Flattened onto the ground along the light, in the shadow's colour.
    GroundShadow,
    // The receiver again, with a projector's picture laid on it.
    Projection,
};

// Which of a mesh's triangle lists a pass draws: its own, the reduced ones for where it stands small on screen, or the
// coarse ones (Mesh::ReducedTriangles, Mesh::CoarseTriangles).
enum class MeshDetail : std::uint8_t { Full, Reduced, Coarse };

// The lights that shine on one mesh.
struct MeshLights {
    static constexpr int MaxPointLights = 4;

    // Towards the light, and its colour times its intensity; black without a directional light.
    Vector3 direction{0, 1, 0};
    Color color = Color::Black();
    int pointCount = 0;
    // Position and range; colour times intensity.
    std::array<Vector4, MaxPointLights> points{};
    std::array<Color, MaxPointLights> pointColors{};

    bool operator==(const MeshLights&) const = default;
};

// One sub-mesh in one pass.
struct MeshDraw {
    const Gl::MeshBuffers* buffers = nullptr;
    // Positions and normals of the renderer's own, where bones bend them or blend shapes change them; none: the mesh's.
    Gl::ShapeBuffer* shapes = nullptr;
    int subMesh = 0;
    MeshDetail detail = MeshDetail::Full;
    const Material* material = nullptr;
    // The shader to draw with in place of the material's (in a replacement pass).
    const Shader* shader = nullptr;
    MeshPass pass = MeshPass::Surface;
    Matrix4 localToWorld{1.0f};
    int lights = 0;
    // GroundShadow: the flattening in world space. Projection: from the world to the projector's clip space.
    Matrix4 projection{1.0f};
    Color shadowColor = Color::Clear();
    // GroundShadow: the triangles drawn close round the mesh (Mesh::IsClosed), so that those turned from the eye,
    // which the faces turned towards it cover, are left out.
    bool isClosed = false;
    // The corners of the box around it in the world, before a GroundShadow flattens it: what tells the area of the
    // picture that it may cover.
    Vector3 worldLow{0};
    Vector3 worldHigh{0};
    // Where known, the cover of the list (DrawList::CoverBoxesOf) whose boxes hold its triangles between them more
    // closely than the one box above: a skinned mesh's, one for each bone, where a limb or a blade reaches out of the
    // body's box. None: the box above alone.
    int cover = NoCover;

    static constexpr int NoCover = -1;
};

// A box in the world, by its lowest and its highest corner.
struct WorldBox {
    Vector3 low{0};
    Vector3 high{0};
};

// The triangles that one camera sees, back to front, ready for the device. It keeps no texture or material alive.
//
// Triangles draw as early as they may: right after the last batch that may touch one of their pixels, joining a batch
// that draws alike from there on, or else in a batch of their own there. Two draws over different pixels give the same
// picture in either order, and on a software device each draw call costs more than its few triangles: a list of
// cards is a few pictures, each a draw call of its own, repeated in every card.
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
        // Every vertex has the colour of the batch's first, so that a device may take it as it is rather than
        // interpolate it at every pixel.
        bool hasOneColor = true;
        Color32 firstColor;
        // Into Meshes(), for a batch that draws a mesh in place of vertices.
        int mesh = -1;
    };

    // Whether triangles may join a batch that drew before others; not where each batch must tell where it drew, as
    // the parts that a filter runs over are found from the batches.
    enum class Joining : std::uint8_t { AcrossOthers, WithTheLastOnly };

    // Empties the list for a new view.
    void Begin(const Matrix4& worldToClip, const PixelRect& viewport, Joining newJoining = Joining::AcrossOthers);

    void Add(std::span<const Vertex> triangles, const Matrix4& localToWorld, const DrawState& state);
    void AddProjected(std::span<const Vertex> triangles, const Matrix4& localToClip, const DrawState& state,
                      Color32 tint);

    // From the camera's position; and, in a replacement pass, the shader that draws in place of each material's.
    void SetView(Vector3 eye, Vector2 clipPlanes, const Shader* replacement, std::string_view replacementTag);
    Vector3 Eye() const { return eye; }
    // The camera's near and far distances.
    Vector2 ClipPlanes() const { return clipPlanes; }
    // The shader that draws a material's meshes: its own, or the replacement if its tag matches, or none.
    const Shader* ShaderFor(const Shader& own) const;

    bool IsReplacing() const { return replacement != nullptr; }

    // Whether the outlines mark their pixels for an edge pass that the view's filters run over the picture.
    void MarkOutlines() { marksOutlines = true; }
    bool MarksOutlines() const { return marksOutlines; }

    MeshDraw& AddMesh(const MeshDraw& draw);
    // The index to give MeshDraw::lights; the same lights share one.
    int AddLights(const MeshLights& meshLights);
    std::span<const MeshDraw> Meshes() const { return meshes; }
    // Whether each batch must tell where it drew (Joining::WithTheLastOnly): only then are cover boxes wanted.
    bool TellsWhereDrawn() const { return joining == Joining::WithTheLastOnly; }
    // Makes a mesh's cover boxes when they are first asked for, once the list is drawn: only then is it known which
    // of a skinned mesh's bent parts the passes drew, and which triangles.
    using CoverMaker = std::function<std::vector<WorldBox>()>;
    // Keeps what makes the boxes for the meshes that they cover, and gives the index for MeshDraw::cover.
    int AddCover(CoverMaker make);
    std::span<const WorldBox> CoverBoxesOf(const MeshDraw& draw) const;
    std::span<const MeshLights> Lights() const { return lights; }

    // Says that a texture has changed under triangles that were already added, so that all must be added again.
    void MarkStale() { isStale = true; }
    bool IsStale() const { return isStale; }

    const Matrix4& WorldToClip() const { return worldToClip; }
    const PixelRect& Viewport() const { return viewport; }
    std::span<const ClipVertex> Vertices() const
    {
        LayOut();
        return vertices;
    }
    std::span<const Batch> Batches() const
    {
        LayOut();
        return batches;
    }

private:
    // The pixels that triangles may touch, as whole rows and columns from the first to the last, both included.
    struct PixelArea {
        int left = std::numeric_limits<int>::max();
        int bottom = std::numeric_limits<int>::max();
        int right = std::numeric_limits<int>::min();
        int top = std::numeric_limits<int>::min();

        static PixelArea Everywhere();
        void Join(const PixelArea& other);
        bool Meets(const PixelArea& other) const;
        // How many pixels it holds: at most the most that the count can say, which the area of a triangle behind
        // the eye, every pixel there may be, goes past.
        std::int64_t PixelCount() const;
        // How many more pixels a box around both would hold than this one.
        std::int64_t GrowthToHold(const PixelArea& other) const;
    };

    // The pixels that a batch's triangles may touch: a box around all of them, and boxes around each few. The box
    // around a row of cards' badges holds the cards between them too, which would keep a later card's pictures from
    // joining the batches before it.
    struct BatchArea {
        static constexpr std::size_t MostParts = 16;

        PixelArea whole;
        std::array<PixelArea, MostParts> parts{};
        std::size_t partCount = 0;

        void Join(const PixelArea& area);
        bool Meets(const PixelArea& area) const;
    };

    // Consecutive vertices of one batch. The batches' own lists link them, and LayOut puts each batch's together.
    struct Span {
        int first = 0;
        int count = 0;
        int next = -1;
    };

    // Where a batch stands while the list is filled.
    struct Filling {
        BatchArea area;
        int firstSpan = -1;
        int lastSpan = -1;
    };

    // Where triangles of this state and opacity, over this area, go: into a batch, or into a new one in its place.
    struct Place {
        int batch = 0;
        bool isNew = true;
    };
    std::span<const Vertex> WithoutClearMiddle(std::span<const Vertex> triangles, const Matrix4& localToClip,
                                               const DrawState& state);
    Place PlaceFor(const DrawState& state, bool isOpaque, const PixelArea& area) const;
    int AddBatch(int at, const DrawState& state, int first, Color32 firstColor);
    PixelArea AreaOf(std::span<const ClipVertex> projected, const DrawState& state) const;
    void Append(int batch, int first, int count);
    // Puts each batch's vertices together, in the order of the batches, once triangles joined a batch out of turn.
    void LayOut() const;

    Matrix4 worldToClip{1.0f};
    PixelRect viewport;
    bool isStale = false;
    bool marksOutlines = false;
    Joining joining = Joining::AcrossOthers;
    mutable std::vector<ClipVertex> vertices;
    mutable std::vector<Batch> batches;
    mutable std::vector<Span> spans;
    mutable std::vector<Filling> fillings;
    mutable std::vector<ClipVertex> laidOut;
    mutable bool isOutOfOrder = false;
    Vector3 eye{0};
    Vector2 clipPlanes{0.3f, 1000};
    const Shader* replacement = nullptr;
    std::string_view replacementTag;
    std::vector<MeshDraw> meshes;
    std::vector<MeshLights> lights;
    struct Cover {
        CoverMaker make;
        std::vector<WorldBox> boxes;
    };
    mutable std::vector<Cover> covers;
    // The triangles of a ring drawn in place of a quad, until the next are added.
    std::vector<Vertex> ring;
};

} // namespace Engine
