/*
 * Decodes a stored template into a single object tree in the scene for templates, and clones that
 * tree on demand. The template owns the original and destroys it when unloaded or deleted.
 */
#include "engine/assets/Template.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

std::shared_ptr<Template> DecodeTemplate(StoredAsset& stored)
{
    const Markup holder = Markup::Parse(stored.Bytes(), stored.Description().Get("name"));
    // The front() below relies on this check.
    if (holder.children.size() != 1)
        throw ContentError(holder.place, "a template holds one object");
    ObjectBuilder builder(*Scenes::Templates(), std::bind_front(&StoredAsset::LoadUsed, &stored));
    return std::make_shared<Template>(builder.Build(holder).front());
}

ENGINE_ASSET_DECODER(Template, AssetKinds::Template, DecodeTemplate);

} // namespace

Template::Template(Ref<GameObject> original) : original(std::move(original)) {}

Template::~Template()
{
    OnUnload();
}

Ref<GameObject> Template::Instantiate(Ref<GameObject> parent) const
{
    return original->Clone(std::move(parent));
}

void Template::OnUnload()
{
    // An unload may come before the destructor, which calls this again; the test skips an original
    // that is gone.
    if (original)
        original->DestroyNow();
}

} // namespace Engine
