#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace VQX {
class ImageAssetController;
class TextController;
class UserPresentData;
} // namespace VQX

namespace VQX::Menu {

// The cost line of the exchange dialogs: its icon, what the chosen count needs and what the player owns, the owned
// amount in the shortage colour when it falls short.
class UIExchangePossessionViewItem : public Component {
public:
    void SetData(const UserPresentData& present, int count);
    void RefreshNum(const UserPresentData& present, int count);

protected:
    void OnCreate() override { Awake(); }

private:
    void Awake();
    void ShowIcon(const UserPresentData& present);

    Ref<GameObject> payText_GO;
    Ref<ImageAssetController> icon_Image;
    Ref<TextController> needNum_Text;
    Ref<TextController> haveNum_Text;
    bool isAwake = false;
};

} // namespace VQX::Menu
