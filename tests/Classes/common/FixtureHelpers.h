// What the model and connection fixtures share: stepping the kit until a condition holds
// (the socket threads run in between), the error log as text, resource files written into
// a temporary folder, the message boxes on a scene, and a local time for the date fields.
// The stand-in server's part of a set-up is in ServerWorld.h.
#pragma once

#include "common/MsgBox.h"

#include "engine/scene/Node.h"
#include "kit/TestKit.h"

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace fixture {

// Steps one frame at a time until done() holds after a frame; false at the time-out.
inline bool stepUntil(
    engine::testkit::TestKit& kit, const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::mutex mutex;
    std::condition_variable never;
    for (;;) {
        kit.step();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::unique_lock<std::mutex> lock(mutex);
        never.wait_for(lock, std::chrono::milliseconds(1));
    }
}

// "log_error.txt" of a writable folder; empty when there is none.
inline std::string errorLog(const std::string& writablePath)
{
    std::ifstream in(writablePath + "log_error.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A file of the folder, its subfolders made first.
inline void writeResource(
    const engine::testkit::TempFolder& folder, const std::string& relative, const std::string& text)
{
    const std::string path = folder.file(relative);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The message boxes among a node's children (none without a node).
inline std::vector<MsgBox*> boxesOn(engine::Node* scene)
{
    std::vector<MsgBox*> found;
    if (!scene)
        return found;
    for (engine::Node* child : scene->getChildren())
        if (auto* box = dynamic_cast<MsgBox*>(child))
            found.push_back(box);
    return found;
}

// Seconds since 1970 of a local day and clock time.
inline std::time_t localTime(int year, int month, int day, int hour, int minute, int second = 0)
{
    std::tm t {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

} // namespace fixture
