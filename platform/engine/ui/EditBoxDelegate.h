// What an edit box tells its owner while the keyboard types into it. When editing ends
// (the return key, or the keyboard going away) the calls come in this order:
// editBoxEditingDidEndWithAction, editBoxEditingDidEnd, editBoxReturn, as the phone's
// engine makes them.
#pragma once

#include <string>

namespace engine::ui {

class EditBox;

class EditBoxDelegate {
public:
    enum class EditBoxEndAction { UNKNOWN, TAB_TO_NEXT, TAB_TO_PREVIOUS, RETURN };

    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* box) { (void)box; }
    virtual void editBoxEditingDidEnd(EditBox* box) { (void)box; }
    virtual void editBoxTextChanged(EditBox* box, const std::string& text)
    {
        (void)box;
        (void)text;
    }
    virtual void editBoxReturn(EditBox* box) = 0;
    virtual void editBoxEditingDidEndWithAction(EditBox* box, EditBoxEndAction action)
    {
        (void)box;
        (void)action;
    }
};

} // namespace engine::ui
