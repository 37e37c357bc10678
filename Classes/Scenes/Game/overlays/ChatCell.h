// One row of the chat input panel's phrase list: the phrase over a separator line.
#pragma once

#include "engine/ui/extension/TableViewCell.h"

#include <string>

namespace engine {
class Label;
}

class ChatCell : public engine::extension::TableViewCell {
public:
    static constexpr float kWidth = 720;
    static constexpr float kHeight = 92;

    ENGINE_CREATE_FUNC(ChatCell)
    bool init() override;

    void setText(const std::string& text);
    engine::Label* getLabel() const { return m_label; }

protected:
    ChatCell() = default;

private:
    engine::Label* m_label = nullptr;
};
