#include "android/PlatformAndroid.h"

#include "android/AdressBookAndroid.h"
#include "android/JavaString.h"
#include "common/TextTable.h"
#include "common/VoiceMp3.h"
#include "network/ConfigRefresh.h"

#include "engine/base/Console.h"
#include "engine/base/Scheduler.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"

#include <mutex>
#include <sstream>
#include <utility>
#include <vector>

namespace {

using android::JavaMethod;

constexpr const char* kStringSig = "(Ljava/lang/String;)V";
constexpr const char* kShareSig
    = "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

const JavaMethod kGetDeviceID { "GetDeviceID", "getDeviceID", "()Ljava/lang/String;" };
const JavaMethod kGetVersionName { "getVersionName", "getVersionName", "()Ljava/lang/String;" };
const JavaMethod kGetCredential { "getCredential", "getCredential",
    "(Ljava/lang/String;)Ljava/lang/String;" };
const JavaMethod kPutCredential { "putCredential", "putCredential",
    "(Ljava/lang/String;Ljava/lang/String;)Z" };
const JavaMethod kSendSMS { "SendSMS", "sendSMS", "(Ljava/lang/String;Ljava/lang/String;)V" };
const JavaMethod kIsWxInstall { "isInstallWx", "isWxInstall", "()Z" };
const JavaMethod kToTakePhoto { "ToTakePhoto", "toTakePhoto", kStringSig };
const JavaMethod kSelectPicture { "selectBorastLogoImg", "selectBorastLogoImg", "(II)V" };
const JavaMethod kDownloadApk { "UpdateApp", "downloadApkFile", kStringSig };
const JavaMethod kShareWithWx { "ShareWithWx", "shareWithWx", kShareSig };
const JavaMethod kShareImageToWx { "ShareImageToWx", "ShareImageToWx", kShareSig };
const JavaMethod kShareLinkToFb { "shareLinkToFb", "shareLinkToFB",
    "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z" };
const JavaMethod kSharePhotoToFb { "sharePhotoToFb", "sharePhotoToFb", "(ILjava/lang/String;)Z" };
const JavaMethod kIsFbInstall { "isFbInstall", "isFbInstall", "(I)Z" };
const JavaMethod kStartRecord { "StartRecordVoide", "startRecordVoide", kStringSig };
const JavaMethod kEndRecord { "EndRecordVoide", "endRecordVoide", "()V" };

std::mutex g_converterMutex;
// The LAME encoder of the voice upload, unless a test puts another in its place.
PlatformAndroid::Mp3Converter g_converter = &ConverRecordingToMp3;

void dispatchWithText(const char* eventName, std::string text)
{
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(eventName, &text);
}

} // namespace

PlatformAndroid* PlatformAndroid::getInstance()
{
    static PlatformAndroid instance;
    return &instance;
}

bool PlatformAndroid::init(JNIEnv* env, jobject object)
{
    engine::log("PlatformAndroid::%s-------------------", "init");
    return m_bridge.cache(env, object);
}

std::string PlatformAndroid::GetDeviceID()
{
    m_bridge.entryTrace("GetDeviceID");
    return m_bridge.callString(kGetDeviceID);
}

std::string PlatformAndroid::getVersionName()
{
    m_bridge.entryTrace("getVersionName");
    return m_bridge.callString(kGetVersionName);
}

std::string PlatformAndroid::getCredential(const std::string& key)
{
    return m_bridge.callString(kGetCredential, key);
}

bool PlatformAndroid::putCredential(const std::string& key, const std::string& value)
{
    // NOTE: no trace of the value: it is a secret.
    return m_bridge.callBool(kPutCredential, key, value);
}

void PlatformAndroid::SendSMS(int64_t number, std::string text)
{
    std::ostringstream digits;
    digits << number;
    m_bridge.callVoid(kSendSMS, digits.str(), text);
}

bool PlatformAndroid::isInstallWx()
{
    m_bridge.trace("isInstallWx--------------");
    const bool installed = m_bridge.callBool(kIsWxInstall);
    engine::log("isInstallWx--------------%d", installed ? 1 : 0);
    return installed;
}

void PlatformAndroid::ToTakePhoto(std::string path)
{
    m_bridge.entryTrace("ToTakePhoto");
    m_bridge.callVoid(kToTakePhoto, path);
}

void PlatformAndroid::selectBorastLogoImg(int width, int height)
{
    m_bridge.entryTrace("selectBorastLogoImg");
    m_bridge.callVoid(kSelectPicture, width, height);
}

void PlatformAndroid::selectBorastLogoResult(std::string path)
{
    dispatchWithText(kSelectPictureEvent, std::move(path));
}

void PlatformAndroid::UpdateApp()
{
    m_bridge.entryTrace("UpdateApp");
    const std::string address = ConfigRefresh::getInstance()->getVersionInfo()->downloadApp;
    // A package fetched over plain http could be swapped on the way; the Java side also
    // checks the digest given with the address before it installs.
    if (m_bridge.isReady() && !isSecureDownloadAddress(address)) {
        m_bridge.trace("PlatformAndroid::UpdateApp() refused: the download address is not https");
        return;
    }
    m_bridge.callVoid(kDownloadApk, address);
}

void PlatformAndroid::ShareWithWx(
    WX_SHARE_SCENE scene, std::string title, std::string description, std::string picture, std::string link)
{
    m_bridge.entryTrace("ShareWithWx");
    m_bridge.callVoid(kShareWithWx, static_cast<int>(scene), title, description, picture, link);
}

void PlatformAndroid::ShareImageToWx(WX_SHARE_SCENE scene, std::string picture, std::string thumbnail)
{
    m_bridge.entryTrace("ShareImageToWx");
    m_bridge.callVoid(
        kShareImageToWx, static_cast<int>(scene), std::string(), std::string(), picture, thumbnail);
}

bool PlatformAndroid::shareLinkToFb(
    FB_SHARE_SCENE target, std::string title, std::string description, std::string link)
{
    m_bridge.entryTrace("shareLinkToFb");
    return m_bridge.callBool(kShareLinkToFb, static_cast<int>(target), title, description, link);
}

bool PlatformAndroid::sharePhotoToFb(FB_SHARE_SCENE target, std::string picture)
{
    m_bridge.entryTrace("sharePhotoToFb");
    return m_bridge.callBool(kSharePhotoToFb, static_cast<int>(target), picture);
}

bool PlatformAndroid::isFbInstall(FB_SHARE_SCENE target)
{
    const bool installed = m_bridge.callBool(kIsFbInstall, static_cast<int>(target));
    engine::log("isFbInstall--------------%d", installed ? 1 : 0);
    return installed;
}

void PlatformAndroid::StartRecordVoide(std::string path)
{
    m_bridge.trace("PlatformAndroid::startRecordVoide() ------------");
    m_bridge.callVoid(kStartRecord, path);
}

void PlatformAndroid::EndRecordVoide()
{
    m_bridge.entryTrace("EndRecordVoide");
    m_bridge.callVoid(kEndRecord);
}

bool PlatformAndroid::ConverToMp3(std::string source, std::string target)
{
    Mp3Converter converter;
    {
        std::lock_guard<std::mutex> lock(g_converterMutex);
        converter = g_converter;
    }
    if (!converter) {
        engine::log("PlatformAndroid::ConverToMp3: no MP3 encoder is linked in");
        return false;
    }
    return converter(source, target);
}

void PlatformAndroid::setMp3Converter(Mp3Converter converter)
{
    std::lock_guard<std::mutex> lock(g_converterMutex);
    g_converter = std::move(converter);
}

void PlatformAndroid::ReadUserAddresses()
{
    const std::vector<AdressBookInfo> entries = AdressBookAndroid::getInstance()->querryAll();
    std::vector<std::string> names;
    std::vector<int64_t> numbers;
    names.reserve(entries.size());
    numbers.reserve(entries.size());
    for (const AdressBookInfo& entry : entries) {
        names.push_back(entry.userName);
        numbers.push_back(phoneNumberOf(entry.phoneNum));
    }
    engine::Director::getInstance()->getScheduler()->runOnMainThread(
        [names = std::move(names), numbers = std::move(numbers)]() mutable {
            std::vector<void*> lists { &names, &numbers };
            engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
                kPhoneListEvent, &lists);
        });
}

void PlatformAndroid::ReadUserAddressesEnd(bool)
{
    if (!m_bridge.isReady())
        m_bridge.trace("PlatformAndroid::ReadUserAddressesEnd() failed!");
}

void PlatformAndroid::taketoTakePhotoSucess(JNIEnv* env, jstring path)
{
    std::string copy = android::fromJava(env, path);
    if (path)
        env->DeleteLocalRef(path);
    dispatchWithText(kTakePhotoEvent, std::move(copy));
}

jstring PlatformAndroid::javagetTextById(JNIEnv* env, jstring id)
{
    const std::string key = android::fromJava(env, id);
    if (id)
        env->DeleteLocalRef(id);
    return android::toJava(env, TextTable::getInstance()->getTextByID(key));
}

bool isSecureDownloadAddress(const std::string& address)
{
    static const std::string scheme = "https://";
    if (address.size() <= scheme.size())
        return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
        const char c = address[i];
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != scheme[i])
            return false;
    }
    const char first = address[scheme.size()];
    return first != '/' && first != ':' && first != '@';
}
