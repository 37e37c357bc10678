// One of the player's clubs: picture, name as the title, members, level with stars and time
// left, id, founding date, city, whether managers create matches, and the description. Its
// creator changes the picture (taken on the phone and uploaded), the city, the flag and the
// description, opens the level page and may dismiss the club; every other member only reads
// and may leave. Everyone opens the member list. The page leaves by itself when the club is
// left, dismissed or deleted, or the player is removed from it. Main thread only.
//
// Widget names (layout "ClubInfoPage.csb"): "button_quit", "Image_18", "Text_2_2",
// "text_member", "Text_2", "text_star", "Text_2_1", "text_user_id",
// "check_box_mng_create_match", "text_comment_title_0", "text_remain_time", "text_city",
// "level_panel" with "leven_star_0".."leven_star_6", "button_vip_remain", "button_place",
// "button_member"; made here: "club_avatar", "photo_button", "desc_box".
#pragma once

#include "Scenes/Home/model/ClubRecords.h"
#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include "engine/ui/EditBoxDelegate.h"

#include <array>
#include <deque>
#include <functional>

class AvartarView;
class ClubMemberPage;
class HomeScene;
namespace engine::ui {
class Button;
class CheckBox;
class EditBox;
class Text;
} // namespace engine::ui

class ClubInfoPage : public TitleWithBackLayer, public engine::ui::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "ClubInfoPage.csb";
    static constexpr unsigned int kShownClub = 0xffffffffu;
    static constexpr size_t kStars = 7;

    ENGINE_CREATE_FUNC(ClubInfoPage)
    using TitleWithBackLayer::init;
    bool init() override;

    void setShowCitySelectPageCallback(std::function<void(std::function<void(int)>)> callback)
    {
        showCitySelectCallback = std::move(callback);
    }
    void setHomeScene(HomeScene* scene) { homeScene = scene; }
    // Fills the page for the club; kShownClub (all bits set) means the club already shown.
    void UpdateLayerInfo(unsigned int id);
    void updateClubLevelUI(int level);
    void setUICanEdit(bool canEdit);
    void modifyClubInfo();
    void onCitySelected(int cityId);

    void editBoxEditingDidBegin(engine::ui::EditBox* editBox) override;
    void editBoxReturn(engine::ui::EditBox* editBox) override;

    // What the tests look at.
    int getClubId() const { return clubId; }
    const ClubInfo& getClubInfo() const { return clubInfo; }
    engine::ui::Button* getQuitButton() const { return quitButton; }
    engine::ui::Button* getPhotoButton() const { return photoButton; }
    engine::ui::EditBox* getDescBox() const { return descEditBox; }
    AvartarView* getAvatar() const { return avatarView; }
    engine::Node* findWidget(const char* name) const;
    bool isEditingDescription() const { return isEditing; }

protected:
    ClubInfoPage() = default;
    ~ClubInfoPage() override;

private:
    bool initUI();
    void initEvent();
    void onQuitOrDismiss();
    void onPhotoTaken(const std::string& path);
    void onPhotoUploaded(const std::string& body);
    // Places a value 10 right of its caption.
    void placeBeside(engine::Node* value, const char* caption);

    AvartarView* avatarView = nullptr;
    engine::ui::Button* photoButton = nullptr;
    engine::ui::Button* quitButton = nullptr;
    engine::ui::EditBox* descEditBox = nullptr;
    MessageListeners listeners;
    int clubId = 0;
    ClubMemberPage* memberPage = nullptr;
    ClubInfo clubInfo;
    engine::Node* rootNode = nullptr;
    int selectedCity = -1;
    std::function<void(std::function<void(int)>)> showCitySelectCallback;
    bool isEditing = false;
    HomeScene* homeScene = nullptr;

    engine::ui::Text* memberText = nullptr;
    engine::ui::Text* starText = nullptr;
    engine::ui::Text* idText = nullptr;
    engine::ui::Text* createdText = nullptr;
    engine::ui::Text* remainText = nullptr;
    engine::ui::Text* cityText = nullptr;
    engine::ui::CheckBox* managerCheck = nullptr;
    engine::ui::Button* levelButton = nullptr;
    engine::ui::Button* cityButton = nullptr;
    engine::ui::Button* memberButton = nullptr;
    engine::Node* levelPanel = nullptr;
    std::array<engine::Node*, kStars> stars {};
    std::deque<long long> m_downloads;
};
