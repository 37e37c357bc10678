// The device services the login pages use, behind one seam: the device id, the version
// name, the application update and the WeChat and Facebook logins (and the lobby's picker
// of the broadcaster picture). The platform bridge
// links itself in at the library's start (android::linkPlatform); tests link recorders.
// Unlinked, the ids and names are empty, WeChat counts as not installed and a login or
// an update writes a console line and does nothing. Main thread only.
//
//   platformlinks::setLoginCallback(platformlinks::Social::WeChat, [](bool ok, const std::string& code) {});
//   platformlinks::login(platformlinks::Social::WeChat);
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platformlinks {

enum class Social { WeChat, Facebook };

// (success, the WeChat authorisation code or the Facebook access token)
using LoginCallback = std::function<void(bool success, const std::string& codeOrToken)>;

struct Links {
    std::function<std::string()> deviceId;
    std::function<std::string()> versionName;
    std::function<void()> updateApp;
    std::function<bool()> isWeChatInstalled;
    std::function<void(Social)> login;
    // Replaces the facade's callback; an empty one clears it.
    std::function<void(Social, LoginCallback)> setLoginCallback;
    // Lets the player pick a picture for the broadcaster picture, cut to width x height; the
    // platform answers later with "selectBorastLogoSuccess" and the picked file's path.
    std::function<void(int width, int height)> selectBroadcasterPicture;
    // Shares a picture file: to Facebook (scene 0) or Messenger (1), false when that
    // application is missing; to a WeChat chat (0) or the WeChat timeline (1), with its
    // thumbnail, answering nothing.
    std::function<bool(int scene, const std::string& path)> sharePhotoToFacebook;
    std::function<void(int scene, const std::string& path, const std::string& thumbnail)> shareImageToWeChat;
    // Lets the player take or choose a photo stored at the path; the platform answers later
    // with "TakePhotoSuccess" and the stored file's path.
    std::function<void(const std::string& path)> takePhoto;
    // Reads the phone's address book; the platform answers later with "PhoneListBack"
    // (user data: a std::vector<void*> of the names std::vector<std::string>* and the
    // numbers std::vector<int64_t>*, same length and order).
    std::function<void()> readUserAddresses;
    // Sends the text as an SMS to the number.
    std::function<void(int64_t number, const std::string& text)> sendSMS;
};

void setLinks(Links links);
void resetLinks();

std::string deviceId();
std::string versionName();
void updateApp();
bool isWeChatInstalled();
void login(Social social);
void setLoginCallback(Social social, LoginCallback callback);
void selectBroadcasterPicture(int width, int height);
// False while unlinked.
bool sharePhotoToFacebook(int scene, const std::string& path);
void shareImageToWeChat(int scene, const std::string& path, const std::string& thumbnail);
void takePhoto(const std::string& path);
void readUserAddresses();
void sendSMS(int64_t number, const std::string& text);

} // namespace platformlinks
