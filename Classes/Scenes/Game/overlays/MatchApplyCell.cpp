/*
 * Builds the row's widgets once, empty, and fills them from an application each time the list
 * assigns one. The button listeners are set once as well: they read m_info at the moment of the
 * click, so they follow whichever application the reused row holds by then.
 */
#include "Scenes/Game/overlays/MatchApplyCell.h"

#include "Scenes/Home/model/HomeData.h"
#include "base/LabelPresets.h"
#include "common/SpriteButton.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include <new>
#include <string>
#include <utility>

namespace {

// Measured from the bottom of the cell, so the taller row with a match name gains its extra space
// above and the rest stays in place.
constexpr float kRowMiddle = 54;
const engine::Vec2 kCentre(0.5f, 0.5f);
const engine::Vec2 kMiddleLeft(0, 0.5f);

} // namespace

bool MatchApplyCell::init()
{
    if (!engine::extension::TableViewCell::init())
        return false;
    initUI();
    initEvent();
    return true;
}

void MatchApplyCell::initUI()
{
    // Names and adds a node only if it was created, so a failed label or image leaves a gap and
    // not a failed row.
    auto place = [this](engine::Node* node, const char* name) {
        if (node) {
            node->setName(name);
            addChild(node);
        }
    };
    // 135 lies above the plain row's height of 75 and fits only the head row's 158, so the label
    // stays hidden until updateInfo meets the first application of a match.
    m_matchName = createLabelAmber28("", engine::Vec2(360, 135), kCentre);
    place(m_matchName, "match_name");
    if (m_matchName)
        m_matchName->setVisible(false);
    m_nickname = createLabelCream26("", engine::Vec2(28, kRowMiddle), kMiddleLeft);
    place(m_nickname, "nickname");
    place(createLabelCream26(TextTable::getInstance()->getTextByID("APPLY_REQUEST_BRING"),
              engine::Vec2(223, kRowMiddle), kMiddleLeft),
        "bring_text");
    m_chips = createLabelCream26("", engine::Vec2(350, kRowMiddle), kMiddleLeft);
    place(m_chips, "chips");
    m_approveButton = SpriteButton::create("yes.png");
    if (m_approveButton)
        m_approveButton->setPosition(engine::Vec2(559, kRowMiddle));
    place(m_approveButton, "btn_yes");
    m_denyButton = SpriteButton::create("no.png");
    if (m_denyButton)
        m_denyButton->setPosition(engine::Vec2(657, kRowMiddle));
    place(m_denyButton, "btn_no");
    m_line = engine::Sprite::create("app_line.png");
    if (m_line)
        m_line->setPosition(engine::Vec2(360, 0));
    place(m_line, "line");
}

void MatchApplyCell::initEvent()
{
    if (m_approveButton)
        m_approveButton->setOnClickListener([this] { decide(kApprove); });
    if (m_denyButton)
        m_denyButton->setOnClickListener([this] { decide(kDeny); });
}

// Both buttons end here and differ only in the decision, 1 to approve and 2 to deny. The two table
// keys and the applicant's id say which application is meant.
void MatchApplyCell::decide(int decision)
{
    // The row stays as it is until the server's answer changes the list.
    ui::showLoading();
    HomeData::getInstance()->RequestMatchApplyDel(
        m_info.tableKeyA, m_info.tableKeyB, m_info.applicantId, m_info.chips, decision);
}

void MatchApplyCell::updateInfo(ApplyBringChipInfo info)
{
    // Taken by value and moved in: the row owns its data and does not depend on the model's list,
    // which may change while the row is shown.
    m_info = std::move(info);
    if (m_nickname)
        m_nickname->setString(m_info.applicantName);
    if (m_chips)
        m_chips->setString(std::to_string(m_info.chips));
    if (m_matchName) {
        // Set in both directions, because a reused row may have carried a match name before.
        m_matchName->setVisible(m_info.groupHead);
        if (m_info.groupHead)
            m_matchName->setString(m_info.tableName);
    }
}
