// The label-backed text widgets' shared part.
#include "engine/ui/LabelWidget.h"

#include "engine/text/Label.h"

namespace engine::ui {

// Keeps the text apart from the label that draws it, so setString works before any label exists
// and the widget then measures as zero.
bool LabelWidget::init()
{
    if (!Widget::init())
        return false;
    m_ignoreSize = true;
    return true;
}

void LabelWidget::setString(const std::string& text)
{
    m_text = text;
    if (m_label)
        m_label->setString(text);
    updateContentSizeWithRenderer();
}

Size LabelWidget::getVirtualRendererSize() const
{
    return m_label ? m_label->getContentSize() : Size::ZERO;
}

Node* LabelWidget::getVirtualRenderer()
{
    return m_label ? static_cast<Node*>(m_label) : this;
}

void LabelWidget::onSizeChanged()
{
    if (m_label)
        m_label->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

// The label must not be null, as it is used at once. The old one is removed first; text, position
// and widget size are not touched here.
void LabelWidget::adoptLabel(Label* label)
{
    if (m_label)
        removeRenderer(m_label);
    m_label = label;
    m_label->setAnchorPoint(Vec2(0.5f, 0.5f));
    addRenderer(m_label, 0);
}

} // namespace engine::ui
