// The suggestions page: a suggestion and an optional contact number sent to the web
// server's feedback page. Every touch of the button sends again; any answer the web server
// gives with status 200 shows the thanks, also while the page is hidden. Hiding the page
// empties both boxes. Main thread only.
#pragma once

#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

namespace engine::ui {
class Button;
class EditBox;
} // namespace engine::ui

class SuggestionsPage : public TitleWithBackLayer {
public:
    static constexpr int kMaxFeedbackLength = 200;
    static constexpr int kMaxContactLength = 15;

    ENGINE_CREATE_FUNC(SuggestionsPage)

    void initUI();
    void initEvent();
    // The base's slide, then both boxes emptied.
    void hide() override;

    engine::ui::EditBox* getFeedbackBox() const { return m_feedbackBox; }
    engine::ui::EditBox* getContactBox() const { return m_contactBox; }

protected:
    SuggestionsPage() = default;
    ~SuggestionsPage() override;
    using TitleWithBackLayer::init;
    bool init() override;

private:
    void submit();

    engine::ui::EditBox* m_feedbackBox = nullptr;
    engine::ui::EditBox* m_contactBox = nullptr;
    engine::ui::Button* m_submitButton = nullptr;
    MessageListeners m_answerListener;
};
