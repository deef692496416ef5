#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"
#include "game/Prelude.h"
#include "game/battle/flow/BattleCameraShot.h"

#include <optional>
#include <string>
#include <vector>

namespace VQX::Battle {

class BattleCameraCtrl;
class BattleResourceLoader;
class BattleUnit;

// Where the command phase's cameras stand: the base of the command-input camera, and how the character view frames
// each character.
class BattleCmdInputParam : public Resource {
public:
    struct CharaRenderParam {
        std::string code; // character master id
        float ofs_posx0 = 0, ofs_posy0 = 0, ofs_posz0 = 0, ofs_rotx0 = 0, ofs_roty0 = 0, ofs_rotz0 = 0;
        float ofs_posx1 = 0, ofs_posy1 = 0, ofs_posz1 = 0, ofs_rotx1 = 0, ofs_roty1 = 0, ofs_rotz1 = 0; // bad or broken
        float fov = 30;

        void ListFields(Fields& fields);
    };

    struct CmdInputCamera {
        std::string code;
        float posx = 0, posy = 0, posz = 0, rotx = 0, roty = 0, rotz = 0;

        void ListFields(Fields& fields);
    };

    // The row of the id, else row 0; none without rows.
    const CmdInputCamera* GetcmdInputParam_InputCamera(std::string_view inputCameraID) const;
    const CharaRenderParam* GetCmdInputParam_CharaRender(const BattleUnit* unit) const;

    void ListFields(Fields& fields);

    std::vector<CharaRenderParam> charaRenderParamList;
    std::vector<CmdInputCamera> cmdInputCamList;
};

// The system camera set ("scam_00" when the id is empty), of the battle's registry, gives the battle camera its system
// camera controller; without the registry the camera keeps the one it has.
void createCamSysAnimatorCotroller(BattleCameraCtrl* camera, const BattleResourceLoader* loader,
                                   const std::string& sysCamID);
// The system camera of the default id, and the command-input camera's base from the input id's row of the command
// phase's parameters, which the battle keeps; none without the parameters.
std::optional<CameraPose> SetupCmdInputCamera(BattleCameraCtrl* camera, const BattleResourceLoader* loader,
                                              const Resource* cmdCamParam, const std::string& defaultCameraID,
                                              const std::string& inputCameraID);

} // namespace VQX::Battle
