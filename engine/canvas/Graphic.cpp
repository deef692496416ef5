/*
 * Builds and caches what a canvas draws for one object: a mesh and a material, each made anew at
 * the first request after it was marked dirty. Setters and field changes only mark. The mesh comes
 * from OnPopulateMesh, the enabled MeshEffects and OnFinishMesh in turn, the material from a chain
 * of enabled MaterialModifiers. IsHit answers for the pointer by walking up the parents, using the
 * same CanvasNode entries that OnEnable and OnDisable keep up to date.
 */
#include "engine/canvas/Graphic.h"

#include "engine/base/Fault.h"
#include "engine/base/Fields.h"
#include "engine/base/PerRun.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasNode.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/scene/EnabledComponents.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

struct State {
    Asset<Material> defaultMaterial = Material::Create();
    int rebuildCount = 0;
};

PerRun<State> state;

// The cross product of two sides; the factor of two cancels out in the ratio that
// MeasureFirstTriangle takes.
float DoubleArea(Vector2 a, Vector2 b, Vector2 c)
{
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

// The first triangle that shows anything speaks for the mesh: in a sliced image that is a corner, which is not
// stretched.
void MeasureFirstTriangle(GraphicMesh& mesh)
{
    const VertexList& vertices = mesh.vertices;
    for (std::size_t first = 0; first + 2 < vertices.size(); first += 3) {
        const Vertex& a = vertices[first];
        const Vertex& b = vertices[first + 1];
        const Vertex& c = vertices[first + 2];
        if (const float area = DoubleArea(a.position, b.position, c.position); area > 0) {
            // A quad of 100 x 50 units over the whole texture gives 1 / 5000 = 0.0002.
            mesh.uvDensity = DoubleArea(a.uv, b.uv, c.uv) / area;
            mesh.pixelAnchor = a.position;
            return;
        }
    }
}

bool LiesBeyondTexture(const Vertex& vertex)
{
    // Keeps rounding at the texture's edge from counting as repetition: 1.0005 still lies within,
    // 1.01 does not.
    constexpr float Tolerance = 0.001f;
    const Vector2 fromMiddle = glm::abs(vertex.uv - 0.5f);
    return std::max(fromMiddle.x, fromMiddle.y) > 0.5f + Tolerance;
}

bool Covers(const GameObject& object, Vector2 screenPoint, const Camera* camera)
{
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    return rect && rect->ContainsScreenPoint(screenPoint, camera);
}

bool PassesFilters(const GameObject& object, Vector2 screenPoint, const Camera* camera)
{
    return std::ranges::all_of(EnabledComponents<RaycastFilter>(object), [&](RaycastFilter* filter) {
        return filter->IsRaycastLocationValid(screenPoint, camera);
    });
}

} // namespace

int Graphic::RebuildCount()
{
    return state->rebuildCount;
}

const Asset<Material>& Graphic::DefaultMaterial()
{
    return state->defaultMaterial;
}

void Graphic::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, color, material, maskable);
    fields("raycast", raycastTarget);
}

void Graphic::SetColor(Color newColor)
{
    // The exchange stores the new colour and compares the old one, so setting the same colour
    // again costs no rebuild.
    if (std::exchange(color, newColor) != newColor)
        SetVerticesDirty();
}

const Asset<Material>& Graphic::GetMaterial() const
{
    return material ? material : DefaultMaterial();
}

void Graphic::SetMaterial(Asset<Material> newMaterial)
{
    material = std::move(newMaterial);
    SetMaterialDirty();
}

Ref<RectTransform> Graphic::GetRectTransform() const
{
    return GetComponent<RectTransform>();
}

Rect Graphic::GetRect() const
{
    const auto* rect = dynamic_cast<const RectTransform*>(&Transform::Of(*GetGameObject()));
    return rect ? rect->GetRect() : Rect{};
}

Canvas* Graphic::GetCanvas() const
{
    return Canvas::Around(*GetGameObject());
}

// The graphic's own rect and the groups are asked first; then each object from here upwards may
// refuse the point. Masks count only for a maskable graphic, filters for any.
bool Graphic::IsHit(Vector2 screenPoint, const Camera* camera) const
{
    if (!Covers(*GetGameObject(), screenPoint, camera) || !CanvasGroup::AllowsRaycasts(*GetGameObject()))
        return false;

    for (Ref<GameObject> at = GetGameObject(); at; at = at->Parent()) {
        const GameObject& object = *at;
        const CanvasNode node = CanvasNode::Of(object);
        if (maskable && (node.mask || node.rectMask) && !Covers(object, screenPoint, camera))
            return false;
        if (!PassesFilters(object, screenPoint, camera))
            return false;
        // Asked last, so that the mask and filters on the canvas's own object still count before
        // the walk ends there.
        if (node.canvas && node.canvas->OverridesSorting())
            break;
    }
    return true;
}

void Graphic::SetLayoutDirty()
{
    if (IsActiveAndEnabled())
        Layout::MarkDirty(*GetTransform());
}

void Graphic::SetAllDirty()
{
    SetVerticesDirty();
    SetMaterialDirty();
    SetLayoutDirty();
}

const GraphicMesh& Graphic::Mesh()
{
    const Rect rect = GetRect();
    if (isMeshDirty || rect != meshRect) {
        // Cleared before the rebuild, so that a mark set while building lasts until the next call.
        isMeshDirty = false;
        meshRect = rect;
        RebuildMesh();
    }
    return mesh;
}

const Material* Graphic::MaterialForDrawing()
{
    if (std::exchange(isMaterialDirty, false)) {
        modifiedMaterial = GetMaterial();
        // Each modifier gets the result of the one before, so their order matters.
        for (MaterialModifier* modifier : EnabledComponents<MaterialModifier>(*GetGameObject()))
            modifiedMaterial = modifier->GetModifiedMaterial(modifiedMaterial);
        // Null stands for the default material, and the painter relies on it: it skips a fully
        // transparent mesh only if there is no material.
        if (modifiedMaterial == DefaultMaterial())
            modifiedMaterial = {};
    }
    return modifiedMaterial.Get();
}

void Graphic::OnEnable()
{
    GetGameObject()->GetOrAddComponent<RectTransform>();
    // A canvas draws one graphic of an object, and this one would hide the other.
    if (const Graphic* other = CanvasNode::Of(*GetGameObject()).graphic; other && other != this)
        ReportFault(fmt::format("{} has a second graphic", GetGameObject()->Path()));
    // Replaces a graphic entered earlier, so the one enabled last is drawn.
    CanvasNode::Enter(&CanvasNode::graphic, *this);
    SetAllDirty();
}

void Graphic::OnDisable()
{
    // Clears the slot only if it still holds this graphic; another that has taken it stays.
    CanvasNode::Leave(&CanvasNode::graphic, *this);
    // Marked directly, since SetLayoutDirty does nothing for a graphic that is not active and
    // enabled.
    Layout::MarkDirty(*GetTransform());
}

void Graphic::OnFieldsChanged()
{
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetRectSize(Vector2 size)
{
    const Ref<RectTransform> rect = GetRectTransform();
    // Both anchors meet at the pivot's share of the way between them: 0 and 1 with a pivot of 0.5
    // become 0.5. The rect then no longer stretches between two anchors.
    const Vector2 anchor = glm::mix(rect->AnchorMin(), rect->AnchorMax(), rect->Pivot());
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
}

void Graphic::OnPopulateMesh(VertexList& vertices)
{
    AddQuad(vertices, GetRect(), WholeTexture, Color32::From(color));
}

// The order counts: effects change what OnPopulateMesh made, and the bounds and flags are taken
// last, so that they include what OnFinishMesh adds.
void Graphic::RebuildMesh()
{
    ++state->rebuildCount;
    mesh.vertices.clear();
    OnPopulateMesh(mesh.vertices);
    for (MeshEffect* effect : EnabledComponents<MeshEffect>(*GetGameObject()))
        effect->ModifyMesh(mesh.vertices);
    // Before the finish, which may put shadows at any offset in front.
    MeasureFirstTriangle(mesh);
    OnFinishMesh(mesh.vertices);
    mesh.bounds = BoundsOf(mesh.vertices);
    // A mesh without vertices counts as transparent too.
    mesh.isTransparent = std::ranges::all_of(mesh.vertices, [](const Vertex& vertex) { return vertex.color.a == 0; });
    mesh.repeats = std::ranges::any_of(mesh.vertices, LiesBeyondTexture);
}

Ref<Graphic> MeshEffect::GetGraphic() const
{
    return GetComponent<Graphic>();
}

void MeshEffect::RebuildGraphic() const
{
    if (const Ref<Graphic> graphic = GetGraphic())
        graphic->SetVerticesDirty();
}

void MeshEffect::OnEnable()
{
    // The mesh is cached and includes only enabled effects, so switching one on or off must mark
    // it dirty.
    RebuildGraphic();
}

void MeshEffect::OnDisable()
{
    RebuildGraphic();
}

void MeshEffect::OnFieldsChanged()
{
    RebuildGraphic();
}

} // namespace Engine
