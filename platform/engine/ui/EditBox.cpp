// The edit box: its look, the typing rules and the editing calls.
#include "engine/ui/EditBox.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/TextRules.h"
#include "engine/ui/TextureLoading.h"

#include <cstring>

namespace engine::ui {

// Draws a one-line or multi-line text field and applies typed input to it. A release opens the
// keyboard; insertText() and deleteBackward() then build a new text, and changeText() stores it,
// redraws it and tells the delegate. Every way of finishing goes through endEditing(), which
// detaches the keyboard before it calls the delegate. Text set by the program goes through
// setText() instead, which applies no typing rules and tells nobody.
EditBox* EditBox::create(const Size& size, const std::string& normalBackground, TextureResType type)
{
    auto* box = new (std::nothrow) EditBox();
    return finishCreate(box, box && box->initWithSizeAndBackgroundSprite(size, normalBackground, type));
}

EditBox* EditBox::create(const Size& size, Scale9Sprite* normalBackground)
{
    auto* box = new (std::nothrow) EditBox();
    // A failed allocation gives null, and && then skips the init call; finishCreate gets both the
    // pointer and the result.
    return finishCreate(box, box && box->initWithSizeAndBackgroundSprite(size, normalBackground));
}

EditBox::~EditBox()
{
    detachKeyboard(); // no calls: the delegate may be gone already
}

bool EditBox::init()
{
    if (!Widget::init())
        return false;
    m_textLabel = Label::createWithSystemFont("", m_fontName, m_fontSize);
    m_placeholderLabel = Label::createWithSystemFont("", m_placeholderFontName, m_placeholderFontSize);
    // Both labels are required: the setters and refreshLabels() use the placeholder label without
    // a test of its own.
    if (!m_textLabel || !m_placeholderLabel)
        return false;
    for (Label* label : { m_textLabel, m_placeholderLabel }) {
        // Anchored at the middle of the left edge, so onSizeChanged() can put both labels at the
        // padding and half the height.
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setAlignment(TextHAlignment::LEFT, TextVAlignment::CENTER);
        addRenderer(label, 2);
    }
    m_textLabel->setTextColor(m_fontColor);
    m_placeholderLabel->setTextColor(m_placeholderColor);
    setTouchEnabled(true);
    refreshLabels();
    return true;
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, const std::string& file, TextureResType type)
{
    Scale9Sprite* background = Scale9Sprite::create();
    // The picture is loaded before anything else is set up, so a background that cannot be loaded
    // makes the whole creation fail.
    if (!background || !loadPicture(background, file, type))
        return false;
    m_backgroundFile = file;
    return initWithSizeAndBackgroundSprite(size, background);
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* background)
{
    if (!init() || !background)
        return false;
    m_background = background;
    // Order 0 keeps the background behind the labels, which are at 2, although it is added after
    // them.
    addRenderer(m_background, 0);
    setContentSize(size);
    onSizeChanged();
    return true;
}

bool EditBox::setBackgroundImage(const std::string& file, TextureResType type)
{
    // An existing sprite is reused. A new one becomes m_background only once its picture has
    // loaded, so a failure leaves a box without a background as it was.
    Scale9Sprite* background = m_background ? m_background : Scale9Sprite::create();
    if (!background || !loadPicture(background, file, type))
        return false;
    m_backgroundFile = file;
    if (!m_background) {
        m_background = background;
        addRenderer(m_background, 0);
    }
    onSizeChanged();
    return true;
}

void EditBox::onSizeChanged()
{
    const Size& size = getContentSize();
    if (m_background) {
        m_background->setPosition(size.width / 2, size.height / 2);
        m_background->setContentSize(size);
    }
    // The labels may not exist yet when the size first changes, and the background is optional, so
    // each is tested.
    if (m_textLabel) {
        float width = size.width - 2 * kTextPadding;
        for (Label* label : { m_textLabel, m_placeholderLabel }) {
            label->setPosition(kTextPadding, size.height / 2);
            // The padding is taken off both sides, and a box narrower than that gets width 0
            // rather than a negative one. Only ANY, the mode that accepts line breaks, passes the
            // box height; the others pass 0.
            label->setDimensions(width > 0 ? width : 0, m_inputMode == InputMode::ANY ? size.height : 0);
        }
    }
}

// --- properties -------------------------------------------------------------------------

void EditBox::setText(const std::string& text)
{
    m_text = text;
    refreshLabels();
}

void EditBox::setFont(const std::string& name, float size)
{
    setFontName(name);
    setFontSize(size);
}

void EditBox::setFontName(const std::string& name)
{
    m_fontName = name;
    m_textLabel->setSystemFontName(name);
}

void EditBox::setFontSize(float size)
{
    m_fontSize = size;
    m_textLabel->setSystemFontSize(size);
}

void EditBox::setFontColor(const Color4B& color)
{
    m_fontColor = color;
    m_textLabel->setTextColor(color);
}

void EditBox::setPlaceHolder(const std::string& text)
{
    m_placeHolder = text;
    refreshLabels();
}

void EditBox::setPlaceholderFont(const std::string& name, float size)
{
    setPlaceholderFontName(name);
    setPlaceholderFontSize(size);
}

void EditBox::setPlaceholderFontName(const std::string& name)
{
    m_placeholderFontName = name;
    m_placeholderLabel->setSystemFontName(name);
}

void EditBox::setPlaceholderFontSize(float size)
{
    m_placeholderFontSize = size;
    m_placeholderLabel->setSystemFontSize(size);
}

void EditBox::setPlaceholderFontColor(const Color4B& color)
{
    m_placeholderColor = color;
    m_placeholderLabel->setTextColor(color);
}

void EditBox::setInputMode(InputMode mode)
{
    m_inputMode = mode;
    // The label height depends on the mode, so the labels are laid out again.
    onSizeChanged();
}

void EditBox::setInputFlag(InputFlag flag)
{
    m_inputFlag = flag;
    refreshLabels();
}

void EditBox::setEnabled(bool enabled)
{
    // The base state changes first, so a delegate that tries to reopen the keyboard during
    // endEditing() is refused by openKeyboard().
    Widget::setEnabled(enabled);
    if (!enabled && hasKeyboard())
        endEditing(EditBoxDelegate::EditBoxEndAction::UNKNOWN);
}

// The placeholder is never masked, even for a password. Masking affects only the returned string;
// m_text keeps what was typed.
std::string EditBox::getDisplayedText() const
{
    if (m_text.empty())
        return m_placeHolder;
    if (m_inputFlag == InputFlag::PASSWORD)
        return textrules::masked(m_text, kPasswordMask);
    return m_text;
}

// Exactly one label is visible: the text, or the placeholder when the text is empty. Anything that
// changes the text, the placeholder or the flag must call this.
void EditBox::refreshLabels()
{
    if (!m_textLabel)
        return;
    bool empty = m_text.empty();
    m_textLabel->setString(empty ? std::string() : getDisplayedText());
    m_textLabel->setVisible(!empty);
    m_placeholderLabel->setString(m_placeHolder);
    m_placeholderLabel->setVisible(empty);
}

// --- editing ----------------------------------------------------------------------------

void EditBox::releaseUpEvent()
{
    Widget::releaseUpEvent();
    openKeyboard();
}

void EditBox::openKeyboard()
{
    // A second tap while editing does nothing, so the delegate hears of one beginning per session.
    if (!isEnabled() || hasKeyboard())
        return;
    attachKeyboard();
    if (m_delegate)
        m_delegate->editBoxEditingDidBegin(this);
}

void EditBox::closeKeyboard()
{
    if (hasKeyboard())
        endEditing(EditBoxDelegate::EditBoxEndAction::UNKNOWN);
}

// Judges one character, given as its UTF-8 bytes, without regard to the text around it. NUMERIC
// takes ASCII digits only, so "-" is refused; modes not listed take everything except line breaks.
bool EditBox::accepts(const std::string& character) const
{
    bool lineBreak = character == "\n" || character == "\r";
    // The size test comes first, so a character of several bytes is never judged by its first
    // byte.
    auto isDigit = [&] { return character.size() == 1 && character[0] >= '0' && character[0] <= '9'; };
    switch (m_inputMode) {
    case InputMode::NUMERIC:
        return isDigit();
    case InputMode::DECIMAL:
        return isDigit() || character == ".";
    case InputMode::PHONE_NUMBER:
        return isDigit() || (character.size() == 1 && std::strchr("+*#,;()-./ ", character[0]) != nullptr);
    case InputMode::ANY:
        return true;
    default:
        return !lineBreak;
    }
}

void EditBox::changeText(const std::string& text)
{
    m_text = text;
    refreshLabels();
    if (m_delegate) {
        // Holds the box while the delegate runs, since the delegate may drop the last other
        // reference to it.
        retain();
        m_delegate->editBoxTextChanged(this, m_text);
        release();
    }
}

// Refused characters are skipped, but a full box ends the loop. In NUMERIC mode with a maximum of
// 5 and "123" present, inserting "4a56" adds 4, skips a, adds 5 and stops at 6, giving "12345".
void EditBox::insertText(const std::string& text)
{
    if (!hasKeyboard())
        return;
    std::string next = m_text;
    // The limit counts characters, not bytes. A maximum of 0 or less means no limit, and text that
    // setText() made longer than the limit is kept but cannot grow.
    size_t length = textrules::countCharacters(next);
    for (const std::string& character : textrules::splitCharacters(text)) {
        if (!accepts(character))
            continue;
        if (m_maxLength > 0 && length >= static_cast<size_t>(m_maxLength))
            break;
        next += character;
        ++length;
    }
    // A whole insertion reaches the delegate as one change, and an insertion with nothing accepted
    // as none.
    if (next != m_text)
        changeText(next);
}

void EditBox::deleteBackward()
{
    if (hasKeyboard() && !m_text.empty())
        changeText(textrules::dropLastCharacter(m_text));
}

void EditBox::pressReturn()
{
    if (hasKeyboard())
        endEditing(EditBoxDelegate::EditBoxEndAction::RETURN);
}

void EditBox::keyboardDidHide()
{
    // Called after the keyboard was taken away already (another box took it) or by the
    // keyboard itself; either way this box's editing ends now.
    detachKeyboard();
    endEditing(EditBoxDelegate::EditBoxEndAction::UNKNOWN);
}

// Reports the end in a fixed order: the end with its action, the plain end, then the return. The
// last call comes for every action, not just RETURN, so a delegate that cares must look at the
// action.
void EditBox::endEditing(EditBoxDelegate::EditBoxEndAction action)
{
    detachKeyboard();
    if (!m_delegate)
        return;
    retain(); // a delegate may close the page holding the box
    m_delegate->editBoxEditingDidEndWithAction(this, action);
    // Tested again before each further call, because the previous one may have cleared the
    // delegate.
    if (m_delegate)
        m_delegate->editBoxEditingDidEnd(this);
    if (m_delegate)
        m_delegate->editBoxReturn(this);
    release();
}

void EditBox::onExit()
{
    // Leaving the scene counts as an end of editing, and the delegate hears of it before the base
    // class handles the exit.
    if (hasKeyboard())
        endEditing(EditBoxDelegate::EditBoxEndAction::UNKNOWN);
    Widget::onExit();
}

void EditBox::copySpecialProperties(const Widget* model)
{
    auto* box = dynamic_cast<const EditBox*>(model);
    if (!box)
        return;
    // A background this box already has is kept. Otherwise it gets a sprite of its own with the
    // model's cap insets, not the model's sprite.
    if (!m_background && box->m_background) {
        m_background = Scale9Sprite::create();
        if (m_background) {
            if (!box->m_backgroundFile.empty())
                loadPicture(m_background, box->m_backgroundFile, TextureResType::LOCAL);
            m_background->setCapInsets(box->m_background->getCapInsets());
            m_backgroundFile = box->m_backgroundFile;
            addRenderer(m_background, 0);
        }
    }
    setFont(box->m_fontName, box->m_fontSize);
    setFontColor(box->m_fontColor);
    setPlaceholderFont(box->m_placeholderFontName, box->m_placeholderFontSize);
    setPlaceholderFontColor(box->m_placeholderColor);
    setPlaceHolder(box->m_placeHolder);
    setInputMode(box->m_inputMode);
    setInputFlag(box->m_inputFlag);
    m_returnType = box->m_returnType;
    m_maxLength = box->m_maxLength;
    // Both boxes then report to the same delegate. The setText() that follows does not call it.
    m_delegate = box->m_delegate;
    setText(box->m_text);
}

} // namespace engine::ui
