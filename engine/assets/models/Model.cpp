/*
 * Decodes a stored glTF asset into a Model and lets the same asset be asked for as a Template. The
 * second decoder goes through the first, so both hand out the same objects.
 */
#include "engine/assets/models/Model.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/models/GltfReader.h"
#include "engine/graphics/Material.h"
#include "engine/meshes/Mesh.h"

#include <algorithm>

namespace Engine {
namespace {

// The asset's name becomes the name of the root object and the one that reading errors mention.
std::shared_ptr<Model> DecodeModel(StoredAsset& stored)
{
    const std::string& name = stored.Description().Get("name");
    ModelContent content = Gltf::Read(stored.Bytes(), name);
    return std::make_shared<Model>(std::make_shared<Template>(content.root), std::move(content.meshes),
                                   std::move(content.materials), std::move(content.clips));
}

// A model serves wherever a template does.
std::shared_ptr<Template> DecodeModelObjects(StoredAsset& stored)
{
    // A model that could not be had gives a null template.
    const Asset<Model> model = stored.As<Model>();
    return model ? model->Objects() : nullptr;
}

ENGINE_ASSET_DECODER(Model, AssetKinds::Model, DecodeModel);
ENGINE_ASSET_DECODER(Template, AssetKinds::Model, DecodeModelObjects);

} // namespace

Model::Model(std::shared_ptr<Template> objects, std::vector<Asset<Mesh>> meshes, std::vector<Asset<Material>> materials,
             std::vector<ClipData> clips)
    : objects(std::move(objects)), meshes(std::move(meshes)), materials(std::move(materials)), clips(std::move(clips))
{}

// Returns the first clip of that name. The pointer leads into the model's own list, so it must not
// outlive the model.
const ClipData* Model::FindClip(std::string_view name) const
{
    const auto found = std::ranges::find(clips, name, &ClipData::name);
    return found == clips.end() ? nullptr : &*found;
}

// Unloads the objects and the meshes, skipping null meshes.
void Model::OnUnload()
{
    objects->Unload();
    for (const Asset<Mesh>& mesh : meshes) {
        if (mesh)
            mesh->Unload();
    }
}

} // namespace Engine
