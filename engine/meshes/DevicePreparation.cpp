#include "engine/meshes/DevicePreparation.h"

#include "engine/canvas/Image.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/gl/Device.h"
#include "engine/meshes/Mesh.h"
#include "engine/meshes/MeshRenderer.h"
#include "engine/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

template <class T>
void AddOnce(std::vector<const T*>& list, const T* item)
{
    if (item && std::ranges::find(list, item) == list.end())
        list.push_back(item);
}

void AddWithHull(std::vector<const Mesh*>& meshes, const Asset<Mesh>& mesh)
{
    if (!mesh)
        return;
    AddOnce(meshes, mesh.Get());
    AddOnce(meshes, mesh->OutlineHull().Get());
}

std::vector<const Mesh*> MeshesUnder(const GameObject& root)
{
    std::vector<const Mesh*> meshes;
    for (const Ref<MeshRenderer>& renderer : root.GetComponentsInChildren<MeshRenderer>(Inactive::Include))
        AddWithHull(meshes, renderer->SharedMesh());
    for (const Ref<SkinnedMeshRenderer>& renderer :
         root.GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include))
        AddWithHull(meshes, renderer->SharedMesh());
    return meshes;
}

// The images' pictures, which a canvas draws at their own size or through a reduction it picks.
std::vector<const Texture*> ImagePicturesUnder(const GameObject& root)
{
    std::vector<const Texture*> pictures;
    for (const Ref<Image>& image : root.GetComponentsInChildren<Image>(Inactive::Include)) {
        if (const Asset<Sprite>& sprite = image->GetSprite())
            AddOnce(pictures, sprite->GetTexture().Get());
    }
    return pictures;
}

std::vector<const Texture*> MaterialPicturesUnder(const GameObject& root)
{
    std::vector<const Texture*> pictures;
    for (const Ref<Renderer>& renderer : root.GetComponentsInChildren<Renderer>(Inactive::Include)) {
        for (const Asset<Material>& material : renderer->SharedMaterials()) {
            if (!material)
                continue;
            for (const Asset<Texture>& picture : material->Textures())
                AddOnce(pictures, picture.Get());
        }
    }
    return pictures;
}

} // namespace

void PrepareForDevice(const GameObject& root)
{
    const std::vector<const Texture*> sampled = MaterialPicturesUnder(root);
    const std::vector<const Texture*> shown = ImagePicturesUnder(root);
    for (const std::vector<const Texture*>* pictures : {&sampled, &shown})
        for (const Texture* picture : *pictures)
            picture->DecodeAhead();
    for (const Mesh* mesh : MeshesUnder(root))
        mesh->DeviceBuffers();
    for (const Texture* picture : sampled)
        picture->PrepareOnDevice();
    // A canvas draws an image's picture through the reduction nearest its size on the screen, which it picks as it
    // paints: a heads-up display of small icons made a score of pictures' reductions in its first frame.
    for (const Texture* picture : shown) {
        picture->DeviceSurface();
        picture->PrepareOnDevice();
    }
    // The reductions are drawn: a device that held them queued until the next frame's drawing would hold the
    // pictures too, past their unloading, while no frame is drawn.
    Gl::Device::Get().HandOver();
}

} // namespace Engine
