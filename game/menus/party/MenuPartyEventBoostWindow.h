#pragma once

#include "game/core/define/QuestTypes.h"
#include "game/data/master/MasterFwd.h"
#include "game/data/player/PlayerFwd.h"
#include "game/ui/menu/MenuScene.h"

#include <array>
#include <string>
#include <vector>

namespace VQX {
class BoostEffectParam;
class BoostEffectParamSack;
class ButtonController;
class TextController;
} // namespace VQX

namespace VQX::Menu {

// Which event boosts the party being edited earns: the whole party's resource and quest boosts, the battle boosts of
// each fighting unit in five groups, and every boost under the member, card or sword that brings it. It only shows.
class MenuPartyEventBoostWindow : public MenuScene {
public:
    enum class ETabType { None = -1, Party, MainMember, BonusDetail, Num };

    struct Settings {
        std::shared_ptr<UserPartyData> partyData;
        std::shared_ptr<UserProfileData> friendData;
        MasterList<MASTERDATA_EVENT_BOOST_EFFECT> effectDatas;
        void Clear() { *this = {}; }
    };

    void Open(Settings settings);
    void Close();
    bool IsOpen() const { return isOpen; }
    ETabType NowTabType() const { return nowTabType; }

protected:
    void OnCreate() override;

private:
    // One tab's panel, its list and the rows made for this opening.
    struct ModeItem {
        Ref<GameObject> top_GO;
        Ref<GameObject> content;
        Ref<TextController> none_Text;
        std::vector<Ref<GameObject>> rows;

        void Bind(const Ref<GameObject>& panel);
        Ref<GameObject> AddRow(std::string_view templateName);
        void DestroyRows();
    };
    // The resource boosts, then the quest boosts, each summed by kind.
    struct CPartyModeItem : ModeItem {
        void SetData(const BoostEffectParamSack& sack);
    };
    // The battle boosts by fighting unit, in five groups.
    struct CMainMemberModeItem : ModeItem {
        struct CFindGroup {
            std::vector<GameDefine::CampaignType> types;
        };
        static const std::array<CFindGroup, 5> FIND_GROUP;

        void SetData(const Settings& settings, const BoostEffectParamSack& sack);
        void AddUnitRow(const BoostEffectParamSack& sack, const std::shared_ptr<UserUnitCardData>& unit, bool isFriend);
    };
    // Every boost under the member, card or sword that brings it.
    struct CBonusDetailModeItem : ModeItem {
        // The party's filled places, its player, and the friend who joins it (none without one).
        struct Members {
            std::vector<std::shared_ptr<UserPartyUnitData>> slots;
            int playerID = 0;
            std::shared_ptr<UserProfileData> guest;
        };

        void SetData(const Settings& settings, const BoostEffectParamSack& sack);
        void AddMainUnitRows(const Members& members, const BoostEffectParamSack& sack);
        void AddSwordRows(const Members& members, const BoostEffectParamSack& sack);
        void AddAuxiliaryRows(const Members& members, const BoostEffectParamSack& sack);
        void AddUnitRow(const std::shared_ptr<UserUnitCardData>& unit, bool isAuxiliary, bool isFriend,
                        const std::vector<BoostEffectParam>& effects);
        void AddSwordRow(const std::shared_ptr<UserWeaponData>& sword, const std::vector<BoostEffectParam>& effects);
        void AddSupportRows(const std::shared_ptr<UserPartyData>& party, const BoostEffectParamSack& sack);
    };

    void CreateTabButtons();
    void _changeTab(ETabType tab);
    ModeItem& ModeOf(ETabType tab);

    bool isOpen = false;
    ETabType nowTabType = ETabType::None;
    Settings nowSetttings;
    std::array<Ref<ButtonController>, static_cast<int>(ETabType::Num)> tab_Buttons{};
    Ref<GameObject> tabBase_GO;
    Ref<GameObject> tabContent_Trans;
    Ref<ButtonController> close_Button;
    CPartyModeItem partyMode_Item;
    CMainMemberModeItem mainMemberMode_Item;
    CBonusDetailModeItem bonusDetailMode_Item;
};

} // namespace VQX::Menu
