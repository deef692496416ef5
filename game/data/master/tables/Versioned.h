#pragma once

#include "game/data/master/MasterRecord.h"

namespace VQX {

// One version of a named value that the server can replace, or schedule for a period.
class VersionRecord {
public:
    std::string StartDateStr() const { return StartDate.Text(); }
    std::string EndDateStr() const { return EndDate.Text(); }
    // A version without a complete period is in force at any time.
    bool IsEmptyDuringTime() const { return StartDateStr().empty() || EndDateStr().empty(); }
    bool IsCheckDuringTime(DateTime now) const;

    MasterInt ServerInstanceID;
    MasterText MasterID;
    MasterDate StartDate;
    MasterDate EndDate;
    MasterDate UpdateDate;
    MasterValue<int64_t> UpdateUnixTime;

protected:
    template <class Row>
    void SetVersion(const Row& row);
};

// One version of a named link to a page or a picture.
class MASTER_DATA_URL : public MasterRecord<MASTER_DATA_URL>, public VersionRecord {
public:
    void SetData(const ResponseMasterDataUrl& row);
    bool IsCheckDuringTime(DateTime now) const { return !IsDeleted() && VersionRecord::IsCheckDuringTime(now); }

    MasterText URL;
    MasterFlag IsDeleted;
};

// One version of the cue that a sound slot plays.
class MASTER_DATA_RESOURCE_SOUND : public MasterRecord<MASTER_DATA_RESOURCE_SOUND>, public VersionRecord {
public:
    void SetData(const ResponseMasterDataSound& row);

    MasterText Target; // the name of a MasterDataSoundSack::SoundType
    MasterText Reference;
};

} // namespace VQX
