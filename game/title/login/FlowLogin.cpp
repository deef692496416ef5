/*
 * Runs one LoginRun and reports from a scope exit, so a task destroyed midway still closes the
 * downloading UI, forgets the login and calls back, with Cancel if nothing was decided.
 */
#include "game/title/login/FlowLogin.h"

#include "engine/base/ScopeExit.h"
#include "game/core/util/StopWatch.h"
#include "game/title/login/LoginRun.h"
#include "game/ui/overlays/ProgressOverlays.h"

namespace VQX::Flow::FlowLogin {
namespace {

constexpr std::string_view StopWatchLabel = "Login Total";

} // namespace

Task Execute(EndCallback callback)
{
    GameManager::Debug_StopWatch_Start(StopWatchLabel);
    LoginRun run;
    // Declared after the run, so it is destroyed first and can still read the run's result.
    const ScopeExit finish([&] {
        const Result result = run.GetResult();
        GameManager::CloseDownloadingUI();
        if (result.state != EResultState::Success)
            ForgetLogin();
        GameManager::Debug_StopWatch_Stop(StopWatchLabel);
        if (callback)
            callback(result);
    });

    co_await run.Run();
}

} // namespace VQX::Flow::FlowLogin
