#include "Scenes/Home/account/LanguageChoosePage.h"

#include "base/PageKit.h"
#include "base/UINode.h"
#include "common/ConfigManager.h"
#include "common/TextTable.h"

#include "engine/layout/CSLoader.h"

#include <new>

namespace {

// The boxes in language order; each box's tag is its language value.
struct LanguageBox {
    const char* name;
    GameLanguageType language;
};
constexpr LanguageBox kBoxes[] = {
    { "checkbox_chinese", LANGUAGE_SIMPLIFIED_CHINESE },
    { "checkbox_ftchinese", LANGUAGE_TRADITIONAL_CHINESE },
    { "checkbox_english", LANGUAGE_ENGLISH },
};

} // namespace

bool LanguageChoosePage::init()
{
    if (!TitleWithBackLayer::init(TextTable::getInstance()->getTextByID("LANGUAGE_LAGUAGECHOOSE")))
        return false;
    initUI();
    initEvent();
    return true;
}

void LanguageChoosePage::initUI()
{
    m_root = engine::CSLoader::createNode(kLayout);
    if (m_root)
        addChild(m_root);
}

void LanguageChoosePage::initEvent()
{
    const int current = ConfigManager::getInstance()->getLanguage();
    for (const LanguageBox& entry : kBoxes) {
        engine::ui::CheckBox* box = getUINode<engine::ui::CheckBox>(m_root, entry.name);
        if (!box)
            continue;
        box->setSelected(false);
        box->setTag(entry.language);
        box->addEventListener([this](engine::Ref* sender, engine::ui::CheckBox::EventType type) {
            buyItemCheckBoxClick(sender, type);
        });
        if (current == entry.language)
            box->setSelected(true);
        m_checkBoxes.push_back(box);
    }
}

void LanguageChoosePage::buyItemCheckBoxClick(engine::Ref* sender, engine::ui::CheckBox::EventType type)
{
    // The ticked box stays ticked: a language is always chosen.
    engine::ui::CheckBox* touched = pagekit::chosenBox(sender, type);
    if (!touched)
        return;
    for (engine::ui::CheckBox* box : m_checkBoxes)
        box->setSelected(false);
    touched->setSelected(true);
    // NOTE: this rebuilds the lobby, and this page with it, at the next frame.
    ConfigManager::getInstance()->setLanguage(static_cast<GameLanguageType>(touched->getTag()));
}

void LanguageChoosePage::show()
{
    TitleWithBackLayer::show();
    markCurrentLanguage();
}

void LanguageChoosePage::markCurrentLanguage()
{
    const int current = ConfigManager::getInstance()->getLanguage();
    for (engine::ui::CheckBox* box : m_checkBoxes) {
        box->setSelected(false);
        if (box->getTag() == current)
            box->setSelected(true);
    }
}
