// The text field widget: a one-line text (or its placeholder while empty) the keyboard
// types into after a tap on it. Listener events: ATTACH_WITH_IME when the keyboard
// opens, INSERT_TEXT and DELETE_BACKWARD per change, DETACH_WITH_IME when it closes.
// The maximum length (when enabled) counts UTF-8 characters; with password on, the
// field draws one password character per character.
#pragma once

#include "engine/ui/TextInputTarget.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

class TextField : public Widget, public TextInputTarget {
public:
    enum class EventType { ATTACH_WITH_IME, DETACH_WITH_IME, INSERT_TEXT, DELETE_BACKWARD };
    using ccTextFieldCallback = std::function<void(Ref* sender, EventType type)>;

    ENGINE_CREATE_FUNC(TextField)
    static TextField* create(const std::string& placeholder, const std::string& fontName, float fontSize);
    ~TextField() override;
    bool init() override;

    void setString(const std::string& text) override;
    std::string getString() const override { return m_text; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return m_placeHolder; }
    void setPlaceHolderColor(const Color4B& color);
    void setTextColor(const Color4B& color);
    void setFontSize(float size);
    void setFontName(const std::string& name);
    void setMaxLengthEnabled(bool enabled) { m_maxLengthEnabled = enabled; }
    bool isMaxLengthEnabled() const { return m_maxLengthEnabled; }
    void setMaxLength(int length) { m_maxLength = length; }
    int getMaxLength() const { return m_maxLength; }
    void setPasswordEnabled(bool enabled);
    bool isPasswordEnabled() const { return m_passwordEnabled; }
    void setPasswordStyleText(const std::string& text);
    void addEventListener(const ccTextFieldCallback& callback) { m_callback = callback; }

    void attachWithIME();
    void didNotSelectSelf();
    std::string getDisplayedText() const;
    std::string describeText() const override { return getDisplayedText(); }
    Size getVirtualRendererSize() const override;
    Node* getVirtualRenderer() override;

    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void pressReturn() override;
    void keyboardDidHide() override;

protected:
    TextField() = default;
    void releaseUpEvent() override;
    void onSizeChanged() override;
    Widget* createCloneInstance() const override { return TextField::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    void refresh();
    void tell(EventType type);

    Label* m_label = nullptr;
    std::string m_text;
    std::string m_placeHolder;
    Color4B m_textColor = Color4B::WHITE;
    Color4B m_placeHolderColor = Color4B::GRAY;
    bool m_maxLengthEnabled = false;
    int m_maxLength = 0;
    bool m_passwordEnabled = false;
    std::string m_passwordStyle = "*";
    ccTextFieldCallback m_callback;
};

} // namespace engine::ui
