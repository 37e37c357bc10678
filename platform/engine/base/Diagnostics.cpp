/*
 * Reports failed checks and message boxes through the console log, and returns to the caller.
 * Message boxes are also kept in a mutex-guarded list and passed to a presenter if one is
 * installed.
 */
#include "engine/base/Diagnostics.h"

#include "engine/base/Console.h"

#include <mutex>

namespace engine {

namespace {
struct MessageBoxState {
    std::mutex mutex;
    MessageBoxPresenter presenter;
    std::vector<MessageBoxRecord> records;
};
MessageBoxState& messageBoxState()
{
    static MessageBoxState state;
    return state;
}
} // namespace

void assertFailed(const char* condition, const char* message, const char* file, int line)
{
    // The condition is logged on the second line in either case, so a custom message does not hide
    // it.
    log("Assert failed: %s", message ? message : condition);
    log("  (%s at %s:%d)", condition, file, line);
}

void MessageBox(const std::string& text, const std::string& title)
{
    log("MessageBox [%s]: %s", title.c_str(), text.c_str());
    MessageBoxPresenter presenter;
    {
        MessageBoxState& state = messageBoxState();
        std::lock_guard<std::mutex> lock(state.mutex);
        state.records.push_back({ text, title });
        // The presenter is copied under the lock and called after its release, so it may open
        // another box or replace itself without deadlock.
        presenter = state.presenter;
    }
    if (presenter)
        presenter(text, title);
}

void setMessageBoxPresenter(MessageBoxPresenter presenter)
{
    MessageBoxState& state = messageBoxState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.presenter = std::move(presenter);
}

std::vector<MessageBoxRecord> recordedMessageBoxes()
{
    MessageBoxState& state = messageBoxState();
    std::lock_guard<std::mutex> lock(state.mutex);
    // Returns a copy made under the lock, so callers can read it while boxes are added.
    return state.records;
}

void clearRecordedMessageBoxes()
{
    MessageBoxState& state = messageBoxState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.records.clear();
}

} // namespace engine
