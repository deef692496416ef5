#pragma once

#include "engine/scene/Task.h"
#include "game/Prelude.h"

#include <functional>
#include <string>

// The two screens that fill a long wait: character introductions during a download, and tips before a battle. Their
// scenes are loaded for each showing, and a request during one is ignored.
namespace VQX::GameManager {

// 1 when the work is done.
using DelegateGetNowProgress = std::function<float()>;

struct DownloadingUISettings {
    DelegateGetNowProgress progressDelegate;
    bool isManualClose = false; // stays open when the work is done
    // The characters on the download screen's three pages; an empty id leaves its page to chance.
    std::string specifyCharacterID_00;
    std::string specifyCharacterID_01;
    std::string specifyCharacterID_02;

    void Clear() { *this = {}; }
};

enum class EDownloadingUIState {
    Idle,
    LoadResource_Ready,
    LoadResource_Main,
    UnloadResource_Ready,
    UnloadResource_Main,
    Disp,
};
using ETipsLoadingUIState = EDownloadingUIState;

void DispDownloadingUI(DownloadingUISettings inSettings);
void CloseDownloadingUI();
bool IsDispDownLoadingUI();
EDownloadingUIState DownloadingUIState();

// Reads the tips from their bundle.
Task InitTips();
// Without a progress source it shows a spinner until it is closed.
void DispTipsLoadingUI(DownloadingUISettings inSettings);
void CloseTipsLoadingUI();
ETipsLoadingUIState TipsLoadingUIState();

// For the hub.
void UpdateDownloadingUI();
void UpdateTipsLoadingUI();

} // namespace VQX::GameManager
