#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Template.h"

#include <vector>

namespace Engine {

class Material;
class Mesh;

// A model from a glTF binary file (AssetKinds::Model): its objects, which are also its Template, its meshes, its
// materials and its clips. See docs/components/models.md.
class Model : public Resource {
public:
    Model(std::shared_ptr<Template> objects, std::vector<Asset<Mesh>> meshes, std::vector<Asset<Material>> materials,
          std::vector<ClipData> clips);

    // The file's scene under one object named after the model.
    const std::shared_ptr<Template>& Objects() const { return objects; }
    const std::vector<Asset<Mesh>>& Meshes() const { return meshes; }
    const std::vector<Asset<Material>>& Materials() const { return materials; }
    const std::vector<ClipData>& Clips() const { return clips; }
    // Null for a name it does not have.
    const ClipData* FindClip(std::string_view name) const;

private:
    void OnUnload() override;

    std::shared_ptr<Template> objects;
    std::vector<Asset<Mesh>> meshes;
    std::vector<Asset<Material>> materials;
    std::vector<ClipData> clips;
};

} // namespace Engine
