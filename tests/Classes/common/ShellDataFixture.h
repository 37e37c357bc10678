// A fixture for the configuration side of the shell: the test kit (director, writable
// folder, console capture, event record), a temporary resource root with helpers to
// write files into it, fresh singletons, and the shell links recorded.
#pragma once

#include "common/ConfigManager.h"
#include "common/ShellLinks.h"
#include "common/TextTable.h"
#include "common/UserData.h"
#include "engine/platform/FileUtils.h"
#include "kit/TestKit.h"
#include "sdk/TalkingData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class ShellDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(resources.isValid());
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(resources.path());
        resetSingletons();
        sdk::TalkingDataRecorder::clear();
        shell::setSwitchScene([this](int id) { switchedScenes.push_back(id); });
        shell::setUpdateGameID(
            [this] { gameIdUpdates.push_back(ConfigManager::getInstance()->getDefaultSvrAddr().Name); });
    }

    void TearDown() override
    {
        resetSingletons();
        shell::setSwitchScene(nullptr);
        shell::setUpdateGameID(nullptr);
    }

    static void resetSingletons()
    {
        ConfigManager::destroyInstance();
        TextTable::destroyInstance();
        UserData::destroyInstance();
    }

    static void writeFile(const std::string& path, const std::string& text)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    // Below the resource root ("res/config/client.json").
    void writeResource(const std::string& relative, const std::string& text) const
    {
        writeFile(resources.file(relative), text);
    }
    void removeResource(const std::string& relative) const
    {
        std::error_code error;
        std::filesystem::remove(resources.file(relative), error);
    }
    // Below the writable folder ("config/TextCfg.json").
    void writeWritable(const std::string& relative, const std::string& text)
    {
        writeFile(kit.writablePath() + relative, text);
    }

    // The lines logged since the last clear, in order.
    std::vector<std::string> consoleLines() { return kit.console().lines(); }

    engine::testkit::TestKit kit;
    engine::testkit::TempFolder resources { "qv-res" };
    std::vector<int> switchedScenes;
    std::vector<std::string> gameIdUpdates;
};

// Inputs that no table reader may take: each must leave its table as it was.
struct BadFile {
    const char* what;
    bool missing; // no file at all
    std::string text; // otherwise the file's content
    bool parseError; // the reader logs "read json file ... failed because of"
};

inline std::vector<BadFile> badTableFiles(const std::string& root)
{
    const std::string deepOpen(200000, '[');
    const std::string deepClosed = deepOpen + std::string(200000, ']');
    return {
        { "no file", true, "", false },
        { "empty file", false, "", false },
        { "cut short", false, "{\"" + root + "\": [", true },
        { "not JSON", false, "hello", true },
        { "trailing garbage", false, "{\"" + root + "\": []} x", true },
        { "root is an array", false, "[{\"" + root + "\": []}]", false },
        { "root is null", false, "null", false },
        { "no root member", false, "{\"other\": []}", false },
        { "root member an object", false, "{\"" + root + "\": {\"0\": {}}}", false },
        { "root member a string", false, "{\"" + root + "\": \"rows\"}", false },
        { "deep nesting, unclosed", false, "{\"" + root + "\": " + deepOpen, true },
        { "deep nesting elsewhere", false, "{\"other\": " + deepClosed + "}", false },
    };
}
