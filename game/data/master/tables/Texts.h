#pragma once

#include "game/data/master/MasterRecord.h"

namespace VQX {

// The descriptive text of a card, a sword or an item.
class MASTER_DATA_FLAVOR_TEXT : public MasterRecord<MASTER_DATA_FLAVOR_TEXT> {
public:
    void SetData(const ResponseMasterDataFlavorText& row);

    MasterText FlavorTextMasterID;
    MasterText FlavorText;
};

// A skill's name or description, or the caption of an effect type.
class MASTER_DATA_SKILL_TEXT : public MasterRecord<MASTER_DATA_SKILL_TEXT> {
public:
    void SetData(const ResponseMasterDataSkillText& row);

    MasterText SkillTextMasterID;
    MasterText Text;
};

// A named tuning number.
class MASTER_DATA_INT_PROPERTY : public MasterRecord<MASTER_DATA_INT_PROPERTY> {
public:
    void SetData(const ResponseMasterDataIntProperty& row);

    MasterText IntPropertyMasterID;
    MasterInt Value;
};

// A named tuning text.
class MASTER_DATA_STRING_PROPERTY : public MasterRecord<MASTER_DATA_STRING_PROPERTY> {
public:
    void SetData(const ResponseMasterDataStringProperty& row);

    MasterText StringPropertyMasterID;
    MasterText Value;
};

} // namespace VQX
