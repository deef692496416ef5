#pragma once

#include "game/core/define/UnitTypes.h"
#include "game/data/master/MasterFwd.h"
#include "game/ui/menu/MenuScene.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

#include <functional>
#include <vector>

namespace Engine {
class Animator;
class CanvasGroup;
} // namespace Engine

namespace VQX {
class TextController;
}

namespace VQX::Menu {

class UIReinforceUnitMaterialItemGroup;
class UIReinforceUnitParamValueItem;

// A material that a window lists: what the step needs and what the player holds.
struct ReinforceItemInfo {
    std::shared_ptr<MASTER_DATA_ITEM> itemMaster;
    int needNum = 0;
    int haveNum = 0;
};

// What a window that offers materials answers: the material chosen and its count, or a cancel.
struct MaterialChoice {
    bool isCancel = true;
    std::string selectItemMasterID;
    int num = 0;

    void Clear() { *this = {}; }
};

// An item already listed needs more; what is held stays as first given. Entries keep the order of first appearance.
void AddReinforceItem(std::vector<ReinforceItemInfo>& list, std::shared_ptr<MASTER_DATA_ITEM> item, int need, int have);
// An empty list passes.
bool IsEveryItemHeld(const std::vector<ReinforceItemInfo>& list);

// The step machine that the growth board's windows share: an opening animation, the choice, and a closing animation
// after the end callback. Both animations run on the board screen, so they stop with it.
class MenuReinforceUnitWindow : public MenuScene {
public:
    enum class EStep { Idle = -1, OpenAnim_Ready, OpenAnim_Main, Select, CloseAnim_Ready, CloseAnim_Main };

    static constexpr const char* OPEN_ANIM_ID = "REI_WINDOW_IN";
    static constexpr const char* CLOSE_ANIM_ID = "REI_WINDOW_OUT";

    bool IsOpen() const { return step != EStep::Idle; }
    EStep Step() const { return step; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

    // Finds the window's parts once; `animatorPath` holds its animator and the canvas group of its input.
    void SetUpWindow(std::string_view animatorPath);
    virtual void SetUp() = 0;
    // Calls the end callback with the result.
    virtual void NotifyEnd() = 0;

    // A button of the window under `top`, with its common sound.
    static Ref<ButtonController> FindButton(GameObject& top, std::string_view path, SoundDefine::ESECommonUI sound,
                                            ButtonController::PushCallback onPush);
    static void ShowShortage(TextController& text, int have, int need);

    // Shows the window and lets it take input; the opening animation starts at the next frame.
    void BeginOpen();
    // What a button that ends the window does once it has set the result.
    void EndWindow();

    Ref<GameObject> windowTop;
    Ref<Engine::Animator> top_Animator;
    Ref<Engine::CanvasGroup> top_CanvsGroup;
    EStep step = EStep::Idle;
    bool isAwake = false;

private:
    Task OpenAnimation_Routine();
    Task CloseAnimation_Routine();
    void SetInput(bool isTaking);
};

// Asks how to pay for one grid, or a route of grids, of the growth board.
class MenuReinforceUnitGridReleaseWindow : public MenuReinforceUnitWindow {
public:
    enum class ESelectPayType { GameMoney, ZelvoMonay };

    struct Result {
        ESelectPayType payType = ESelectPayType::GameMoney;
        bool isCancel = true;

        void Clear() { *this = {}; }
    };

    using DelegateEndCallback = std::function<void(const Result&)>;

    struct Settings {
        using ItemInfo = ReinforceItemInfo;

        std::vector<ItemInfo> itemInfo;
        int needGameMoney = 0;
        int haveGameMoney = 0;
        int needZelvoMoney = 0;
        int haveZelvoMoney = 0;
        int levelUpNum = 0;
        GameDefine::EUnitParameterType upParamType = GameDefine::EUnitParameterType::Invalid;
        int upParamValue = 0;
        bool isNotUseZelvoMoney = false;
        DelegateEndCallback endCallback;

        void Clear() { *this = {}; }
        void AddItem(std::shared_ptr<MASTER_DATA_ITEM> item, int need, int have)
        {
            AddReinforceItem(itemInfo, std::move(item), need, have);
        }
        bool IsGameMoneyCondition() const;
        bool IsZelvoMoneyCondition() const { return haveZelvoMoney >= needZelvoMoney; }
    };

    void Open(Settings settings);
    const Result& GetResult() const { return result; }

    // For long presses on the material icons; set before `Open`.
    ButtonController::HoldStartCallback callback;

protected:
    void SetUp() override;
    void NotifyEnd() override;

private:
    void Choose(ESelectPayType payType, bool isCancel);

    Ref<TextController> needGameMoney_Text;
    Ref<TextController> haveGameMoney_Text;
    Ref<TextController> needZelvoMoney_Text;
    Ref<TextController> lv_Text;
    Ref<UIReinforceUnitParamValueItem> upParam_UI;
    Ref<UIReinforceUnitMaterialItemGroup> itemGroup_UI;
    Ref<ButtonController> zelvoMoneySelect_Button;
    Ref<ButtonController> gameMoneySelect_Button;
    Ref<ButtonController> close_Button;
    Ref<ButtonController> back_Button;
    Result result;
    DelegateEndCallback endCallback;
};

} // namespace VQX::Menu
