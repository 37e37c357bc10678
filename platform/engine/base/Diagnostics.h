// Checks that log and go on, and the system message box. A failed ENGINE_ASSERT
// writes "Assert failed: <message>" to the console and the frame continues, so a
// misuse costs one operation, never the session.
#pragma once

#include <functional>
#include <string>
#include <vector>

#define ENGINE_ASSERT(cond, msg)                                                                             \
    do {                                                                                                     \
        if (!(cond))                                                                                         \
            ::engine::assertFailed(#cond, (msg), __FILE__, __LINE__);                                        \
    } while (0)

namespace engine {

// Writes "Assert failed: %s" with the message (the condition when it is null).
void assertFailed(const char* condition, const char* message, const char* file, int line);
inline void assertFailed(const char* condition, const std::string& message, const char* file, int line)
{
    assertFailed(condition, message.c_str(), file, line);
}

// The platform's modal box with one close button. Every box is recorded (tests read the
// record) and logged; a host that can show windows installs a presenter to show it.
void MessageBox(const std::string& text, const std::string& title);

struct MessageBoxRecord {
    std::string text;
    std::string title;
};
using MessageBoxPresenter = std::function<void(const std::string& text, const std::string& title)>;
void setMessageBoxPresenter(MessageBoxPresenter presenter);
std::vector<MessageBoxRecord> recordedMessageBoxes();
void clearRecordedMessageBoxes();

} // namespace engine
