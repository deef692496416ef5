#pragma once

#include <string>
#include <string_view>

// The device's photo gallery: albums are folders of the user's pictures folder.
namespace Engine::Gallery {

struct SaveReport {
    bool isSuccess = false;
    std::string path;
};

std::string AlbumFolder(std::string_view album);
bool Exists(std::string_view album, std::string_view fileName);
// Never replaces a picture that is there already.
SaveReport Save(std::string_view album, std::string_view fileName, std::string_view bytes);

} // namespace Engine::Gallery
