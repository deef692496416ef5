#pragma once

#include "engine/base/Outcome.h"
#include "game/title/login/FlowLogin.h"
#include "tests/driver/Title.h"
#include "tests/support/game/MenuTest.h"

namespace VQX::Testing {

// A test that begins at the title, as the game does.
class TitleTest : public MenuTest {
protected:
    void ReachTitleMenu() { Journey::ReachTitleMenu(*this); }

    // Runs the login flow without the title menu's part in it, so that its result can be seen.
    void BeginLogin();
    Flow::FlowLogin::Result LoginResult();

    // The endpoints that the server has been called on, oldest first.
    std::vector<std::string> CalledEndpoints();

    TaskHandle login;

private:
    Outcome<Flow::FlowLogin::Result> loginResult;
};

} // namespace VQX::Testing
