#pragma once

#include "game/title/login/FlowLogin.h"
#include "game/title/login/ServerSession.h"

#include "engine/base/Outcome.h"

#include <optional>
#include <string_view>
#include <vector>

namespace VQX::GameManager {
enum class EInitializeAsestBundle;
}

namespace VQX::Flow::FlowLogin {

// One run of the login flow. Each branch is a list of steps, any of which can end the run.
class LoginRun {
public:
    LoginRun() = default;
    LoginRun(const LoginRun&) = delete;
    LoginRun& operator=(const LoginRun&) = delete;
    // A run stopped midway stops the sound switch that it started.
    ~LoginRun();

    Task Run();
    // `Cancel` until the run has been decided.
    Result GetResult() const { return outcome.value_or(Result()); }

private:
    using Step = Task (LoginRun::*)();
    // A step, and what the log and StepBegins call it.
    struct NamedStep {
        std::string_view name;
        Step step;
    };

    Task RunSteps(std::vector<NamedStep> steps);
    void Cancel();
    // Ends the run if the result is an error.
    void Check(const ContactResult& contactResult);
    Task CancelWithMessage(std::string textId);
    Task ShowLoadError(std::string textId);

    // Both branches
    Task AskForConsent();
    Task LoadMasterData();
    Task LoadPlayer();
    Task PrepareBundles();
    Task _downloadPatch(GameManager::EInitializeAsestBundle mode);
    Task LoadResidentResources();
    Task StartSwitchingSounds();
    Task AwaitSwitchedSounds();

    // Without the server
    Task CreatePlayerIfMissing();
    Task AskNewPlayerForConsent();

    // With the server (OnlineLogin.cpp)
    Task UpdateVersions();
    Task LogInOnServer();
    Task SecurePlayerFile();
    Task AskToTakeOver();
    Task RestoreOnlineState();
    Task LoadTips();
    Task CheckUnfinishedPurchase();

    ServerSession session;
    std::optional<Result> outcome;
    TaskHandle soundSwitch;
    Outcome<ContactResult> soundChange;
};

} // namespace VQX::Flow::FlowLogin
