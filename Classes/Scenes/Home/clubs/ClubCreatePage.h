// The form on which the player founds a club: a name (cut to 20 width units when typing
// ends), a city from the city page, and a picture taken on the phone and uploaded at once;
// it shows how many clubs the player may still found and what founding costs. The page
// hides at the create answer, whatever it is. The picture and its id stay across openings.
// Main thread only.
//
// Widget names (layout "CreateClub.csb"): "match_name_panel", "button_area",
// "button_create", "text_can_create", "text_area_tip", "text_cost"; made here:
// "picture_button", "picture_sprite", "name_box".
#pragma once

#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include "engine/ui/EditBoxDelegate.h"

#include <functional>
#include <string>

namespace engine {
class Sprite;
namespace ui {
class Button;
class EditBox;
class Text;
} // namespace ui
} // namespace engine

class ClubCreatePage : public TitleWithBackLayer, public engine::ui::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "CreateClub.csb";

    ENGINE_CREATE_FUNC(ClubCreatePage)
    using TitleWithBackLayer::init;
    bool init() override;

    void UpDatePage();
    void setShowCitySelectPageCallback(std::function<void(std::function<void(int)>)> callback)
    {
        m_showCitySelect = std::move(callback);
    }
    void onCitySelected(int cityId);
    void CreateClubRoom();
    void LoginWeiChatBtnCallBack();
    void TakePhotoSuccess(const std::string& path);
    void UploadImgBack(const std::string& body);

    void editBoxReturn(engine::ui::EditBox* editBox) override;

    engine::ui::EditBox* getNameBox() const { return m_nameBox; }
    engine::Sprite* getPictureSprite() const { return m_pictureSprite; }
    const std::string& getPictureIdText() const { return m_pictureIdText; }
    int getChosenCity() const { return m_chosenCity; }
    engine::Node* findWidget(const char* name) const;

protected:
    ClubCreatePage() = default;
    ~ClubCreatePage() override;

private:
    bool initUI();
    void initEvent();

    engine::Sprite* m_pictureSprite = nullptr;
    std::string m_pictureIdText;
    engine::ui::Button* m_pictureButton = nullptr;
    engine::ui::EditBox* m_nameBox = nullptr;
    MessageListeners m_listeners;
    engine::Node* m_root = nullptr;
    engine::ui::Button* m_cityButton = nullptr;
    engine::ui::Button* m_createButton = nullptr;
    engine::ui::Text* m_canCreateText = nullptr;
    engine::ui::Text* m_cityTip = nullptr;
    engine::ui::Text* m_costText = nullptr;
    std::function<void(std::function<void(int)>)> m_showCitySelect;
    int m_chosenCity = -1;
};
