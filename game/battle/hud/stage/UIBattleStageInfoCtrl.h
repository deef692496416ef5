#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class Template;
} // namespace Engine

namespace VQX {
class ImageAssetController;
class TextController;
class UINumberTextureSingle;
} // namespace VQX

namespace VQX::Battle {
class BattleUnit;
struct HudBattle;
} // namespace VQX::Battle

namespace VQX::Battle {

// The resident stage panel: wave and wave count, turn, the counters of the drop boxes won so far, and the affinity
// icons of the command phase. A fallen enemy's boxes fly from it to their counter, which rises as each arrives.
class UIBattleStageInfoCtrl : public Component {
public:
    static constexpr int EffectPoolSize = 16;
    // In the interface camera's world, between the camera (z -100) and the canvases it draws (100 before it): behind
    // the camera, where a depth of -400 would put them, the flights are never seen.
    static constexpr float EffectDepth = -50;

    UIBattleStageInfoCtrl();

    // Binds the panel once, for the kind of battle: a raid's boss display has affinity icons of its own and there are
    // no counters.
    void Init(const HudBattle& battle);
    void Reset();

    void SetStageNum(int value);
    void SetStageNumMax(int value);
    void SetTurnNum(int value);
    int NormalDropNum() const { return normalDropNum; }
    void SetNormalDropNum(int value);
    int RareDropNum() const { return rareDropNum; }
    void SetRareDropNum(int value);
    void ResetDropNum(int n, int r);

    void SetActive(bool isOn);
    void SetActiveSansukumi(bool isOn);
    // Records where the flights end, once, at the first command selection where both counters are shown.
    void _initDrop();
    void OnKilledUnit(Ref<BattleUnit> inKilledUnit);

    bool IsInitDrop() const { return isInitDrop; }
    int FlyingEffectCount() const;

    void ListFields(Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    enum class EDrop { Normal, Rare };

    void BindPanel();
    void BuildEffectPool();
    void FlyBoxes(const BattleUnit& unit, EDrop kind, int num);
    Vector3 StartPointOf(const BattleUnit& unit) const;
    Ref<GameObject> FreeEffect() const;
    void Fly(Ref<GameObject> effect, Vector3 from, Vector3 middle, Vector3 to, EDrop kind);
    void OnArrived(Ref<GameObject> effect, EDrop kind);
    void CountBox(EDrop kind);

    const int BTL_ItemDrop_Drop;
    bool isRaid = false;
    int waveMax = 1;
    Ref<GameObject> topGO;
    Ref<UINumberTextureSingle> numTexStageNum;
    Ref<UINumberTextureSingle> numTexStageNumMax;
    Ref<TextController> numTextTurn;
    Ref<GameObject> rareDropGO;
    Ref<GameObject> normalDropGO;
    Ref<GameObject> stageNumberGO;
    Ref<GameObject> turnGO;
    Ref<Animator> rareDropAnim;
    Ref<Animator> normalDropAnim;
    Ref<TextController> numTextRareDrop;
    Ref<TextController> numTextNormalDrop;
    std::array<Ref<ImageAssetController>, 2> sansukumiImages;
    std::int32_t normalDropNum = 0;
    std::int32_t rareDropNum = 0;
    std::array<Vector3, 4> corners{};
    Vector3 rareEffectEndPos{};
    Vector3 normalEffectEndPos{};
    Asset<Template> dropEffectTemplate;
    std::vector<Ref<GameObject>> effects;
    std::set<std::string> droppedUUIDs;
    bool isInitDrop = false;
    std::string dropSeNormalBank = "SE_CMN_BTL";
    std::string dropSeNormalCue = "SE_DROP_0000";
    std::string dropSeRareBank = "SE_CMN_BTL";
    std::string dropSeRareCue = "SE_DROP_0000";
    std::vector<float> dropEffXRange;
    std::vector<float> dropEffYRange;
    std::vector<float> dropTimeRange;
    bool isEnableDropEffect = false;
    bool isPlaySEDropOnThisFrame = false;
};

} // namespace VQX::Battle
