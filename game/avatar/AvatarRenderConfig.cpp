/*
 * Writes outline widths, shadow and light colours, an attribute colour and a joint's position into
 * the materials of a character. The outline and colour configs hold only settings, and a caller
 * hands them one renderer at a time through ApplyConfig; both choose by the material's name and
 * write only properties that the material has. SendShaderProperty works by itself: its start finds
 * one material and one joint by name, and each late update copies the joint's position across.
 * Where a renderer's own copies are written rather than its shared materials, other renderers with
 * the same material keep their values.
 */
#include "game/avatar/AvatarRenderConfig.h"

#include "engine/base/Log.h"
#include "engine/base/Regex.h"
#include "engine/base/Strings.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/avatar/Nodes.h"

namespace VQX {
namespace {

constexpr std::string_view OutlineWidthProperty = "_Outline_Width";
constexpr std::string_view ShadowColorProperty = "_ShadowColor";
constexpr std::string_view LightColorProperty = "_LightColor";
constexpr std::string_view ColorIdProperty = "_Color_ID";
constexpr std::string_view InstanceSuffix = "(Instance)";
// The attributes Zan to Chi, 1 to 7, are the colours 0 to 6; any other is the fourth.
constexpr int LastAttribute = 7;
constexpr int OtherAttributeColor = 3;
// The wardens' pictures light a face flat, with a blush: a face turned from the light falls only this far towards
// the body's shadow, so that her eyes stay clear in it.
constexpr std::string_view FaceMaterialName = "FACE";
constexpr float FaceShadowShare = 0.4f;

// Takes out the first "(Instance)" and the blanks around the rest, so "BODY_01 (Instance)" gives
// "BODY_01" and a pattern tied to the end of the name still matches an engine copy.
std::string PlainName(std::string name)
{
    if (const std::size_t at = name.find(InstanceSuffix); at != std::string::npos)
        name.erase(at, InstanceSuffix.size());
    return Engine::Strings::Trim(name);
}

// An invalid pattern counts as no match, so the entries after it in the list still get their turn.
bool Matches(const std::string& pattern, const std::string& name)
{
    const Engine::Regex expression(pattern);
    if (!expression.IsValid()) {
        Log::Warning("outline pattern is no expression: {}", pattern);
        return false;
    }
    return expression.IsMatch(name);
}

// ApplyConfig holds back NoAttribute, so the fallback serves values below 0 or above 7: an 8 gives
// colour 3.
int AttributeColor(int attribute)
{
    return attribute >= 1 && attribute <= LastAttribute ? attribute - 1 : OtherAttributeColor;
}

} // namespace

VQX_COMPONENT(AvatarOutlineConfig, "VQX.AvatarOutlineConfig");
VQX_COMPONENT(AvatarRenderConfig, "VQX.AvatarRenderConfig");
VQX_COMPONENT(SendShaderProperty, "VQX.SendShaderProperty");

void AvatarOutlineConfig::Elem::ListFields(Fields& fields)
{
    FIELDS(fields, pattern, outlineWidth);
}

void AvatarOutlineConfig::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, isEnableApplyOutline, matchList);
}

void AvatarOutlineConfig::ApplyConfig(Renderer& renderer) const
{
    if (!isEnableApplyOutline || renderer.SharedMaterials().empty())
        return;
    for (std::size_t slot = 0; slot < renderer.SharedMaterials().size(); ++slot) {
        const Asset<Material>& shared = renderer.SharedMaterials()[slot];
        if (!shared || !shared->HasProperty(OutlineWidthProperty))
            continue;
        const std::string name = PlainName(shared->Name());
        const auto match =
            std::ranges::find_if(matchList, [&](const Elem& elem) { return Matches(elem.pattern, name); });
        // Only a match asks for Materials(), the renderer's own copies; a slot without one is left
        // alone. The slot found in the shared list is used as the index into the copies.
        if (match != matchList.end())
            renderer.Materials()[slot]->SetFloat(OutlineWidthProperty, match->outlineWidth);
    }
}

void AvatarRenderConfig::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, hairShadowColor, bodyShadowColor, dressShadowColor, lightColor);
}

// The order of the tests decides for a name with several of the words: "BODY_DRESS" is Dress. The
// search minds upper and lower case, and a face counts as Body.
AvatarRenderConfig::AvatarMaterialType AvatarRenderConfig::MaterialTypeOf(std::string_view materialName)
{
    if (materialName.find("DRESS") != std::string_view::npos)
        return AvatarMaterialType::Dress;
    if (materialName.find("BODY") != std::string_view::npos || materialName.find("FACE") != std::string_view::npos)
        return AvatarMaterialType::Body;
    if (materialName.find("HAIR") != std::string_view::npos)
        return AvatarMaterialType::Hair;
    return AvatarMaterialType::Invalid;
}

Color AvatarRenderConfig::ShadowColorOf(std::string_view materialName) const
{
    switch (MaterialTypeOf(materialName)) {
    case AvatarMaterialType::Hair:
        return hairShadowColor;
    case AvatarMaterialType::Body:
        // The blend starts at the light colour and goes 0.4 of the way to the shadow: with a light
        // channel of 1 and a shadow channel of 0.5 the face gets 0.8.
        if (materialName.find(FaceMaterialName) != std::string_view::npos)
            return Lerp(lightColor, bodyShadowColor, FaceShadowShare);
        return bodyShadowColor;
    // Invalid lands here too, so a material with none of the known words takes the dress's shadow.
    default:
        return dressShadowColor;
    }
}

void AvatarRenderConfig::ApplyConfig(Renderer& renderer, int attribute, bool isWriteShared) const
{
    if (renderer.SharedMaterials().empty())
        return;
    // Writing the shared materials changes them for each renderer that uses them; writing the
    // copies changes this renderer alone.
    const std::vector<Asset<Material>>& materials = isWriteShared ? renderer.SharedMaterials() : renderer.Materials();
    for (const Asset<Material>& material : materials) {
        if (!material)
            continue;
        // The name goes in with its copy suffix, as "(Instance)" holds none of the upper case
        // words that MaterialTypeOf looks for.
        if (material->HasProperty(ShadowColorProperty))
            material->SetColor(ShadowColorProperty, ShadowColorOf(material->Name()));
        if (material->HasProperty(LightColorProperty))
            material->SetColor(LightColorProperty, lightColor);
        if (attribute != NoAttribute && material->HasProperty(ColorIdProperty))
            material->SetInt(ColorIdProperty, AttributeColor(attribute));
    }
}

namespace {

// These arrays are indexed by the enums of SendShaderProperty, so their entries must keep the
// order of the enumerators, and a new enumerator needs a text here.
constexpr std::array MaterialNames = {"HAIR", "FACE", "BODY", "DRESS"};
constexpr std::array MaterialOptions = {"", "trans", "noline"};
constexpr std::array PropertyNames = {"ZOffsetBase"};
constexpr std::array TransNodeNames = {"j_hip"};

// The enumerator's number is the index and is not checked against the size of the array.
template <class Names, class Enum>
std::string_view TextOf(const Names& names, Enum value)
{
    return names[static_cast<std::size_t>(value)];
}

} // namespace

void SendShaderProperty::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, materialName, materialOption, propertyName, targetTransNode);
}

// Both words may stand anywhere in the name: DRESS with trans takes "DRESS_01_trans". With the
// option None the first word is enough, so that name is wanted then as well.
bool SendShaderProperty::IsWanted(const Material& candidate) const
{
    const std::string& name = candidate.Name();
    return name.find(TextOf(MaterialNames, materialName)) != std::string::npos &&
           (materialOption == MaterialOption::None ||
            name.find(TextOf(MaterialOptions, materialOption)) != std::string::npos);
}

void SendShaderProperty::OnStart()
{
    trans = {};
    material = nullptr;
    for (const Ref<Renderer>& renderer : GetGameObject()->GetComponentsInChildren<Renderer>(Inactive::Include)) {
        const auto& shared = renderer->SharedMaterials();
        // The shared materials are looked through first, so Materials() is asked only of the one
        // renderer that has a wanted material. The search ends with that renderer, inactive ones
        // included.
        if (std::ranges::none_of(shared, [this](const Asset<Material>& m) { return m && IsWanted(*m); }))
            continue;
        for (const Asset<Material>& copy : renderer->Materials()) {
            if (copy && IsWanted(*copy)) {
                material = copy;
                break;
            }
        }
        break;
    }
    const std::string_view node = TextOf(TransNodeNames, targetTransNode);
    // The first node whose name contains the text wins; the walk goes on, but the test on trans
    // keeps later ones out.
    EachNode(GetTransform(), [&](const Ref<Transform>& candidate) {
        if (!trans && candidate->GetGameObject()->Name().find(node) != std::string::npos)
            trans = candidate;
    });
    // The shader's name for the property has a leading underscore: ZOffsetBase becomes
    // "_ZOffsetBase".
    property = fmt::format("_{}", TextOf(PropertyNames, propertyName));
    if (material)
        Log::Info("dress:{}property:{} / {}", material->Name(), property, material->HasProperty(property));
    else
        Log::Info("No Material");
    Log::Info("trans:{}", trans ? trans->GetGameObject()->Name() : "none");
}

// Does nothing unless OnStart found both the joint and the material. The fourth component is sent
// as 0.
void SendShaderProperty::OnLateUpdate()
{
    if (trans && material)
        material->SetVector(property, Vector4(trans->Position(), 0));
}

} // namespace VQX
