#pragma once

#include "game/data/player/PlayerFwd.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace Engine {
class Animator;
}

namespace VQX {
class ImageAssetController;
class TextController;
class UserWeaponRecipeData;
class UserWeaponRecipeMaterialData;
} // namespace VQX

namespace VQX::Menu {

// Shows a sword recipe before it is made: its materials with what is needed and held, the price against the money
// held, and one of three sets of buttons. It answers with the label of the button pressed.
class SysCmnOkatanaCheckWindow : public SysCmnDialogWindow {
public:
    enum class DialogType { Select, Close, Transition, Num };

    struct Result {
        bool isCancel = false;
        std::string label;

        void Clear() { *this = {}; }
    };
    using EndCallback = std::function<void(Result)>;

    struct Settings {
        std::shared_ptr<UserWeaponRecipeData> recipeData;
        EndCallback endCalback;
        DialogType dialogType = DialogType::Close;
        std::string strTitle; // empty keeps the scene's own
        std::string strComment;
        int costMoney = 0;
        int hasMoney = 0;
        std::shared_ptr<UserWeaponData> refineBaseWeaponData; // none when forging

        void Clear() { *this = {}; }
    };

    static constexpr const char* BtnYes = "yes";
    static constexpr const char* BtnNo = "no";
    static constexpr const char* BtnClose = "close";
    static constexpr const char* BtnFormation = "formation";
    static constexpr const char* BtnSupport = "support";

    void Set(Settings settings);

protected:
    void OnCreate() override;

private:
    struct MaterialItem {
        Ref<GameObject> root;
        Ref<Animator> animator;
        bool isEquip = false;
        bool isEquipSupport = false;
    };

    void BindButtonSet(DialogType type, std::string_view path, std::vector<std::pair<std::string_view, const char*>>);
    void _CreateList(UserWeaponRecipeData& recipe);
    MaterialItem FillRow(Ref<GameObject> row, UserWeaponRecipeMaterialData& material) const;
    void OnButton(const std::string& label);

    EndCallback endCallback;
    DialogType dialogType = DialogType::Close;
    std::shared_ptr<UserWeaponData> refineBaseWeaponData;
    Ref<TextController> titleText;
    Ref<TextController> commentText;
    Ref<GameObject> listContent;
    Ref<GameObject> rowTemplate;
    Ref<TextController> costText;
    Ref<TextController> moneyText;
    Ref<GameObject> buttonSets[static_cast<int>(DialogType::Num)];
    Ref<GameObject> formationButton;
    Ref<GameObject> supportButton;
    std::vector<MaterialItem> materialList;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnOkatanaCheckWindow(Menu::SysCmnOkatanaCheckWindow::Settings settings);

} // namespace VQX::GameManager
