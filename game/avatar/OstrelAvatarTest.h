#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"

namespace VQX {

// Builds one character under a child "unit" of its object when the scene starts, for looking at her.
class OstrelAvatarTest : public Component {
public:
    void ListFields(Fields& fields) override;

    std::string unitCode = "OVRA_0000";
    std::string cstCode = "CST_0000";
    // What she holds and wears besides the costume; none by default.
    std::string wepCode;
    std::string acsCode0;
    std::string acsCode1;

protected:
    void OnStart() override;

private:
    Task Build();
};

} // namespace VQX
