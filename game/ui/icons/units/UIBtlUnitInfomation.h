/*
 * Declares a battle panel that its owner feeds with pictures, HP and visibility switches. The
 * source functions are stored and called when a unit or an attribute is set, so they have to be
 * installed before those calls. Widgets are bound on first use and then kept as members.
 */
#pragma once

#include "engine/assets/Asset.h"
#include "engine/graphics/Sprite.h"
#include "game/core/define/UnitTypes.h"
#include "game/ui/icons/parts/BoundView.h"

#include <functional>

namespace VQX {

// A small panel for one unit in battle. Its owner may supply the pictures, and switches each part on or off.
class UIBtlUnitInfomation : public BoundView {
public:
    using DelegateGetUnitImageResource = std::function<Asset<Sprite>(const std::string& unitMasterId)>;
    using DelegateGetAttributeResource = std::function<Asset<Sprite>(GameDefine::EAttributeType)>;
    using DelegateGetAttributeBaseResource = DelegateGetAttributeResource;

    // Setting a source does not refresh a picture already shown; the next `SetUnitImage` uses it.
    void SetFuncGetUnitImageResource(DelegateGetUnitImageResource source) { unitImageSource = std::move(source); }
    void SetFuncGetAttributeResource(DelegateGetAttributeResource source) { attributeSource = std::move(source); }
    void SetFuncGetAttributeBaseResource(DelegateGetAttributeBaseResource source)
    {
        attributeBaseSource = std::move(source);
    }

    // This switches the whole panel, whereas the methods below switch parts inside it.
    void SetVisible(bool isShown) { SetActive(isShown); }
    void SetVisible_HP(bool isShown);
    void SetVisible_AP(bool isShown);
    void SetVisible_CoolDown(bool isShown);
    void SetVisible_Balloon(bool isShown);
    void SetVisible_PositionArrow(bool isShown);
    void SetVisible_Reservation(bool isShown);

    // `character` is not read; the picture and the attribute both come from `card`.
    void SetMasterData(const std::shared_ptr<MASTER_DATA_CHARACTER>& character,
                       const std::shared_ptr<MASTER_DATA_UNIT_CARD>& card);
    // An empty ID hides the picture.
    void SetUnitImage(const std::string& unitMasterId);
    void SetAttribute(GameDefine::EAttributeType attribute);
    // With `isReset` the gauge jumps; otherwise it runs.
    void SetHP(int now, int max, bool isReset);

protected:
    void BindParts() override;

private:
    // The path is relative to the panel's graphics node, not to the view.
    void ShowPart(std::string_view path, bool isShown);

    Ref<GaugeController> hpGauge;
    // `SetHP` keeps one of these two bars active and connects the gauge to it.
    Ref<ImageController> normalBar;
    Ref<ImageController> dyingBar;
    Ref<ValueController> hpValues;
    Ref<GaugeController> coolDownGauge;
    Ref<ImageController> attributeBase;
    Ref<ImageController> attributeMark;
    Ref<ImageController> picture;

    // This may be empty; `SetUnitImage` then loads the picture from the card's bundle.
    DelegateGetUnitImageResource unitImageSource;
    // This may be empty too; `SetAttribute` then leaves `attributeMark` untouched.
    DelegateGetAttributeResource attributeSource;
    DelegateGetAttributeBaseResource attributeBaseSource;
};

} // namespace VQX
