// The edit box: a nine-slice background of a given size with a text (or, while empty, a
// placeholder) drawn on it. A tap released on an enabled box opens the keyboard
// (editing begins); the keyboard types into it (ui/TextInputTarget.h), and the return
// key or the keyboard going away ends editing (EditBoxDelegate.h gives the order).
//
// What typing may add:
//   input mode   | keeps
//   NUMERIC      | digits
//   DECIMAL      | digits and "."
//   PHONE_NUMBER | digits and "+*#,;()-./ "
//   ANY          | everything, line breaks included (several lines)
//   others       | everything but line breaks
// The maximum length counts UTF-8 characters (a Chinese character is one); characters
// past it are refused, as the phone's keyboard refuses them. setText is not cut.
// With the PASSWORD flag the box draws one "●" per character; getText is the text.
#pragma once

#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/TextInputTarget.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
class Scale9Sprite;
} // namespace engine

namespace engine::ui {

class EditBox : public Widget, public TextInputTarget {
public:
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag {
        PASSWORD,
        SENSITIVE,
        INITIAL_CAPS_WORD,
        INITIAL_CAPS_SENTENCE,
        INITIAL_CAPS_ALL_CHARACTERS,
        LOWERCASE_ALL_CHARACTERS
    };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };
    static constexpr const char* kPasswordMask = "\xE2\x97\x8F"; // "●"
    // The text's distance from the box's left edge.
    static constexpr float kTextPadding = 5;

    ENGINE_CREATE_FUNC(EditBox)
    // Null when the background picture does not exist.
    static EditBox* create(
        const Size& size, const std::string& normalBackground, TextureResType type = TextureResType::LOCAL);
    static EditBox* create(const Size& size, Scale9Sprite* normalBackground);
    ~EditBox() override;
    bool init() override;
    bool initWithSizeAndBackgroundSprite(const Size& size, const std::string& file, TextureResType type);
    bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* background);

    void setText(const std::string& text);
    const std::string& getText() const { return m_text; }
    void setFont(const std::string& name, float size);
    void setFontName(const std::string& name);
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }
    const std::string& getFontName() const { return m_fontName; }
    void setFontColor(const Color3B& color) { setFontColor(Color4B(color, 255)); }
    void setFontColor(const Color4B& color);
    const Color4B& getFontColor() const { return m_fontColor; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return m_placeHolder; }
    void setPlaceholderFont(const std::string& name, float size);
    void setPlaceholderFontName(const std::string& name);
    void setPlaceholderFontSize(float size);
    float getPlaceholderFontSize() const { return m_placeholderFontSize; }
    void setPlaceholderFontColor(const Color3B& color) { setPlaceholderFontColor(Color4B(color, 255)); }
    void setPlaceholderFontColor(const Color4B& color);
    const Color4B& getPlaceholderFontColor() const { return m_placeholderColor; }
    void setInputMode(InputMode mode);
    InputMode getInputMode() const { return m_inputMode; }
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return m_inputFlag; }
    void setReturnType(KeyboardReturnType type) { m_returnType = type; }
    KeyboardReturnType getReturnType() const { return m_returnType; }
    // 0 or less: no limit.
    void setMaxLength(int length) { m_maxLength = length; }
    int getMaxLength() const { return m_maxLength; }
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return m_delegate; }
    // Disabling a box that is being edited ends the editing.
    void setEnabled(bool enabled) override;

    // Opens the keyboard on the box, as a tap does (nothing when disabled).
    void openKeyboard();
    // Ends the editing as the keyboard going away does.
    void closeKeyboard();
    bool isEditing() const { return hasKeyboard(); }

    // What the box draws: the (masked) text, or the placeholder while empty.
    std::string getDisplayedText() const;
    std::string describeText() const override { return getDisplayedText(); }
    Scale9Sprite* getBackgroundSprite() const { return m_background; }
    // Replaces (or gives) the background picture; false when it does not exist.
    bool setBackgroundImage(const std::string& file, TextureResType type = TextureResType::LOCAL);

    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void pressReturn() override;
    void keyboardDidHide() override;
    void onExit() override;

protected:
    EditBox() = default;
    void releaseUpEvent() override;
    void onSizeChanged() override;
    Widget* createCloneInstance() const override { return EditBox::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    bool accepts(const std::string& character) const;
    void endEditing(EditBoxDelegate::EditBoxEndAction action);
    void refreshLabels();
    void changeText(const std::string& text);

    Scale9Sprite* m_background = nullptr;
    std::string m_backgroundFile;
    Label* m_textLabel = nullptr;
    Label* m_placeholderLabel = nullptr;
    std::string m_text;
    std::string m_placeHolder;
    std::string m_fontName = "Arial";
    float m_fontSize = 20;
    Color4B m_fontColor = Color4B::WHITE;
    std::string m_placeholderFontName = "Arial";
    float m_placeholderFontSize = 20;
    Color4B m_placeholderColor = Color4B::GRAY;
    InputMode m_inputMode = InputMode::SINGLE_LINE;
    InputFlag m_inputFlag = InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
    KeyboardReturnType m_returnType = KeyboardReturnType::DEFAULT;
    int m_maxLength = -1;
    EditBoxDelegate* m_delegate = nullptr;
};

} // namespace engine::ui
