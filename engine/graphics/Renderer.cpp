/*
 * Holds a renderer's materials, shared until its own copies are asked for, and remembers by
 * address which entries are copies. Setting materials leaves that record alone; the next call for
 * copies brings it into step with the list.
 */
#include "engine/graphics/Renderer.h"

#include "engine/base/Fields.h"

#include <algorithm>

namespace Engine {
namespace {

const Asset<Material> NoMaterial;
constexpr std::string_view InstanceSuffix = " (Instance)";

} // namespace

EnumNames NamesOf(ShadowCasting)
{
    using enum ShadowCasting;
    static constexpr EnumName Names[] = {{Off, "off"}, {On, "on"}, {ShadowsOnly, "shadowsOnly"}};
    return Names;
}

void Renderer::ListFields(Fields& fields)
{
    Drawable::ListFields(fields);
    FIELDS(fields, materials);
    fields("castShadows", shadowCasting);
    FIELDS(fields, receivesShadows);
}

const Asset<Material>& Renderer::GetMaterial() const
{
    return materials.empty() ? NoMaterial : materials.front();
}

void Renderer::SetMaterial(Asset<Material> newMaterial)
{
    if (materials.empty())
        materials.push_back(std::move(newMaterial));
    else
        materials.front() = std::move(newMaterial);
}

void Renderer::SetSharedMaterials(std::vector<Asset<Material>> newMaterials)
{
    materials = std::move(newMaterials);
}

const std::vector<Asset<Material>>& Renderer::Materials()
{
    for (Asset<Material>& material : materials) {
        // Empty slots stay empty and earlier copies are kept, so a repeated call copies nothing
        // new. A shared material held in two slots gets two copies, one for each.
        if (!material || std::ranges::count(instances, material.Get()) > 0)
            continue;
        Asset<Material> copy = material->Copy();
        copy->SetName(material->Name() + std::string(InstanceSuffix));
        instances.push_back(copy.Get());
        material = std::move(copy);
    }
    // A replaced copy must leave the record: a later material at the same address would pass for
    // this renderer's own and never be copied.
    std::erase_if(instances, [&](const Material* instance) {
        return std::ranges::none_of(materials, [&](const Asset<Material>& held) { return held.Get() == instance; });
    });
    return materials;
}

Asset<Material> Renderer::InstanceMaterial()
{
    return Materials().empty() ? Asset<Material>() : Materials().front();
}

} // namespace Engine
