#pragma once

#include "engine/base/Event.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

#include <array>

namespace VQX {
class ImageAssetController;
class RectTransformGroup;
class TextController;
class TextEx;
class UserStaminaData;
} // namespace VQX

namespace VQX::Menu {

// Asks before a quest spends up to two things: each line sets what the quest takes against what the player holds. A
// stamina line follows its meter while the dialog waits.
class SysCmnQuestConsumptionWindow : public SysCmnDialogWindow {
public:
    enum class ETarget { None = -1, QuestStamina, PvEStamina, RaidStamina, Item };

    struct Result {
        bool isCancel = false;
    };

    using EndCallback = std::function<void(Result)>;

    struct Settings {
        ETarget Target_00 = ETarget::None;
        int ConsumptionValue_00 = 0;
        std::string itemMasterID_00;
        ETarget Target_01 = ETarget::None;
        int ConsumptionValue_01 = 0;
        std::string itemMasterID_01;
        EndCallback endCallback;

        void Clear() { *this = {}; }
    };

    // One compared line.
    class CItemGroup {
    public:
        CItemGroup() = default;
        explicit CItemGroup(Ref<GameObject> top);

        void SetActive(bool isActive) const;
        void SetQuestStamina(int amount) const;
        void SetPvEStamina(int amount) const;
        void SetRaidStamina(int amount) const;
        void SetItem(const std::string& itemMasterID, int amount) const;

    private:
        // Without a held amount the line shows what the quest takes alone.
        void Fill(int amount, std::optional<int> held, std::string_view resourceTextId) const;
        void FillStamina(int amount, const UserStaminaData& meter, std::string_view resourceTextId,
                         std::string_view iconId) const;

        Ref<GameObject> top_GO;
        Ref<RectTransformGroup> value_TextGroup;
        Ref<TextEx> leftValue;
        Ref<TextEx> rightValue;
        Ref<ImageAssetController> icon_Image;
        Ref<TextController> name_Text;
    };

    void Set(Settings settings);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static constexpr std::size_t LineNum = 2;

    // Fills the line and gives the name that the body calls it by; `placeholder` for a target that it does not know.
    static std::string FillLine(const CItemGroup& line, ETarget target, int amount, const std::string& itemMasterID,
                                std::string placeholder);
    void FollowLine(std::size_t index, ETarget target, int amount);
    void StopFollowing();
    const CItemGroup& Line(std::size_t index) const { return index == 0 ? itemGroup_00 : itemGroup_01; }
    void OnPush(PUSH_BUTTON button);

    CItemGroup itemGroup_00;
    CItemGroup itemGroup_01;
    EndCallback endCallback;
    std::array<Subscription, LineNum> lineSubscriptions{};
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnQuestConsumptionWindow(Menu::SysCmnQuestConsumptionWindow::Settings settings);

} // namespace VQX::GameManager
