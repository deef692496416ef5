/*
 * Feeds a highlight shader two directions taken from this object's transform. The start picks one
 * material out of the renderer's shared ones and keeps it, and each update writes the current
 * directions into it. Without a renderer or a matching material the component removes itself
 * instead.
 */
#include "game/avatar/HighLightMaterialSet.h"

#include "engine/base/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace VQX {

VQX_COMPONENT(HighLightMaterialSet, "VQX.HighLightMaterialSet");

void HighLightMaterialSet::NameShader()
{
    Shader::Alias(ShaderName, ShaderNames::Highlight);
}

void HighLightMaterialSet::OnStart()
{
    trans = GetTransform();
    if (!GetComponent<Renderer>()) {
        Log::Info("No Renderer");
        DestroyComponentNow();
        return;
    }
    mat = FindMaterial();
    if (!mat) {
        Log::Info("No Shader:Shader Forge/HighLight3");
        DestroyComponentNow();
        return;
    }
    // A missing property is only logged: the component stays, and updates go on writing both.
    if (!mat->HasProperty(PropNameUpDir))
        Log::Info("None _UpDir");
    if (!mat->HasProperty(PropNameHighLightDir))
        Log::Info("None _HighLightDir");
}

Asset<Material> HighLightMaterialSet::FindMaterial() const
{
    const Shader* wanted = Shader::Find(ShaderName);
    for (const Asset<Material>& material : GetComponent<Renderer>()->SharedMaterials()) {
        if (!material)
            continue;
        Log::Info("Shader:{}", material->Name());
        // Compared by address, not by name; the first match ends the search.
        if (&material->GetShader() == wanted)
            return material;
    }
    return {};
}

void HighLightMaterialSet::OnUpdate()
{
    if (!mat || !trans)
        return;
    // A w of 0 marks a direction, which a translation does not move.
    mat->SetVector(PropNameUpDir, Vector4(trans->Up(), 0));
    mat->SetVector(PropNameHighLightDir, Vector4(-trans->Right(), 0));
}

} // namespace VQX
