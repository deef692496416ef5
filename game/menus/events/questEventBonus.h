#pragma once

#include "engine/scene/Component.h"
#include "game/data/master/MasterFwd.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace VQX {
class ButtonController;
class TextController;
class UISupIcon2;
class UIUnitIcon2;
class UserPartyData;
class UserPartySupportData;
class UserPartyUnitData;
class UserProfileData;
class UserUnitCardData;
} // namespace VQX

namespace VQX::Menu {

class questEventBonus;

using BoostRow = std::shared_ptr<MASTERDATA_EVENT_BOOST_EFFECT>;
using BoostRows = std::vector<BoostRow>;

// A row of the bonus window's members: two halves, each a unit, a support card or the friend with up to three
// of the boosts that it earns.
class questEventBonusDetailScrollParts : public Component {
public:
    static constexpr int BonusLines = 3;
    static constexpr int UnitMarks = 4;
    static constexpr int SupportMarks = 5;

    void SetWindow(Ref<questEventBonus> window) { qeb = std::move(window); }
    void setUnit(const std::shared_ptr<UserPartyUnitData>& slot, const BoostRows& rows, bool isRight, bool isFriend);
    void setSupport(const std::shared_ptr<UserPartySupportData>& slot, const BoostRows& rows, bool isRight);
    void setFriend(const std::shared_ptr<UserProfileData>& profile, const BoostRows& rows, bool isRight, bool isFriend);
    void changeActive(bool isShown, bool isRight);

private:
    struct Half {
        Ref<GameObject> root;
        std::array<Ref<TextController>, BonusLines> bonusText{};
        std::array<Ref<TextController>, BonusLines> bonusPar{};
        Ref<UIUnitIcon2> unit;
        Ref<UISupIcon2> sup;
        Ref<TextController> name;
        Ref<TextController> lv;
        Ref<GameObject> unitBaseUpRoot;
        Ref<GameObject> supBaseUpRoot;
        std::array<Ref<GameObject>, UnitMarks> unitBaseUp{};
        std::array<Ref<GameObject>, SupportMarks> supBaseUp{};
        Ref<TextController> baseUpText;
        Ref<GameObject> friendMark;
    };

    void init();
    Half BindHalf(const Ref<GameObject>& root) const;
    Half& HalfOf(bool isRight) { return isRight ? right : left; }
    void SetBonusLines(Half& half, const BoostRows& rows) const;
    void SetUnitCard(Half& half, const std::shared_ptr<UserUnitCardData>& card, const BoostRows& rows, bool isFriend);

    Ref<questEventBonus> qeb;
    Half left;
    Half right;
    bool doInit = false;
};

// The boosts of an event that the party earns: the totals per effect, and the members with what each earns. The
// party screen loads it with the event's boost id.
class questEventBonus : public SysCmnDialogWindow {
public:
    enum class tab { total, detail };

    // The members matched, each with its rows in master order.
    struct bonusUnit {
        std::vector<std::pair<std::shared_ptr<UserPartyUnitData>, BoostRows>> unitTarget;
        std::vector<std::pair<std::shared_ptr<UserPartySupportData>, BoostRows>> supportTarget;
        std::vector<std::pair<std::shared_ptr<UserProfileData>, BoostRows>> friendTarget;
    };

    // By effect, then by content, in the order first met: the sum of the amounts.
    using EffectTotals = std::vector<std::pair<std::string, std::vector<std::pair<std::string, int>>>>;

    struct Matching {
        bonusUnit data;
        EffectTotals effectAll;
    };

    // Each member adds its row's base amount, whatever its level or limit breaks.
    static Matching getTarget(const BoostRows& master, const std::string& boostID, const UserPartyData& party,
                              const std::shared_ptr<UserProfileData>& friendProfile);
    // The label of an effect; empty for one that has none.
    std::string mongon(const std::string& effect, const std::string& content) const;
    static std::string AmountText(const std::string& effect, int amount);

    Task StartUp(SceneArgs arguments) override;
    void changeTab(tab next);
    tab NowTab() const { return nowTab; }
    const Matching& Matched() const { return matched; }

protected:
    struct Members {
        std::shared_ptr<UserPartyData> party;
        std::shared_ptr<UserProfileData> friendProfile;
    };
    // The party screen's chosen preset, copied, and its friend.
    virtual Members ReadMembers() const;

private:
    void BindWidgets();
    void setTotalScroll();
    void setDetailScroll();
    void ClearRows();
    void OnClose();

    Ref<ButtonController> totalTab;
    Ref<ButtonController> detailTab;
    Ref<ButtonController> close;
    Ref<GameObject> totalObj;
    Ref<GameObject> detailObj;
    Ref<GameObject> totalScrollObj;
    Ref<GameObject> detailScrollObj;
    tab nowTab = tab::detail;
    std::string boostID;
    BoostRows master;
    std::shared_ptr<UserPartyData> partyData;
    std::shared_ptr<UserProfileData> friendData;
    Matching matched;
    std::vector<Ref<GameObject>> scrollList;
};

} // namespace VQX::Menu
