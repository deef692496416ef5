#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"
#include "game/battle/presentation/BattleNames.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class Camera;
class Canvas;
class Drawable;
class Scene;
} // namespace Engine

namespace VQX {
class ImageAssetController;
class TextController;
} // namespace VQX

namespace VQX::Battle {

class BattleObject;
class BattleResourceLoader;
class BattleUICtrl;
namespace BattleDefine {
enum class EVoiceType;
}

// The cut-in of a special move or a support card: the unit's or the card's picture in an animation, particles of the
// acting side, a sound and, for a card, its category and voice. One plays at a time; callers poll `IsPlaying`.
class UIBattleOhgiAndSupportCutin : public Component {
public:
    enum class EType { Ohgi, Support };

    // In the cut-in's scene; none without its canvas. The pictures load from the battle's registry; without one the
    // cut-in plays without a picture. A special move's hides the HUD's pop-ups, and skipped shows its name on the
    // HUD's production (none in a gallery).
    static Ref<UIBattleOhgiAndSupportCutin> Create(EType type, const Ref<Scene>& scene, BattleResourceLoader* loader,
                                                   BattleUICtrl* hud);

    void Init(EType inType, const Ref<Canvas>& canvas, const Ref<Camera>& camera, BattleResourceLoader* inLoader,
              BattleUICtrl* inHud);
    // Ignored while one plays. The callback is not called.
    void StartEffect(Ref<BattleObject> object, std::function<void()> endCallback = {});
    bool IsPlaying() const { return static_cast<bool>(task); }
    // Ends a playing cut-in where it stands: hidden at once, its particles off and its picture let go.
    void Hide();
    void SetActive(bool isOn);
    void Term();

private:
    Task EffectTask(Ref<BattleObject> object);
    void ShowPicture(const std::string& name);
    Task PlayCutin(Ref<BattleObject> object, std::optional<BattleDefine::EVoiceType> voice);
    Task ShowSkippedOhgi(Ref<BattleObject> object);
    Task ResetResourceImagesCoroutine(bool isUnload);
    void ShowSupportCategory(const BattleObject& card);
    void ShowParticles(int team, bool isOn);

    EType type = EType::Ohgi;
    BattleResourceLoader* loader = nullptr; // the hand-over's, which outlives every HUD
    Ref<BattleUICtrl> hud;
    Ref<GameObject> top;
    Ref<Animator> animator;
    Ref<Camera> uiSceneCamera;
    std::array<Ref<GameObject>, 2> effectRootGOs;
    std::vector<Ref<ImageAssetController>> imageAssetCtrls;
    std::vector<Ref<Drawable>> particleRendererList;
    std::array<Ref<GameObject>, 7> supportImageBaseGOs;
    Ref<TextController> supportTextCategory;
    Ref<GameObject> supportDefenceImage;
    TaskHandle task;
    TaskHandle release; // of the picture of a cut-in that was hidden midway
    BattleDefine::ESECue seCue = BattleDefine::ESECue::Invalid;
    std::string loadedPicture;
};

} // namespace VQX::Battle
