#include "Scenes/Home/account/SuggestionsPage.h"

#include "base/PageKit.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "network/WebRequest.h"

#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

#include <rapidjson/document.h>

#include <new>
#include <string>

namespace {

std::string text(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

// The answer's body says {"code": 0} when the suggestion was taken.
bool isAccepted(const std::string* body)
{
    if (!body)
        return false;
    rapidjson::Document doc;
    doc.Parse(body->c_str(), body->size());
    if (doc.HasParseError() || !doc.IsObject())
        return false;
    const auto code = doc.FindMember("code");
    return code != doc.MemberEnd() && code->value.IsInt() && code->value.GetInt() == 0;
}

} // namespace

SuggestionsPage::~SuggestionsPage()
{
    m_answerListener.removeAll();
}

bool SuggestionsPage::init()
{
    if (!TitleWithBackLayer::init(text("SUGESTION_TITLE")))
        return false;
    initUI();
    initEvent();
    return true;
}

void SuggestionsPage::initUI()
{
    m_feedbackBox = engine::ui::EditBox::create(engine::Size(720, 350), "bg350.png");
    if (m_feedbackBox) {
        m_feedbackBox->setName("feedback_box");
        m_feedbackBox->setPosition(engine::Vec2(360, 970));
        m_feedbackBox->setPlaceHolder(text("SUGESTION_INPUT_NOTE"));
        m_feedbackBox->setPlaceholderFontSize(30);
        m_feedbackBox->setFontSize(30);
        m_feedbackBox->setMaxLength(kMaxFeedbackLength);
        addChild(m_feedbackBox);
    }
    m_contactBox = engine::ui::EditBox::create(engine::Size(580, 100), "bg580.png");
    if (m_contactBox) {
        m_contactBox->setName("contact_box");
        m_contactBox->setPosition(engine::Vec2(360, 680));
        m_contactBox->setPlaceHolder(text("SUGESTION_QQ_NOTE"));
        m_contactBox->setPlaceholderFontSize(30);
        m_contactBox->setMaxLength(kMaxContactLength);
        m_contactBox->setFontSize(35);
        addChild(m_contactBox);
    }
    m_submitButton = engine::ui::Button::create("button_yes.png", "", "");
    if (m_submitButton) {
        m_submitButton->setName("submit_button");
        m_submitButton->setPosition(engine::Vec2(360, 450));
        m_submitButton->setZoomScale(0.01f);
        m_submitButton->setTitleText(text("SUGESTION_SUBMIT"));
        m_submitButton->setTitleFontSize(30);
        addChild(m_submitButton);
    }
}

void SuggestionsPage::initEvent()
{
    // Registered for the page's whole life, so an answer to a hidden page still thanks.
    // The server refuses in the body ({"code": -1} for a stale sign-in or a text too long):
    // only a code of 0 thanks, anything else says the suggestion did not go through.
    m_answerListener.add(events::kWebGetSuggestion, [](engine::EventCustom* event) {
        const auto* body = static_cast<const std::string*>(event ? event->getUserData() : nullptr);
        if (isAccepted(body))
            ui::showSystemBox(text("SUGESTION_OK_NOTE"), text("SUGESTION_OK_TITLE"));
        else
            ui::showSystemBox(text("SUGESTION_FAIL_NOTE"), text("SUGESTION_ERROR_TITLE"));
    });
    if (m_submitButton)
        pagekit::onTouchEnded(m_submitButton, [this] { submit(); });
}

void SuggestionsPage::submit()
{
    const int accountId = static_cast<int>(UserData::getInstance()->getAccountID());
    const std::string feedback = m_feedbackBox ? m_feedbackBox->getText() : std::string();
    const std::string contact = m_contactBox ? m_contactBox->getText() : std::string();
    // Nothing is trimmed: spaces are a suggestion too.
    if (feedback.empty()) {
        ui::showSystemBox(text("SUGESTION_ERROR_NOTE"), text("SUGESTION_ERROR_TITLE"));
        return;
    }
    WebRequest::ShareWebRequest()->RequestSuggestions(accountId, feedback, contact);
}

void SuggestionsPage::hide()
{
    TitleWithBackLayer::hide();
    if (m_contactBox)
        m_contactBox->setText("");
    if (m_feedbackBox)
        m_feedbackBox->setText("");
}
