// The JSON object a web server answers with (the picture uploads), as the pages read it.
#pragma once

#include <rapidjson/document.h>

#include <string>

// Parses the body into answer. False, after the system message box
// "UserManage::LoadUsers parse json error!" titled "Error", when it is no JSON object.
bool parseWebAnswer(const std::string& body, rapidjson::Document& answer);
