#pragma once

#include "game/menus/party/PartyPresetWindow.h"

namespace VQX {
class UserPartySack;
} // namespace VQX

namespace VQX::Menu {

// Picks one of the ten normal presets by its number; the shown one cannot be picked.
class MenuPartySelectPartyWindow : public PartyPresetWindow {
public:
    struct Result {
        bool isCancel = false;
        int selectPartyID = 0;
        void Clear() { *this = {}; }
    };

    using EndDelegate = std::function<void(Result)>;

    struct Settings {
        std::shared_ptr<UserPartySack> partySack;
        int nowSelectPartyID = 0;
        EndDelegate endCallback;
        void Clear() { *this = {}; }
    };

    void Open(Settings inSettings);
    void Close() { Hide(); }

protected:
    void OnCreate() override;

private:
    void OnRow(const std::string& text, const std::string& label);
    void OnCancel();

    Settings nowSettings;
};

} // namespace VQX::Menu
