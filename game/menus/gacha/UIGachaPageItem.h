#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace VQX {
class TextEx;
}

namespace VQX::Menu {

// The gacha list's pager: the number of the group shown, and of the groups.
class UIGachaPageItem : public Component {
public:
    void DataSet(int groupCount, int nowPage);

protected:
    void OnCreate() override { Awake(); }

private:
    void Awake();

    Ref<GameObject> top_GO;
    Ref<TextEx> nowPageText;
    Ref<TextEx> ListPageText;
    bool isAwake = false;
};

} // namespace VQX::Menu
