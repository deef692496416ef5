#pragma once

#include "engine/scene/Component.h"
#include "game/data/player/PlayerFwd.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace VQX {
class ImageAssetController;
class TextController;
class UIDetailNameSupport;
class UISkillInfomationSimple2;
class UISupportCard2;
struct ResponseReinforceSupportCardData;
} // namespace VQX

namespace VQX::Menu {

// The result of one support-card reinforcement, in the reinforcement screen's effect layer: the card as it was with
// its gains, the success rank, a base-up title, and a line of the card's character. A tap closes it.
class MenuStrengtheningSupResult : public Component {
public:
    using EndCallback = std::function<void()>;
    enum class ParamType { Shin, Gi, Tai, Num };

    void SetActive(bool isShown);
    void SetData(const ResponseReinforceSupportCardData& reply, EndCallback callback);
    void OpenWindow();
    void CloseWindow();
    bool IsOpen() const { return isOpen; }

    const std::string& SeBankName() const { return seBankName; }

    EndCallback endCallBack;

protected:
    void OnCreate() override;

private:
    void Awake();
    void _UpdateSupportData();
    void ShowSkill() const;
    Task Opening();

    Ref<GameObject> topGO;
    Ref<UISupportCard2> supCard;
    Ref<UIDetailNameSupport> supName;
    std::array<Ref<TextController>, static_cast<int>(ParamType::Num)> textParam;
    Ref<UISkillInfomationSimple2> skillInfo;
    std::array<Ref<ImageAssetController>, 2> imgResultState;
    Ref<GameObject> baseUpGO;
    Ref<TextController> textSkillHead;
    std::shared_ptr<UserSupportCardData> supportDataBefore;
    std::shared_ptr<UserSupportCardData> supportDataAfter;
    std::string seBankName;
    int resultSuccess = 0;
    int baseUp = 0;
    bool isAwake = false;
    bool isOpen = false;
};

} // namespace VQX::Menu
