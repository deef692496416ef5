#pragma once

#include "game/ui/icons/parts/FramedIcon.h"

namespace VQX {

// A costume, an accessory or a pose, by the id of its picture. It starts with a placeholder.
class UICostumeIcon : public FramedIcon {
public:
    void SetIconCostume(const std::string& iconId);
    void SetIconAccessory(const std::string& iconId);
    void SetIconPose(const std::string& iconId);

protected:
    void BindParts() override;

private:
    void ReplacePicture(const std::string& bundleName, const std::string& iconId);
};

} // namespace VQX
