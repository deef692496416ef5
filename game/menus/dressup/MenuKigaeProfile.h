#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <string>

namespace VQX {
class TextController;
}

namespace VQX::Menu {

// The dress-up screen's profile of the shown character: name and reading, school, and her five profile lines.
class MenuKigaeProfile : public Component {
public:
    void SetData(const std::string& masterId);
    void SetActive(bool flg);

protected:
    void OnCreate() override;

private:
    void Awake();

    Ref<GameObject> topGO;
    Ref<TextController> textName;
    Ref<TextController> textSchool;
    Ref<TextController> textAge;
    Ref<TextController> textBirthday;
    Ref<TextController> textHeight;
    Ref<TextController> textHobby;
    Ref<TextController> textFavorite;
    bool isAwake = false;
};

} // namespace VQX::Menu
