#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Outcome.h"
#include "game/core/run/ContactResult.h"
#include "game/ui/menu/MenuScene.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {
class Animator;
class ScrollRect;
} // namespace Engine

namespace VQX {
class ButtonController;
class ImageAssetController;
class ImageController;
class TextController;
class UserItemExchangeGroupData;
} // namespace VQX

namespace VQX::Menu {

// The shop: premium currency, the shop's exchange groups, and more room for supports, swords and amulets, and quest
// keys. Each press runs its flow while the menu takes no touches.
class ShopTop : public MenuScene {
public:
    // Also the index of a fixed row's picture.
    enum class EButtonType { GameMoney = 0, Amulet = 1, Weapon = 2, QuestKey = 3, SupportMember = 4, Exchange = 100 };

    enum class EMainState : std::uint8_t {
        ZelvoMoneyBuy_Ready,
        ZelvoMoneyBuy_Main,
        SupportFrameLevelUp_Ready,
        SupportFrameLevelUp_Main,
        WeaponFrameLevelUp_Ready,
        WeaponFrameLevelUp_Main,
        AmuletFrameLevelUp_Ready,
        AmuletFrameLevelUp_Main,
        QuestUnlockItemBuy_Ready,
        QuestUnlockItemBuy_Main,
        ReturnTitle_Ready,
        ReturnTitle_Main,
        ReturnHome_Ready,
        ReturnHome_Main,
        Max,
    };

    struct CButtonItem {
        explicit CButtonItem(Ref<GameObject> row);
        void SetFixedImage(EButtonType type);
        void LoadWebImage(std::string url);
        void SetPeriod(DateTime end);
        Ref<ButtonController> Button() const { return button; }

        Ref<GameObject> top_GO;
        Ref<ImageAssetController> fixed_Image;
        Ref<ImageController> web_Image;
        Ref<ButtonController> button;
        Ref<GameObject> time_GO;
        Ref<TextController> time_Text;
    };

    static const std::array<int, 2> TOP_ANIM_HASH; // in, out

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;
    Task OpenAnimation() override;
    Task CloseAnimation() override;

    EMainState mainState() const { return _mainState; }
    void SetMainState(EMainState state);

    void _OnClickEvent(const std::string& label);

protected:
    void OnUpdate() override;

private:
    void FindParts();
    void BuildRows();
    static std::string Caption(EButtonType type, const std::string& label);
    CButtonItem& AddRow(EButtonType type, const std::string& label);
    void _createButton(EButtonType type);
    void _createExchangeButton(const UserItemExchangeGroupData& group);
    void ApplyStartUpResult();
    void OpenGroup(const std::string& label);

    // A flow reports its contact result only when it ended in its contact-error state.
    using FlowStarter = std::function<Task(Outcome<ContactResult>)>;
    Task RunFlow(EMainState running, FlowStarter flow);
    void StartFlow(EMainState running);

    Ref<Animator> top_Animator;
    Ref<GameObject> buttonBase;
    Ref<ScrollRect> scroll_Rect;
    Ref<TextController> title_Text;
    std::vector<CButtonItem> button_List;
    EMainState _mainState = EMainState::Max;
    ContactResult startUpResult;
};

} // namespace VQX::Menu
