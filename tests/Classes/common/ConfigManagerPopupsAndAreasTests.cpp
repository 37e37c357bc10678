#include "ShellDataFixture.h"

namespace {

std::string popup(const std::string& id, const std::string& button2, const std::string& event2,
    const std::string& info = "INFO")
{
    return "{\"ID\": \"" + id + "\", \"Title\": \"TITLE\", \"Info\": \"" + info
        + "\", \"Button1\": \"OK\", \"Event1\": \"E_ONE\", \"Button2\": \"" + button2 + "\", \"Event2\": \""
        + event2 + "\"}";
}

std::string rows(const char* root, const std::vector<std::string>& items)
{
    std::string text = std::string("{\"") + root + "\": [";
    for (size_t i = 0; i < items.size(); ++i)
        text += (i ? ", " : "") + items[i];
    return text + "]}";
}

std::string area(int id, const std::string& name, const std::string& code, int length)
{
    return "{\"id\": " + std::to_string(id) + ", \"adress\": \"" + name + "\", \"code\": \"" + code
        + "\", \"phoneLen\": " + std::to_string(length) + "}";
}

class PopupsAndAreasTest : public ShellDataTest {
protected:
    // Where it ships: read as "config/ErrorInfo.json" through the "res" search path.
    void writeErrors(const std::string& text) { writeResource("res/config/ErrorInfo.json", text); }
    void writeAreas(const std::string& text) { writeResource("res/config/logincfg.json", text); }
    ConfigManager* config()
    {
        writeResource("res/config/client.json", "{}");
        return ConfigManager::getInstance();
    }
};

TEST_F(PopupsAndAreasTest, ErrorRowsBecomeRecordsByCode)
{
    ConfigManager* manager = config();
    EXPECT_EQ(manager->getErrorMsgCfgByID(1001), nullptr) << "empty before the first reload";
    writeErrors(rows("ErrorMsg",
        { popup("1001", "", ""), popup("7", "", "E_NEVER"), popup("8", "CANCEL", "E_TWO"),
            popup("9", "", "", "first"), popup("9", "", "", "second"), popup("12x", "", ""),
            popup("abc", "", ""), popup("-3", "", "") }));
    manager->parseErrorMsgCfg();

    const ErrorMsgCfg* session = manager->getErrorMsgCfgByID(1001);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->code, 1001);
    EXPECT_EQ(session->Title, "TITLE");
    EXPECT_EQ(session->Info, "INFO");
    EXPECT_EQ(session->Button1, "OK");
    EXPECT_EQ(session->Event1, "E_ONE");

    const ErrorMsgCfg* one = manager->getErrorMsgCfgByID(7);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->buttonCount, 1) << "an empty Button2 makes one button, whatever Event2 says";
    EXPECT_EQ(one->Event2, "E_NEVER");
    const ErrorMsgCfg* two = manager->getErrorMsgCfgByID(8);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->buttonCount, 2);
    EXPECT_EQ(two->Button2, "CANCEL");
    EXPECT_EQ(two->Event2, "E_TWO");

    ASSERT_NE(manager->getErrorMsgCfgByID(9), nullptr);
    EXPECT_EQ(manager->getErrorMsgCfgByID(9)->Info, "second");
    EXPECT_NE(manager->getErrorMsgCfgByID(12), nullptr);
    EXPECT_NE(manager->getErrorMsgCfgByID(0), nullptr) << "an id without digits files under 0";
    EXPECT_NE(manager->getErrorMsgCfgByID(-3), nullptr);
    EXPECT_EQ(manager->getErrorMsgCfgByID(404), nullptr);
}

TEST_F(PopupsAndAreasTest, ErrorRowsLackingOrMistypingAMemberAreSkipped)
{
    ConfigManager* manager = config();
    writeErrors(R"({"ErrorMsg": [
        {"ID": "1", "Title": "T", "Info": "I", "Button1": "B", "Event1": "", "Button2": ""},
        {"ID": 2, "Title": "T", "Info": "I", "Button1": "B", "Event1": "", "Button2": "", "Event2": ""},
        {"ID": "3", "Title": null, "Info": "I", "Button1": "B", "Event1": "", "Button2": "", "Event2": ""},
        "4", [5], 6, null,
        {"ID": "10", "Title": "T", "Info": "I", "Button1": "B", "Event1": "", "Button2": "", "Event2": ""}
    ]})");
    manager->parseErrorMsgCfg();
    for (int code : { 1, 2, 3, 4, 5, 6, 0 }) {
        SCOPED_TRACE(code);
        EXPECT_EQ(manager->getErrorMsgCfgByID(code), nullptr);
    }
    EXPECT_NE(manager->getErrorMsgCfgByID(10), nullptr);
}

TEST_F(PopupsAndAreasTest, AReloadKeepsCodesTheFileNoLongerHas)
{
    ConfigManager* manager = config();
    writeErrors(rows("ErrorMsg", { popup("7", "", "", "old"), popup("8", "", "", "old") }));
    manager->parseErrorMsgCfg();
    writeErrors(rows("ErrorMsg", { popup("8", "", "", "new") }));
    manager->parseErrorMsgCfg();
    ASSERT_NE(manager->getErrorMsgCfgByID(7), nullptr);
    EXPECT_EQ(manager->getErrorMsgCfgByID(7)->Info, "old");
    EXPECT_EQ(manager->getErrorMsgCfgByID(8)->Info, "new");
}

TEST_F(PopupsAndAreasTest, TheDownloadedErrorFileWinsWhenTheWritableFolderIsSearchedFirst)
{
    ConfigManager* manager = config();
    writeErrors(rows("ErrorMsg", { popup("7", "", "", "shipped") }));
    writeWritable("config/ErrorInfo.json", rows("ErrorMsg", { popup("7", "", "", "downloaded") }));
    engine::FileUtils::getInstance()->addSearchPath(kit.writablePath(), true);
    manager->parseErrorMsgCfg();
    ASSERT_NE(manager->getErrorMsgCfgByID(7), nullptr);
    EXPECT_EQ(manager->getErrorMsgCfgByID(7)->Info, "downloaded");
}

TEST_F(PopupsAndAreasTest, AreasAreReadAtStartInFileOrder)
{
    writeAreas(rows("kelvo_login",
        { area(3, "AREA_TAIWAN", "+886", 9), area(1, "AREA_CHINA", "+86", 11),
            R"({"id": 2, "adress": "AREA_NO_LENGTH", "code": "+852"})",
            R"({"id": "4", "adress": "AREA_TEXT_ID", "code": "+853", "phoneLen": 8})",
            R"({"id": 5, "adress": "AREA_NUMBER_CODE", "code": 65, "phoneLen": 8})", R"("row")",
            area(6, "AREA_USA", "+1", 10) }));
    ConfigManager* manager = config();
    const std::vector<AreaInfo>& areas = manager->getAreaInfo();
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_EQ(areas[0].id, 3);
    EXPECT_EQ(areas[0].adress, "AREA_TAIWAN");
    EXPECT_EQ(areas[0].code, "+886");
    EXPECT_EQ(areas[0].phoneLen, 9);
    EXPECT_EQ(areas[1].adress, "AREA_CHINA");
    EXPECT_EQ(areas[2].adress, "AREA_USA");

    // Found again, the array replaces the list, even with nothing usable in it.
    writeAreas(rows("kelvo_login", { area(9, "AREA_NEW", "+9", 5) }));
    manager->parseAreaInfo();
    ASSERT_EQ(manager->getAreaInfo().size(), 1u);
    EXPECT_EQ(manager->getAreaInfo()[0].id, 9);
    writeAreas(rows("kelvo_login", { R"({"id": 1})" }));
    manager->parseAreaInfo();
    EXPECT_TRUE(manager->getAreaInfo().empty());
}

TEST_F(PopupsAndAreasTest, BadFilesLeaveBothTablesAsTheyWere)
{
    writeAreas(rows("kelvo_login", { area(1, "AREA_CHINA", "+86", 11) }));
    ConfigManager* manager = config();
    writeErrors(rows("ErrorMsg", { popup("7", "", "") }));
    manager->parseErrorMsgCfg();

    const std::vector<BadFile> errorCases = badTableFiles("ErrorMsg");
    const std::vector<BadFile> areaCases = badTableFiles("kelvo_login");
    for (size_t i = 0; i < errorCases.size(); ++i) {
        SCOPED_TRACE(errorCases[i].what);
        if (errorCases[i].missing) {
            removeResource("res/config/ErrorInfo.json");
            removeResource("res/config/logincfg.json");
        } else {
            writeErrors(errorCases[i].text);
            writeAreas(areaCases[i].text);
        }
        kit.console().clear();
        manager->parseErrorMsgCfg();
        manager->parseAreaInfo();

        EXPECT_EQ(kit.console().count("read json file "), errorCases[i].parseError ? 2u : 0u);
        EXPECT_NE(manager->getErrorMsgCfgByID(7), nullptr);
        ASSERT_EQ(manager->getAreaInfo().size(), 1u);
        EXPECT_EQ(manager->getAreaInfo()[0].code, "+86");
    }
}

TEST_F(PopupsAndAreasTest, NoAreaFileLeavesTheChooserEmpty)
{
    ConfigManager* manager = config();
    EXPECT_TRUE(manager->getAreaInfo().empty());
}

} // namespace
