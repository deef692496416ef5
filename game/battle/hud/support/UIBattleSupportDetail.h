#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/battle/hud/details/UIBattleUnitDetails.h"

#include <string>

namespace VQX {
class ButtonController;
class UISkillInfomationSimple2;
class UISupIcon2;
} // namespace VQX

namespace VQX::Battle {

class UIBattleSupportIcon;
class UISimpleBlack;

// The detail of one card of the support hand: the support character's name and school, the card's icon and its support
// skill at the card's level. It only informs; its close button closes it.
class UIBattleSupportDetail : public Component {
public:
    static constexpr const char* SceneName = "Battle_Win_SupportDatail";
    static constexpr int RENDER_SORT_ORDER_BTL_UPPER_PRO = 5010;

    // On the scene's window object; none when the scene lacks its canvas or window.
    static Ref<UIBattleSupportDetail> Create(Ref<Scene> scene);

    void Init();
    // None closes it.
    void Open(Ref<UIBattleSupportIcon> data);
    bool IsDispWindow() const { return topGO && topGO->IsActiveSelf(); }
    void OnPushClose(const std::string& inText, const std::string& inLabel);
    void SetActive(bool isOn);

protected:
    void OnCreate() override;

private:
    void SetData(const UIBattleSupportIcon& icon);
    void Close();

    Ref<GameObject> topGO;
    Ref<UISimpleBlack> black;
    Ref<ButtonController> buttonClose;
    UIAssetName name_Asset;
    Ref<UISupIcon2> sup_Icon;
    Ref<UISkillInfomationSimple2> groupSkillData;
    bool isInit = false;
};

} // namespace VQX::Battle
