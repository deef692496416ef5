#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "game/Prelude.h"

#include <string>
#include <vector>

namespace VQX::Menu {

// The backgrounds of the dress-up and pose stages, in the order the screens cycle and list them, and the directions
// of their two lights.
struct KigaeBgTable : Resource {
    static constexpr const char* FileName = "KigaeBgTable";

    // Which kind of picture a background is; it sets how deep the picture stands.
    enum class BgImgType { Menu, Adv };

    struct BgInfo {
        std::string imageId; // also the asset name of the picture
        std::string bg_name;
        std::string thumbnailId;
        BgImgType bgImgType = BgImgType::Menu;
        Color HairShadowColor{0, 0, 0, 0};
        Color BodyShadowColor{0, 0, 0, 0};
        Color DressShadowColor{0, 0, 0, 0};
        Color LightColor{1, 1, 1, 1};
        float BloomIntensity = 1.4f;
        float BloomThreshold = 0.6f;
        float BloomSampleDistance = 2.5f;

        void ListFields(Fields& fields);
    };

    // The main light's and the face light's rotation, as Euler angles.
    struct Light {
        static constexpr Vector3 DefaultRotation{34.846f, -255.287f, -151.623f};

        Vector3 MainLight = DefaultRotation;
        Vector3 FaceLight = DefaultRotation;

        void ListFields(Fields& fields);
    };

    void ListFields(Fields& fields);

    std::vector<BgInfo> bgInfoList;
    std::vector<Light> lightRotList;
};

EnumNames NamesOf(KigaeBgTable::BgImgType);

} // namespace VQX::Menu
