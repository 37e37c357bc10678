// What the login, registration and password reset pages share: their edit boxes, the
// dialling code's digits, the reading of the web server's "code" replies, and the sign-in
// that follows a registration or a password change. Main thread only.
#pragma once

#include "login/AreaNode.h"

#include <functional>
#include <string>

namespace engine {
class Node;
namespace ui {
class Button;
class EditBox;
class EditBoxDelegate;
} // namespace ui
} // namespace engine

namespace loginforms {

// The reply's "code": Malformed when the body is not JSON, Missing without the member.
struct Reply {
    enum class Kind { Malformed, Missing, Code };
    Kind kind = Kind::Malformed;
    int code = 0;
};
Reply readCode(const std::string& body);

// The system alert every page shows for a body that is not JSON.
void showMalformedReply();

// An edit box on "transparent.png" (or the given picture): white text, the placeholder in
// "幼圆" and cream; null when the picture cannot be loaded.
engine::ui::EditBox* makeEditBox(float width, float height, const std::string& placeholder, float fontSize,
    float placeholderSize, engine::ui::EditBoxDelegate* delegate,
    const std::string& background = "transparent.png");

// A one-picture button, its title a centred Ink 30 label when given; named.
engine::ui::Button* makeButton(const std::string& picture, const std::string& name,
    const std::string& title = std::string(), bool pressZoom = true);

// The area list of a page's area button, made on its first opening: anchored at its top
// right, placed at the button's top-right corner, a child of the button; null when its
// picture cannot be loaded.
AreaNode* attachAreaList(
    engine::ui::Button* areaButton, const std::string& background, AreaNode::PickCallback pick);

// "+86" gives "86"; an empty code gives "".
std::string areaDigits(const std::string& diallingCode);

// Text lengths count bytes (a phone number's digits are one byte each).
inline int byteLength(const std::string& text)
{
    return static_cast<int>(text.size());
}

// "accountid" and the password as the login page will pre-fill them.
void rememberAccount(const std::string& phone, const std::string& password);

// The sign-in a registration or a password change ends with, given the account's user name
// (area digits and phone) and password: the login page's phone login with that account,
// through its version gate (LoginPage::signInWith), so that it loads what a login through
// the form loads.
using SignIn = std::function<void(const std::string& userName, const std::string& password)>;

} // namespace loginforms
