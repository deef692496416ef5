/*
 * Holds the state of a two-page picker: the cells of both pages, the lists they are drawn from,
 * the picked places and the page in view. Each cell type groups handles to its scene objects, and
 * the pose and character cells also keep the data they stand for. Poses and characters come in
 * through SetBaseData, a starting choice through Open, and presses through the On handlers. The
 * const accessors let other code read the current choice without changing it.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"
#include "game/menus/pose/KigaePoseData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class ScrollRect;
}

namespace VQX {
class ButtonController;
class ImageController;
class TextController;
} // namespace VQX

namespace VQX::Menu::KigaeData {
// A declaration is enough for SetBaseData's reference to a vector of these; a caller that builds
// the vector needs the full definition.
class CharDetails;
}

namespace VQX::Menu::KigaePose {

// The pose screen's two-page window: the member page picks up to four characters in order, the pose page one of the
// owned poses that takes them. It reports once per opening through `selCallBack`: the pose, now carrying the four
// places as its members, or none for cancel.
class SelPoseWindow {
public:
    // Num stands after the real pages, so its value, 2, is their count as long as a new page is
    // put before it.
    enum class Window { Pose, Unit, Num };
    using SelectCallback = std::function<void(std::shared_ptr<PoseData> pose)>;

    struct ItemPose {
        explicit ItemPose(const Ref<GameObject>& root);
        void SetData(const std::shared_ptr<PoseData>& pose);
        void SetSelect(bool select);
        // Tests only the pointer, so a pose whose own fields are blank still counts as filled.
        bool IsEmpty() const { return poseData == nullptr; }

        Ref<GameObject> topGO;
        Ref<ButtonController> Button;
        Ref<ImageController> imgIcon;
        Ref<GameObject> objBalloon;
        Ref<TextController> textName;
        std::shared_ptr<PoseData> poseData;
        bool isSelect = false;
    };

    struct ItemUnit {
        explicit ItemUnit(const Ref<GameObject>& root);
        void SetData(const std::string& id);
        void SetGray(bool gray);
        void SetMenber(int place);
        // Emptiness goes by the id, so the empty string cannot serve as a character's id.
        bool IsEmpty() const { return charId.empty(); }

        Ref<GameObject> TopGO;
        Ref<ButtonController> Button;
        Ref<ImageController> imgIcon;
        Ref<GameObject> objDark;
        Ref<GameObject> objBalloon;
        Ref<TextController> textBalloon;
        std::string charId;
    };

    // Unlike the other two cells it keeps no data, so what it shows cannot be read back from it.
    struct ItemRefineUnit {
        explicit ItemRefineUnit(const Ref<GameObject>& root);
        void SetData(const std::string& charId);

        Ref<GameObject> topGO;
        Ref<ImageController> imgIcon;
    };

    // From the object "Pose" under the screen's "Asset/Window".
    explicit SelPoseWindow(Ref<GameObject> root);

    void SetBaseData(const std::vector<std::shared_ptr<PoseData>>& poses,
                     const std::vector<KigaeData::CharDetails>& characters);
    void Open(PoseKind kind, const std::string& poseId, const std::vector<std::string>& memberIds);
    void Close();
    void Dispose();

    // The buttons' handlers.
    void OnRefine();
    void OnChange();
    void OnClose();
    void OnUnitCancel();
    void OnUnitDecide();
    void OnUnlock();
    void OnPose(const std::string& label);
    void OnUnit(const std::string& label);

    Ref<GameObject> TopGO() const { return topGO; }
    Window SelWindow() const { return selWindow; }
    // This and the next two accessors return references into the window: they follow its later
    // changes and must not outlive it.
    const std::vector<std::string>& Candidates() const { return hasCharIdList; }
    const MemberPlaces& Places() const { return selUnitCharId; }
    const std::string& SelPoseDataId() const { return selPoseDataId; }
    // Counts the cells in the list, including those for which IsEmpty is true.
    int ItemPoseNum() const { return static_cast<int>(itemPoseList.size()); }

    // Starts without a target, and calling an empty std::function throws.
    SelectCallback selCallBack;

private:
    void BindButtons(const Ref<GameObject>& posePage, const Ref<GameObject>& unitPage);
    void SetTexts();
    void SetDataPose(const std::vector<std::shared_ptr<PoseData>>& list);
    void SetItemPose(const std::vector<std::shared_ptr<PoseData>>& list);
    void CreateItemPose(int n);
    void SetDataUnit(const std::vector<std::string>& ids);
    void CreateItemUnit(int n);
    void SetWindow(Window page);
    void RefreshPosePage();
    void SetRefineTarget();
    void RefreshUnit();
    void Report(std::shared_ptr<PoseData> pose);

    Ref<GameObject> topGO;
    Ref<TextController> textTitlePose;
    Ref<TextController> textTitleUnit;
    Ref<TextController> textGuideUnit;
    Ref<TextController> textPoseBlank;
    Ref<TextController> textUnitBlank;
    std::vector<Ref<GameObject>> objWindow;
    Ref<ButtonController> btnRefine;
    Ref<ButtonController> btnChange;
    Ref<ButtonController> btnClose;
    Ref<ButtonController> btnUnitCancel;
    Ref<ButtonController> btnUnitDecide;
    Ref<ButtonController> btnUnitUnlock;
    Ref<ScrollRect> scrollPose;
    Ref<GameObject> objPoseBase;
    // Cells are held by value, so adding one can move the others: keep an index to a cell, not a
    // pointer.
    std::vector<ItemPose> itemPoseList;
    std::vector<std::shared_ptr<PoseData>> poseList;
    // Shares its poses by pointer, as poseList does, so a pose in both lists is one object and a
    // change to it shows in both.
    std::vector<std::shared_ptr<PoseData>> poseViewList;
    std::vector<ItemRefineUnit> refineTargetList;
    Ref<ScrollRect> scrollUnit;
    Ref<GameObject> objItemUnitBase;
    std::vector<ItemUnit> itemUnitList;
    std::vector<std::string> hasCharIdList;
    PoseKind poseKind = PoseKind::Share;
    Window selWindow = Window::Pose;
    std::string selPoseDataId;
    MemberPlaces selUnitCharId;
    MemberPlaces oldUnitCharId;
    // The window lives as long as the screen that made it; its buttons reach it through this token.
    std::shared_ptr<SelPoseWindow*> self;
};

} // namespace VQX::Menu::KigaePose
