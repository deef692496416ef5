#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Asset.h"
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
    // What she plays once she stands, and how far into its first state she starts (0 to 1), so that a row of them
    // does not breathe as one.
    Asset<AnimatorController> controller;
    float startTime = 0;

protected:
    void OnStart() override;

private:
    Task Build();
    void StartAnimator(const Ref<GameObject>& unit) const;
};

} // namespace VQX
