// A small date input: a button showing a date ("%d/%02d/%02d") that, when pressed, opens a
// layer above every page with three numeric boxes for year, month and day. Confirming a
// legal date (DateUtils::IsLegal) hands it back to the button, which tells its owner and
// shows it; an illegal one closes the layer and changes nothing. Main thread only.
//
// Widget names: "DatePicker" with "Button_1", "Text_1"; the layer "DatePickerLayer" with
// "year_panel", "month_panel", "day_panel" (each holding its box "year", "month", "day")
// and "Button_Yes".
#pragma once

#include "base/KeyboardDispatcherDelegate.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/ui/EditBoxDelegate.h"

#include <functional>

namespace engine::ui {
class Button;
class EditBox;
} // namespace engine::ui

struct Date {
    int year = 0; // the full year
    int month = 0; // 1-12
    int day = 0; // 1-31
};

class DatePicker : public engine::Node {
public:
    ENGINE_CREATE_FUNC(DatePicker)
    void setDate(const Date& date);
    Date getDate() const { return m_date; }
    void showDateSelectLayer(const Date& date);

    // Run with the chosen date before the picker shows it; empty unless the owner sets it.
    std::function<void(Date)> dateChanged;

protected:
    DatePicker() = default;
    bool init() override;

private:
    void initUI();
    void initEvent();

    engine::Node* m_root = nullptr;
    engine::ui::Button* m_button = nullptr;
    Date m_date;
};

class DatePickerLayer : public KeyboardDispatcherDelegate,
                        public engine::Layer,
                        public engine::ui::EditBoxDelegate {
public:
    static constexpr int kLocalZOrder = 0xffff;

    ENGINE_CREATE_FUNC(DatePickerLayer)
    void setDate(const Date& date);
    Date getDate() const { return m_date; }
    void setDateChooseCallback(std::function<void(Date)> callback) { m_chosen = std::move(callback); }
    void editBoxReturn(engine::ui::EditBox* box) override;

protected:
    DatePickerLayer() = default;
    bool init() override;

private:
    void initUI();
    void initEvent();
    engine::ui::EditBox* _createEditBox(const char* panel, const char* name);
    void confirm();

    engine::Node* m_root = nullptr;
    std::function<void(Date)> m_chosen;
    Date m_date;
    engine::ui::EditBox* m_year = nullptr;
    engine::ui::EditBox* m_month = nullptr;
    engine::ui::EditBox* m_day = nullptr;
};
