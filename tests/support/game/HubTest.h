#pragma once

#include "tests/driver/Roots.h"
#include "tests/support/game/GameTest.h"

#include <gmock/gmock.h>

namespace VQX::Testing {

// A test that begins with the hub started up and no root.
class HubTest : public GameTest {
protected:
    void SetUp() override { Journey::StartHub(*this); }

    // Brings up a root of that tag that is nothing but a picture.
    void EnterPlainRoot(const std::string& rootTag)
    {
        Journey::ListScene("PlainRoot", rootTag);
        Journey::ChangeRoot(*this, rootTag);
    }
};

} // namespace VQX::Testing
