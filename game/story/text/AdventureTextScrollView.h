#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace VQX::Adv {

class AdventureText;

// A scroll view whose "Viewport/Content" is one story text, without outlines.
class AdventureTextScrollView : public Component {
public:
    void AddText(std::string_view inText);
    void SetText(std::string inText);

protected:
    void OnCreate() override;

private:
    Ref<AdventureText> mText;
};

} // namespace VQX::Adv
