#pragma once

#include "engine/base/DateTime.h"
#include "game/core/run/ContactResult.h"
#include "game/menus/pve/LeagueControler.h"
#include "game/ui/menu/MenuScene.h"

#include <array>
#include <functional>
#include <set>

namespace VQX {
class ButtonController;
class UserPartyPvEData;
class UserPartyPvESack;
class UserProfilePvEData;
class UserProfilePvESack;
class UserPvEEventData;
class UserPvEEventSack;
class UserPvERankingSack;
} // namespace VQX

namespace VQX::Menu {

// The first league: one menu screen that fetches the league's event, the opponents offered, the player's records and
// the rankings, and shows one sub-screen at a time from the league's bundle, with dialogs over it. Sub-screens ask it
// for a mode; it changes at most once in four frames, and blocks input meanwhile. A challenge leaves for the party
// screen with the chosen opponent, from which "back" reopens that opponent's detail.
class PvEMenuControler : public MenuScene, public LeagueControler {
public:
    // One mode a sub-screen, numbering the table of sub-screens.
    enum class PVE_MODE { NON = -1, MAIN, LIST, PARTY, STATUS, SUPPORT, FORMATION, RANKING, Unused, OVRABONUS, Num };

    struct SMovePartySettings {
        int userPvEOpponentID = 0;

        void Clear() { userPvEOpponentID = 0; }
    };

    using getContactDelegate = std::function<void(bool result)>;

    static constexpr const char* BUNDLE_NAME = "menu/pve/scene-ui-pve";
    static constexpr int MODE_CHANGE_FRAMES = 4;

    Task StartUp(SceneArgs args) override;
    Task CleanUp(SceneArgs args) override;

    // --- What the sub-screens ask ---
    void SetNextMode(int mode) override;
    void SetNextMode(PVE_MODE mode) { SetNextMode(static_cast<int>(mode)); }
    bool NowSceneChange() const override { return modeChangeInterbal >= 1 || change; }
    int ModeChangeInterbal() const override { return modeChangeInterbal; }
    bool IsChange() const override { return change; }
    int RetMode() const override { return static_cast<int>(retMode); }
    PVE_MODE NowMode() const { return nowMode; }
    void rayCast(const std::string& sender, bool enable) override;
    void statusBtnRayCast(bool enable);

    std::shared_ptr<UserPartyPvEData> SelectPveParty() const override { return selectPveParty; }
    void SetSelectPveParty(std::shared_ptr<UserPartyPvEData> party);
    void SetSelectPvePartyUnit(int index) override { selectPvePartyUnit = index; }
    int SelectPvePartyUnit() const override { return selectPvePartyUnit; }
    // The opponent last chosen on the list; it outlives the screen.
    static std::shared_ptr<UserPartyPvEData> selectPvePartyBack();
    // When the offered list was made: what the list's renewal counts from.
    static DateTime reflashTime();
    static void SetReflashTime(DateTime time);

    // Empty while the league has no standing event open.
    std::string NowOpenEventMasterID() const;
    std::shared_ptr<UserPvEEventData> OpenEvent() const;
    void RequestMovePartyMenu(SMovePartySettings settings);
    bool IsRequestMovePartyMenu() const { return requestMovePartyMenu; }

    // Fetches the league again, then calls back; a failure skips the rest and the callback.
    void kousin(std::function<void()> callback);
    // The season and the term still run; otherwise the ended one's notice, which leads home.
    bool checkCanNext();
    // True at once while the bonus period runs; otherwise its notice.
    void checkOvraBonus(bool select, std::function<void(bool)> callback);
    void returnHomeSet() { returnHomeFlg = true; }
    void dialogTurmOpen(std::function<void()> callback);
    void dialogSeasonOpen(std::function<void()> callback);
    void dialogOvraBonusOpen(std::function<void(bool)> callback);
    void dialogOvraBonusSelectOpen(std::function<void(bool)> callback);
    void reloadPvEContact(getContactDelegate callback);
    Task loadRankingData(getContactDelegate callback);

    const std::shared_ptr<UserPvEEventSack>& EventSack() const { return eventSack; }
    const std::shared_ptr<UserPartyPvESack>& Sack() const { return sack; }
    const std::shared_ptr<UserPvERankingSack>& RankingSack() const { return rankingSack; }
    const std::shared_ptr<UserProfilePvEData>& Profile() const { return profile; }
    const std::shared_ptr<UserProfilePvEData>& SeasonProfile() const { return seasonProfile; }
    int SeasonPoint() const { return seasonPoint; }
    bool HasFailed() const { return err; }

    // Set by the top screen for the rankings and the character bonus.
    bool turmFseasonT = false;
    bool effUpTdownF = true;
    std::string selectCharacterMasterID;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    struct scene_setting;
    static const scene_setting& SceneOf(PVE_MODE mode);

    void MovePartyMenu();
    void TouchLock();
    Task sceneOpen(PVE_MODE mod);
    Task sceneClose();
    void SetBackButton(PVE_MODE mode);
    void OnBack(PVE_MODE to);
    SceneArgs StartArgumentsOf(PVE_MODE mode) const;

    Task getEventListContact(getContactDelegate callback = {});
    Task getContact(getContactDelegate callback = {});
    Task reloadContact(getContactDelegate callback);
    Task loadProfile(getContactDelegate callback = {});
    Task _kousin(std::function<void()> callback);
    Task errContact(ContactResult result);
    Task LeaveWithoutLeague();
    Task LeaveWithoutTerm();
    // Fetches nothing more and leaves with its notice when the league or its term is not open.
    Task LeaveUnlessOpen();
    void ReadOwnRecords();

    Ref<MenuScene> nowScene;
    std::shared_ptr<UserPartyPvEData> selectPveParty;
    int selectPvePartyUnit = 0;
    int modeChangeInterbal = 0;
    bool err = false;
    float timer = 0;
    PVE_MODE nowMode = PVE_MODE::NON;
    PVE_MODE nextMod = PVE_MODE::NON;
    PVE_MODE retMode = PVE_MODE::NON;
    bool change = false;
    bool nowClick = true;
    std::set<std::string> cantRaycast;
    bool returnHomeFlg = false;
    Ref<ButtonController> homeBtn;
    Ref<ButtonController> backBtn;
    bool requestMovePartyMenu = false;
    SMovePartySettings requestMovePartyMenuSettings;

    std::shared_ptr<UserPvEEventSack> eventSack;
    std::shared_ptr<UserPartyPvESack> sack;
    std::shared_ptr<UserProfilePvESack> profile_sack;
    std::shared_ptr<UserProfilePvEData> profile;
    std::shared_ptr<UserProfilePvEData> seasonProfile;
    int seasonPoint = 0;
    std::shared_ptr<UserPvERankingSack> rankingSack;
    ContactResult contactResult;
    ContactResult profileResult;
    ContactResult rankingResult;
};

} // namespace VQX::Menu
