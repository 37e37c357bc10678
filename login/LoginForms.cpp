#include "login/LoginForms.h"

#include "base/LabelPresets.h"
#include "base/WidgetFactory.h"
#include "common/CredentialStore.h"
#include "common/PlatformLinks.h"
#include "common/UiLinks.h"
#include "network/WebRequest.h"

#include "engine/platform/UserDefault.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

#include <rapidjson/document.h>

namespace loginforms {

Reply readCode(const std::string& body)
{
    Reply reply;
    rapidjson::Document doc;
    doc.Parse(body.c_str(), body.size());
    if (doc.HasParseError())
        return reply;
    reply.kind = Reply::Kind::Missing;
    if (!doc.IsObject())
        return reply;
    auto member = doc.FindMember("code");
    if (member == doc.MemberEnd() || !member->value.IsInt())
        return reply;
    reply.kind = Reply::Kind::Code;
    reply.code = member->value.GetInt();
    return reply;
}

void showMalformedReply()
{
    ui::showSystemBox("UserManage::LoadUsers parse json error!", "Error");
}

engine::ui::EditBox* makeEditBox(float width, float height, const std::string& placeholder, float fontSize,
    float placeholderSize, engine::ui::EditBoxDelegate* delegate, const std::string& background)
{
    engine::ui::EditBox* box = engine::ui::EditBox::create(engine::Size(width, height), background);
    if (!box)
        return nullptr;
    box->setFontColor(engine::Color4B(255, 255, 255, 255));
    box->setFontSize(fontSize);
    box->setPlaceHolder(placeholder);
    box->setPlaceholderFont(kSystemFont, placeholderSize);
    box->setPlaceholderFontColor(engine::Color4B(255, 249, 227, 255));
    box->setDelegate(delegate);
    return box;
}

engine::ui::Button* makeButton(
    const std::string& picture, const std::string& name, const std::string& title, bool pressZoom)
{
    engine::ui::Button* button = engine::ui::Button::create(picture);
    if (!button)
        return nullptr;
    button->setName(name);
    if (pressZoom) {
        button->setPressedActionEnabled(true);
        button->setZoomScale(0.01f);
    }
    if (!title.empty()) {
        const engine::Size size = button->getContentSize();
        if (engine::Label* label = createLabelInk30(
                title, engine::Vec2(size.width / 2, size.height / 2), engine::Vec2(0.5f, 0.5f))) {
            label->setName("title");
            button->addChild(label);
        }
    }
    return button;
}

AreaNode* attachAreaList(
    engine::ui::Button* areaButton, const std::string& background, AreaNode::PickCallback pick)
{
    if (!areaButton)
        return nullptr;
    AreaNode* list = AreaNode::create(background);
    if (!list)
        return nullptr;
    list->setName("area_list");
    list->setAnchorPoint(engine::Vec2(1, 1));
    const engine::Size corner = areaButton->getContentSize();
    list->setPosition(engine::Vec2(corner.width, corner.height));
    areaButton->addChild(list);
    list->setAreaChooseCall(std::move(pick));
    return list;
}

std::string areaDigits(const std::string& diallingCode)
{
    return diallingCode.empty() ? std::string() : diallingCode.substr(1);
}

void rememberAccount(const std::string& phone, const std::string& password)
{
    engine::UserDefault::getInstance()->setStringForKey("accountid", phone);
    credentials::put(credentials::kPassword, password);
}

} // namespace loginforms
