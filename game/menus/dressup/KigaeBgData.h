#pragma once

#include <string>

namespace VQX::Menu {

// One background that the background windows offer, from a row of the background table.
struct KigaeBgData {
    std::string id; // the row's picture id
    std::string name;
    std::string thumbnailId;
};

} // namespace VQX::Menu
