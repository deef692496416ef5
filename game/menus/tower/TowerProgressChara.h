#pragma once

#include "game/menus/nest/NestInvDefine.h"
#include "game/menus/tower/MenuTowerMain.h"

#include <string>

namespace VQX {
class ImageAssetController;
} // namespace VQX

namespace VQX::ResourceUtil {
class ResourceLoader;
}

namespace VQX::Menu {

// The favourite character's small picture, standing on the floor the player has reached. It lies in the floor list's
// content, out of the rows' layout, one row height up for each floor.
class MenuTowerMain::ProgressChara : public Component {
public:
    using EMiniCharImageType = NestInvDefine::EMiniCharImageType;
    static constexpr float MoveTime = 0.3f;
    static constexpr float TurnTime = 0.1f;

    // Takes the character's four pictures, in `EMiniCharImageType` order, from the loader that preloaded them.
    void SetData(std::string characterId, const ResourceUtil::ResourceLoader& loader, float rowHeight);
    // Below 0 the character is hidden.
    void SetPosIndex(int index);
    int PosIndex() const { return posIndex; }
    // Glides to that floor; the index it stands on stays as it was.
    Task MovePos(int index);
    // Turns away, takes the other picture and turns back.
    Task ChangeImage(EMiniCharImageType type);
    EMiniCharImageType ImageType() const { return imgType; }
    void Dispose();

protected:
    void OnCreate() override;

private:
    void ShowImage(EMiniCharImageType type);
    float HeightOf(int index) const { return itemHeight * static_cast<float>(index); }

    Ref<ImageAssetController> imgChara;
    Ref<GameObject> joyGO;
    std::string charaId;
    float itemHeight = 0;
    EMiniCharImageType imgType = EMiniCharImageType::Num; // none yet
    int posIndex = -1;
};

} // namespace VQX::Menu
