#pragma once

#include "game/core/define/UnitTypes.h"
#include "game/ui/icons/parts/BoundView.h"
#include "game/ui/icons/parts/MarkRow.h"

namespace VQX {

// A unit's limit breaks, against the most that she can have. It is hidden for a card that has none.
class UIUnitLimitBreakItem : public BoundView {
public:
    void SetData(const std::shared_ptr<UserUnitCardData>& card);
    void SetData(int now, int max);

protected:
    void BindParts() override;

private:
    Ref<TextExGroup> values;
};

// Four base-up marks, lit up to a count.
class UIBaseUpIcon : public BoundView {
public:
    void SetData(int count);

protected:
    void BindParts() override;

private:
    MarkRow marks;
};

// The icon of one of the ten base parameters.
class UIParamIcon : public BoundView {
public:
    void SetParamIcon(GameDefine::EUnitParameterType parameter);

protected:
    void BindParts() override;

private:
    MarkRow icons;
};

// The attributes that appear in a quest, each with its number of enemies.
class UIEmergeAttributeList : public BoundView {
public:
    // The row of one attribute.
    class AttributeItem {
    public:
        AttributeItem(Ref<GameObject> top, GameDefine::EAttributeType attribute);

        // Hidden below 1.
        void SetNum(int count) const;
        GameDefine::EAttributeType SupportAttriType() const { return attribute; }

    private:
        Ref<GameObject> top;
        Ref<TextController> countText;
        GameDefine::EAttributeType attribute;
    };

    int SupportAttributeNum() const { return static_cast<int>(rows.size()); }
    // Null outside the list.
    const AttributeItem* GetSupportAtrributeItem_ByIndex(int index);
    void ClearDispAll();
    void SetNum(GameDefine::EAttributeType attribute, int count);

protected:
    void BindParts() override;

private:
    std::vector<AttributeItem> rows;
};

} // namespace VQX
