#include "FuzzEngine.h"

#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fuzzengine {

namespace {

constexpr const char* kFolderPrefix = "qv-fuzz-";

std::string& folder()
{
    static std::string path;
    return path;
}

void removeFolder()
{
    std::error_code error;
    if (!folder().empty())
        std::filesystem::remove_all(folder(), error);
}

// Folders of harnesses that ended without their exit handlers (a crash, a fuzzer's own
// quick exit) are named by a process that is gone: they go at the next start.
void removeStaleFolders(const std::string& base)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(base, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kFolderPrefix, 0) != 0)
            continue;
        // Only a whole number is a process id: other folders of the prefix are left alone.
        const char* digits = name.c_str() + std::strlen(kFolderPrefix);
        char* end = nullptr;
        const long pid = std::strtol(digits, &end, 10);
        if (end == digits || *end != '\0')
            continue;
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            std::filesystem::remove_all(entry.path(), error);
    }
}

} // namespace

const std::string& start()
{
    if (!folder().empty())
        return folder();
    // In memory when the system offers it: a file rewritten on every run costs a disk
    // flush on ext4 and would slow the file fuzzers a hundredfold.
    std::error_code error;
    const std::string base = std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : "/tmp";
    removeStaleFolders(base);
    const std::string path = base + "/" + kFolderPrefix + std::to_string(::getpid());
    std::filesystem::remove_all(path, error);
    if (!std::filesystem::create_directory(path, error))
        std::abort();
    folder() = path + "/";
    std::atexit(removeFolder);

    engine::setConsoleEcho(false);
    engine::setConsoleSink([](const std::string&) {});
    engine::FileUtils::getInstance()->setWritablePath(folder());
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::Clock::getInstance()->setManual(true);
    engine::GLView* view = engine::GLView::createWithRect("Quorvane", engine::Rect(0, 0, 360, 640), 1);
    view->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::EXACT_FIT);
    director->setOpenGLView(view);
    director->setAnimationInterval(1.0 / 60);
    return folder();
}

void step(int frames)
{
    for (int i = 0; i < frames; ++i)
        engine::Director::getInstance()->mainLoop();
}

void writeFile(const std::string& path, const uint8_t* data, size_t size)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        std::abort();
    if (size)
        std::fwrite(data, 1, size, file);
    std::fclose(file);
}

void writeFile(const std::string& path, const std::string& text)
{
    writeFile(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void removeFile(const std::string& path)
{
    std::error_code error;
    std::filesystem::remove(path, error);
}

} // namespace fuzzengine
