// Short messages in a bubble in the middle of the screen that go by themselves: queued
// first in, first out and shown one after another, each for its own time, over the pages
// and under the overlays. Main thread only.
//
//   Toast::makeToast(TextTable::getInstance()->getTextByID("copy_ok"), 2);
#pragma once

#include "engine/scene/Layer.h"

#include <deque>
#include <functional>
#include <string>

struct ToastInfo {
    std::string text;
    float seconds = 0;
};

class ToastManager {
public:
    static ToastManager* getInstance();

    void addTask(const ToastInfo& info);
    bool haveTask() const { return !m_tasks.empty(); }
    // The front toast, taken off; only when haveTask().
    ToastInfo getTask();
    // Tests: forget what is queued.
    void clear() { m_tasks.clear(); }

private:
    ToastManager() = default;
    std::deque<ToastInfo> m_tasks;
};

class ToastLayer : public engine::Layer {
public:
    static ToastLayer* create(ToastInfo info);

    // The toast on the running scene, or null.
    static ToastLayer* s_instance;
    // Run each time a toast layer leaves the scene (shows the next one).
    static std::function<void()> showDoneCallback;

    static constexpr int kLocalZOrder = 10000;
    static constexpr float kMaxLineWidth = 540;

    const ToastInfo& getInfo() const { return m_info; }

    void onEnter() override;
    void onExit() override;

protected:
    ToastLayer() = default;
    bool initWithInfo(const ToastInfo& info);

private:
    ToastInfo m_info;
};

namespace Toast {

// Queues the toast; shows it at once when none is on screen.
void makeToast(const std::string& text, float seconds);
// Puts the front of the queue on the running scene.
void show();

} // namespace Toast
