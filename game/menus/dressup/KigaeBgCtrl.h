#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Prelude.h"
#include "game/menus/dressup/KigaeBgTable.h"

#include <array>
#include <string>

namespace VQX {
class AvatarRenderConfig;
class ImageController;
} // namespace VQX

namespace VQX::Menu {

class KigaeCameraOrbit;

// Shows a stage's background picture by table index or by id, gives the characters and the camera that background's
// colours and bloom, and turns the two lights to a row of the table's directions.
class KigaeBgStage : public Component {
public:
    using BgInfo = KigaeBgTable::BgInfo;
    using BgImgType = KigaeBgTable::BgImgType;
    using Light = KigaeBgTable::Light;

    void ListFields(Fields& fields) override;

    int BgNum() const;
    int LightNum() const;
    bool IsBGLoading() const;
    // Only once a change by id has switched the picture's error check on.
    bool IsBGLoadErr() const;
    // Outside the table: nothing changes.
    void ChangeBG(int index);
    // The first row with this id; an unknown id still becomes `nowBgId`.
    void ChangeBG(const std::string& id);
    void ChangeLightRot(int index);

    Asset<KigaeBgTable> bgTable;
    Ref<GameObject> objAvatar;
    int nowBgIndex = -1;
    std::string nowBgId;

protected:
    // The parts of the stage, found under `root` when the controller wakes.
    struct Paths {
        std::string_view image;
        std::string_view avatar;
        std::string_view mainLight;
        std::string_view faceLight;
    };

    void OnCreate() override;
    virtual Ref<GameObject> StageRoot() const = 0;
    virtual Paths StagePaths() const = 0;
    virtual Ref<KigaeCameraOrbit> FindCamera() const = 0;

    Ref<ImageController> imgBg;

private:
    void Apply(const BgInfo& row);
    void LoadPicture(const BgInfo& row);
    void PlacePicture(const BgInfo& row);
    void ApplyColours(const BgInfo& row);
    void ApplyBloom(const BgInfo& row);

    // The picture's depth, by its kind.
    std::array<float, 2> BgPosZ4Type{740, 280};
    Ref<AvatarRenderConfig> avaterRendConf;
    Ref<AvatarRenderConfig> sceneRendConf;
    Ref<GameObject> objMainLight;
    Ref<GameObject> objFaceLight;
    Ref<KigaeCameraOrbit> cameraCtrl;
};

// The dress-up stage's background, on the stage's child "BgCtrl"; the AR layout hides and shows its picture.
class KigaeBgCtrl : public KigaeBgStage {
public:
    void DisplayKigaeBG();
    void HideKigaeBG();

protected:
    Ref<GameObject> StageRoot() const override;
    Paths StagePaths() const override;
    Ref<KigaeCameraOrbit> FindCamera() const override;
};

// The pose stage's background, on "ObjCtrl". The pose screen turns the lights' root with the group of characters.
class KigaePoseBgCtrl : public KigaeBgStage {
public:
    Ref<GameObject> objRootLight;

protected:
    void OnCreate() override;
    Ref<GameObject> StageRoot() const override;
    Paths StagePaths() const override;
    Ref<KigaeCameraOrbit> FindCamera() const override;
};

} // namespace VQX::Menu
