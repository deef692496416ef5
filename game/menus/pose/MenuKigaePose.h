#pragma once

#include "engine/base/Math.h"
#include "game/core/save/PoseSave.h"
#include "game/data/player/wardrobe/KigaePoseTable.h"
#include "game/menus/dressup/KigaeData.h"
#include "game/menus/pose/KigaePoseData.h"
#include "game/ui/menu/MenuScene.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Image;
class Scene;
} // namespace Engine

namespace VQX {
class ButtonController;
class MultiTap;
} // namespace VQX

namespace VQX::Menu {

class KigaePoseBgCtrl;
class KigaePoseCameraCtrl;
class PoseSceneData;
namespace KigaePose {
class SelBgWindow;
class SelPoseWindow;
} // namespace KigaePose

// The photo mode: an owned pose's scene with up to four chosen characters before a background. One finger turns and
// tilts the group, two move it and a pinch brings it nearer; the light cycles; the interface hides for a clear view.
// Pose, members and background are remembered in "/data06".
class MenuKigaePose : public MenuScene {
public:
    using PoseData = KigaePose::PoseData;
    using BgData = KigaePose::BgData;
    using SelPoseWindow = KigaePose::SelPoseWindow;
    using SelBgWindow = KigaePose::SelBgWindow;

    static constexpr float moveScale = 0.003f;
    static constexpr float rotScale = 0.2f;
    static constexpr float depthScale = 0.5f;
    static constexpr float PosMinX = -1.7f, PosMaxX = 1.7f;
    static constexpr float PosMinY = -0.5f, PosMaxY = 1.0f;
    static constexpr float PosMinZ = -1.0f, PosMaxZ = 2.0f;
    static constexpr float BodyOffset = 0.9f;
    static constexpr float FadeTime = 0.3f;
    static constexpr float HideMoveLimit = 10;

    MenuKigaePose();
    ~MenuKigaePose() override;

    void ListFields(Fields& fields) override;

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    void OnPose(const std::string& label);
    void OnBg();
    void OnLight();
    void OnHide();
    void OnBack();
    void PoseCallBack(std::shared_ptr<PoseData> pose);
    void OnBgItem(std::optional<BgData> bg);
    void SavePose();
    void LoadPose();
    std::shared_ptr<KigaeData::CharDetails> GetCharDetails(const std::string& charId) const;
    void RequestReturnTitle();
    void PushObj(const Ref<GameObject>& object);
    void HoldObj(const Ref<GameObject>& object);

    // The group's transform and its steps.
    void SetHideUI(bool flg);
    static bool IsUGUIHit(Vector3 position);
    void AddCharRootPos(Vector3 a);
    void AddCharRootRot(float a);
    void AddCharRootRotX(float a);
    static Vector3 ClampPos(Vector3 pos);
    static Vector3 ClampRot(Vector3 rot);
    void CalcCharRoot();
    void InitBasePos();

    // Whether a saved choice still fits the owned poses and characters.
    static bool IsValidChoice(const KigaePoseTemporaryData& choice, const std::vector<std::shared_ptr<PoseData>>& poses,
                              const std::vector<KigaeData::CharDetails>& characters);

    Vector3 InputPos() const { return inputPos; }
    Vector3 InputRot() const { return inputRot; }
    int LightIndex() const { return lightIndex; }
    bool HideUIFlg() const { return hideUIFlg; }
    const std::shared_ptr<PoseData>& SelPoseData() const { return selPoseData; }
    const std::vector<std::shared_ptr<PoseData>>& PoseList() const { return poseList; }
    Ref<PoseSceneData> SceneData() const { return sceneData; }
    Ref<KigaePoseBgCtrl> BgCtrl() const { return bgCtrl; }
    SelPoseWindow* PoseWindow() const { return poseWindow.get(); }
    SelBgWindow* BgWindow() const { return selBgWindow.get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void WireInterface();
    void BuildLists();
    void ApplySavedChoice();
    void ShowStartBackground();
    void ReadTouches();
    bool WatchHiddenPointer();
    bool IsWindowOpen() const;
    void ReleaseBackKey();
    Task LoadPoseScene(std::shared_ptr<PoseData> pose, DelegateContactEnd errorCallback);
    Task ChangePoseScene(std::shared_ptr<PoseData> pose, DelegateContactEnd errorCallback);
    Task ChangeBg(BgData bg);
    Task FadeStart(float fadeTime, Color endColor);
    void PlaceSlots(const PoseData& pose);

    std::vector<KigaeData::CharDetails> charDetailsList;
    // The pose tables, set in the scene; the owned poses come from the player data.
    Asset<KigaePoseTable> poseTable;
    Ref<MultiTap> multiTap;
    Ref<Scene> oldActiveScene;
    Ref<Image> imgFade;
    Ref<KigaePoseCameraCtrl> camCtrl;
    Ref<KigaePoseBgCtrl> bgCtrl;
    Ref<ButtonController> btnHide;
    Ref<ButtonController> btnBack;
    Ref<GameObject> canvasUI;
    bool hideUIFlg = false;
    bool hideMoveFlg = false;
    Vector3 mousePos{0};
    int lightIndex = 0;
    std::vector<std::shared_ptr<PoseData>> poseList;
    Ref<GameObject> objCharRoot;
    std::shared_ptr<PoseData> selPoseData;
    std::string poseSceneName;
    std::string poseBundleName;
    std::unique_ptr<SelPoseWindow> poseWindow;
    std::unique_ptr<SelBgWindow> selBgWindow;
    std::vector<BgData> bgList;
    Ref<PoseSceneData> sceneData;
    // A change of pose under way: it fills the pose scene, which the clean-up may unload only once it has ended.
    TaskHandle poseChange;
    Vector3 inputPos{0};
    Vector3 inputRot{0};
};

} // namespace VQX::Menu
