/*
 * Parses a web server's body and accepts only a JSON object: "[1]" is valid JSON but still fails.
 */
#include "common/WebAnswer.h"

#include "common/UiLinks.h"

bool parseWebAnswer(const std::string& body, rapidjson::Document& answer)
{
    answer.Parse(body.c_str(), body.size());
    if (!answer.HasParseError() && answer.IsObject())
        return true;
    ui::showSystemBox("UserManage::LoadUsers parse json error!", "Error");
    return false;
}
