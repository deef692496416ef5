#pragma once

#include "game/ui/menu/MenuScene.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class ScrollRect;
}

namespace VQX {
class ImageAssetController;
class TextController;
class UserFriendlyRateData;
} // namespace VQX

namespace VQX::Menu {

// For one character on the select screen, the other dressable characters with whom her affinity has reached a level,
// each with her icon and the level in digit pictures, and the mark of the highest level.
class KigaeFriendlyRateWindow : public MenuScene {
public:
    using RateMap = std::map<std::string, std::shared_ptr<UserFriendlyRateData>>;

    class Item {
    public:
        // A number drawn with digit pictures, the highest digit first.
        class TexNum {
        public:
            explicit TexNum(Ref<GameObject> number);

            void SetData(int inVal);
            void CreateImg(int inNum);
            Ref<GameObject> TopGO() const { return topGO; }
            int ImageNum() const { return static_cast<int>(imgList.size()); }

        private:
            Ref<GameObject> topGO;
            Ref<GameObject> objRoot;
            Ref<GameObject> objBase;
            std::vector<Ref<ImageAssetController>> imgList;
        };

        explicit Item(Ref<GameObject> row);

        void SetData(const std::string& inCharId);
        void SetActive(bool inFlg);
        void SetValue(int inVal, bool inMax);
        Ref<GameObject> TopGO() const { return topGO; }
        const std::string& CharId() const { return charId; }

    private:
        Ref<GameObject> topGO;
        Ref<ImageAssetController> imgIcon;
        TexNum imgNum;
        TexNum imgMaxNum;
        Ref<GameObject> objMax;
        std::string charId;
    };

    void SetBaseData(const std::vector<std::string>& inHasCharIds, std::string inInfoUrl);
    void Open(const std::string& inTargetCharId, const RateMap& inDicRate);
    void Close();
    void OnClose();
    void OpenWebView(const std::string& inUrlMasterId);

    const std::vector<Item>& Items() const { return itemList; }

protected:
    void OnCreate() override;

private:
    void OnWebViewClosed();

    Ref<TextController> textTitle;
    Ref<TextController> textBlank;
    Ref<ScrollRect> scroll;
    Ref<GameObject> objItemBase;
    std::vector<Item> itemList;
    std::string strInfoUrl;
    bool isAwake = false;
};

} // namespace VQX::Menu
