#pragma once

#include <memory>
#include <string>

namespace VQX {
class UserPartyPvEData;
}

namespace VQX::Menu {

// The modes that both leagues' controllers share, by the numbers of their sub-screens.
enum class LeagueMode { NON = -1, MAIN = 0, LIST = 1, PARTY = 2, STATUS = 3, SUPPORT = 4, FORMATION = 5, RANKING = 6 };

// What the sub-screens that both leagues share ask of their controller, their parent node: the chosen opponent, mode
// changes, and the input block that every sub-screen and the controller hold by name.
class LeagueControler {
public:
    virtual ~LeagueControler() = default;

    // Ignored during a change and for the four frames after one.
    virtual void SetNextMode(int mode) = 0;
    // True during a change and for the frames after it that take no request.
    virtual bool NowSceneChange() const = 0;
    virtual int ModeChangeInterbal() const = 0;
    virtual bool IsChange() const = 0;
    virtual int RetMode() const = 0;
    // Input is on only while no sender holds a block.
    virtual void rayCast(const std::string& sender, bool enable) = 0;
    virtual std::shared_ptr<UserPartyPvEData> SelectPveParty() const = 0;
    virtual void SetSelectPvePartyUnit(int index) = 0;
    virtual int SelectPvePartyUnit() const = 0;
};

} // namespace VQX::Menu
