// The world's web pages of the account: the profile update (nickname, sex and a photo,
// multipart), the suggestions, and the notice pages. The two posts name the account and
// carry the session's token, which must be that account's.
#include "world/WebServer.h"

#include "world/FrontEndServer.h"
#include "world/PasswordHash.h"
#include "world/World.h"

#include "Net/Net/QBase64.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace world {

namespace {

constexpr const char* kTokenField = "token";
// The limits are compared with std::string sizes, so they count bytes, not characters.
constexpr size_t kLongestNickname = 36; // 12 wide characters of three bytes
constexpr size_t kLongestFeedback = 800; // the page's 200 characters of up to four bytes
constexpr size_t kLongestContact = 60;
constexpr size_t kMaxPhoto = 262144;

// Together with 0 for success, these are the values the pages send back as "code".
constexpr int kNameTaken = -2;
constexpr int kRefused = -1;

// The first field of that name wins, and a missing field reads the same as an empty one.
std::string formField(const WebServer::Fields& fields, const char* name)
{
    for (const auto& f : fields) {
        if (f.first == name)
            return f.second;
    }
    return std::string();
}

peers::HttpTestReply answerCode(int value)
{
    return peers::HttpTestReply::text("{\"code\":" + std::to_string(value) + "}");
}

// A decimal account id and nothing else; 0 when it is not one.
int accountId(const std::string& text)
{
    // Nine digits reach at most 999999999, which fits an int, so atoi cannot overflow. Signs and
    // spaces fail the digit check below.
    if (text.empty() || text.size() > 9)
        return 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return 0;
    }
    return std::atoi(text.c_str());
}

// The parts of a multipart/form-data body by name: text parts and the file part alike.
std::map<std::string, std::string> multipartParts(const std::string& contentType, const std::string& body)
{
    // Stays empty when the body is not multipart, which callers see as every part missing. When a
    // name repeats, the later part replaces the earlier one.
    std::map<std::string, std::string> parts;
    const std::string key = "boundary=";
    const size_t at = contentType.find(key);
    if (contentType.rfind("multipart/form-data", 0) != 0 || at == std::string::npos)
        return parts;
    std::string boundary = contentType.substr(at + key.size());
    boundary = boundary.substr(0, boundary.find(';'));
    if (boundary.size() >= 2 && boundary.front() == '"' && boundary.back() == '"')
        boundary = boundary.substr(1, boundary.size() - 2);
    if (boundary.empty())
        return parts;
    const std::string separator = "--" + boundary;
    if (body.rfind(separator + "\r\n", 0) != 0)
        return parts;
    // The first part begins after the opening boundary and its line break of two bytes.
    size_t start = separator.size() + 2;
    while (start < body.size()) {
        const size_t headersEnd = body.find("\r\n\r\n", start);
        if (headersEnd == std::string::npos)
            break;
        const std::string headers = body.substr(start, headersEnd - start);
        // A body cut off inside a part ends the loop, and the parts completed before it are kept.
        const size_t end = body.find("\r\n" + separator, headersEnd + 4);
        if (end == std::string::npos)
            break;
        const std::string nameKey = "name=\"";
        // The first match is taken, so a part's name has to stand before its filename, which ends
        // in the same letters. A part without a name is passed over.
        const size_t nameAt = headers.find(nameKey);
        if (nameAt != std::string::npos) {
            const size_t nameEnd = headers.find('"', nameAt + nameKey.size());
            if (nameEnd != std::string::npos)
                parts[headers.substr(nameAt + nameKey.size(), nameEnd - nameAt - nameKey.size())]
                    = body.substr(headersEnd + 4, end - headersEnd - 4);
        }
        // Moves past the line break and the boundary: with boundary "B" the separator "--B" has 3
        // bytes, so start is end + 5. Two dashes there close the body; otherwise the line break is
        // skipped and the next part's headers begin. The delimiter was found whole, so start is at
        // most body.size() and compare cannot throw.
        start = end + 2 + separator.size();
        if (body.compare(start, 2, "--") == 0)
            break;
        start += 2;
    }
    return parts;
}

} // namespace

// The token as the web login handed it out (base64): its digest names one signed-in account.
bool WebServer::signedInAs(int account, const std::string& token)
{
    // 160 base64 characters decode to at most 120 bytes, so an accepted token fits the buffer.
    // length goes in as the capacity and comes back as the decoded size.
    unsigned char decoded[128];
    unsigned int length = sizeof decoded;
    // Account 0 is what accountId gives for a malformed id, so it is turned away before it could
    // be compared with the store's answer.
    if (account == 0 || token.empty() || token.size() > 160
        || !QSystem::Text::QBase64::Decode(reinterpret_cast<const unsigned char*>(token.data()),
            static_cast<unsigned int>(token.size()), decoded, &length)
        || length == 0)
        return false;
    // The digest is taken over the decoded bytes, not the base64 text. The comparison also refuses
    // a valid token that belongs to another account.
    const std::string raw(reinterpret_cast<const char*>(decoded), length);
    return m_world.store().accountForToken(tokenDigest(raw), m_world.clock().wallSeconds()) == account;
}

// Handlers in m_pages receive parsed fields, while those in m_rawPages get the whole request,
// which the profile update needs for its multipart body. The handlers that capture this must not
// be called after the server is gone.
void WebServer::registerAccountPages()
{
    m_pages["PostFeedback.aspx"] = [this](const Fields& fields) {
        const int account = accountId(formField(fields, "id"));
        const std::string feedback = formField(fields, "feedback");
        const std::string contact = formField(fields, "qq");
        if (!signedInAs(account, formField(fields, kTokenField))) {
            std::printf("[world] web: a suggestion for account %d without its sign-in refused\n", account);
            std::fflush(stdout);
            return answerCode(kRefused);
        }
        // The conditions run in order, so nothing is stored until the lengths are accepted.
        // addSuggestion returning 0 counts as a refusal. The contact may be empty, the feedback
        // may not.
        if (feedback.empty() || feedback.size() > kLongestFeedback || contact.size() > kLongestContact
            || m_world.frontEnd().accounts().addSuggestion(
                   account, feedback, contact, m_world.clock().wallSeconds())
                == 0)
            return answerCode(kRefused);
        std::printf("[world] web: account %d sent a suggestion (%zu bytes)\n", account, feedback.size());
        std::fflush(stdout);
        return answerCode(0);
    };
    m_rawPages["UpdatePlayerInfo.aspx"] = [this](const peers::HttpTestRequest& request) {
        // A request other than POST leaves the map empty, so its account reads as 0 and the
        // sign-in check refuses it.
        const std::map<std::string, std::string> parts = request.method == "POST"
            ? multipartParts(request.header("Content-Type"), request.body)
            : std::map<std::string, std::string>();
        const auto part = [&](const char* name) {
            const auto it = parts.find(name);
            return it == parts.end() ? std::string() : it->second;
        };
        const int account = accountId(part("id"));
        if (!signedInAs(account, part(kTokenField))) {
            std::printf(
                "[world] web: a profile update for account %d without its sign-in refused\n", account);
            std::fflush(stdout);
            return answerCode(kRefused);
        }
        const std::string nickname = part("nickname");
        const std::string sex = part("sex");
        const std::string photo = part("filedata");
        // The photo is optional. mayUpload comes last, so it is asked just for a photo that is
        // present, within the size limit and sent with an acceptable nickname and sex.
        if (nickname.empty() || nickname.size() > kLongestNickname || (sex != "1" && sex != "2")
            || photo.size() > kMaxPhoto
            || (!photo.empty() && !mayUpload(Upload::Picture, account, photo.size())))
            return answerCode(kRefused);
        // Read before the update, because the old nickname and photo are needed afterwards for the
        // log and the answer.
        const std::optional<Account> before = m_world.store().account(account);
        long long photoId = 0;
        // The picture is stored first because the profile update takes its id. An id of 0 after
        // storing means failure; without a photo, photoId stays 0.
        if (!photo.empty() && (photoId = m_world.store().addPicture(photo)) == 0)
            return answerCode(kRefused);
        switch (m_world.frontEnd().accounts().updateProfile(
            account, nickname, sex == "1" ? 1 : 2, photoId, FrontEndServer::kNameChangeCost)) {
        case AccountStore::Profile::Ok:
            break;
        case AccountStore::Profile::NameTaken:
            return answerCode(kNameTaken);
        // Too little to pay for the change and a failed update give the client the same code; just
        // a taken name has its own.
        case AccountStore::Profile::NotEnough:
        case AccountStore::Profile::Failed:
            return answerCode(kRefused);
        }
        // The answer names the photo now in use: a new one stored as 58 gives 58, while an update
        // without a photo gives the earlier id, or 0 if the account could not be read.
        const long long shown = photoId != 0 ? photoId : (before ? before->photoId : 0);
        std::printf("[world] web: account %d changed its profile (%s, sex %s, photo %lld)\n", account,
            before && before->nickname != nickname ? "new nickname" : "same nickname", sex.c_str(), shown);
        std::fflush(stdout);
        return peers::HttpTestReply::text("{\"code\":0,\"imgId\":\"" + std::to_string(shown) + "\"}");
    };
    // The notice view's pages: the notice, and the address that closes the view.
    m_rawPages["notice/index.html"] = [](const peers::HttpTestRequest&) {
        // The link is relative, so from this page it leads to notice/close.html, which is
        // registered below.
        return peers::HttpTestReply::text(
            "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Notice</title>"
            "</head><body><h1>The local world</h1><p>Tables are open around the clock."
            "</p><p><a href=\"close.html\">Close</a></p></body></html>")
            .withHeader("Content-Type", "text/html; charset=utf-8");
    };
    m_rawPages["notice/close.html"] = [](const peers::HttpTestRequest&) {
        return peers::HttpTestReply::text("<!DOCTYPE html><html><body></body></html>")
            .withHeader("Content-Type", "text/html; charset=utf-8");
    };
}

} // namespace world
