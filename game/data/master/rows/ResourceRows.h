#pragma once

#include "game/Prelude.h"
#include "game/data/wire/ApiBase.h"

#include <string>
#include <vector>

namespace VQX {

// One version of a named link.
struct ResponseMasterDataUrl {
    int id = 0;
    std::string url_master_id;
    std::string url;
    std::string start_date;
    std::string end_date;
    std::string update_date;
    int deleted = 0;

    void ListFields(Fields& fields);
};

// One version of what a sound slot plays.
struct ResponseMasterDataSound {
    int id = 0;
    std::string resource_sound_master_id;
    std::string resource_sound_target;
    std::string resource_sound_reference_id;
    std::string start_date;
    std::string end_date;
    std::string update_date;

    void ListFields(Fields& fields);
};

// The reply that brings links up to date.
struct ResponseMasterDataUrlList : Network::HttpDefine::ResponseRootData {
    std::vector<ResponseMasterDataUrl> master_data_url_list;

    void ListFields(Fields& fields);
};

// The reply that brings sound slots up to date.
struct ResponseMasterDataSoundList : Network::HttpDefine::ResponseRootData {
    std::vector<ResponseMasterDataSound> master_data_resource_sound_list;

    void ListFields(Fields& fields);
};

} // namespace VQX
