#pragma once

#include <string_view>

namespace VQX::UIDefine {

// Cards, icons, cut-ins and episode pictures are wrapped (`WrappedBundles::AddWrappedTest`).
bool IsWrappedPicture(std::string_view bundleName);

} // namespace VQX::UIDefine
