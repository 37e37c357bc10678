// The device's cache of player, club and match pictures. A page asks for a picture as a
// sprite: the stored file at once when it is there, else the default picture while the
// web server is asked for the real one, which is stored on arrival and announced with
// "E_ID_AVARTAR_DONE" (user data: long long* id) or "E_ID_MATCHIMG_DONE" (long long*
// match id). File names taken from download addresses must be plain names, so nothing is
// written outside the two folders. Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

class HeadManage {
public:
    static HeadManage* ShareManage();
    // Tests: the next ShareManage builds the cache again (new folders, empty id map).
    // NOTE: downloads still under way must be dropped first; they point into the id map.
    static void destroyInstance();

    void init();

    // A sprite of the player's (club false) or club's (club true) picture, cut round
    // when asked; the default picture and a download when the file is not there.
    engine::Sprite* GetHeadSprite(long long id, bool club, bool round);
    // The same for a named file of the avatar folder; with a placeholder, the sprite is
    // scaled to its width and takes its place (tag, z order, position, parent).
    engine::Sprite* GetUserHead(const std::string& fileName, long long id, bool round,
        engine::Sprite* placeholder = nullptr, bool club = false);

    void headImageBack(const std::string& address, long long id, const std::vector<char>& data);
    void MatchImageBack(const std::string& address, long long id, const std::vector<char>& data);

    const std::string& getAvartarSavePath() const { return m_avatarFolder; }
    const std::string& getMatchImageSavePath() const { return m_matchFolder; }
    // The picture stretched to the default avatar's size and cut to its alpha.
    engine::Sprite* makeImageRound(engine::Sprite* sprite);

    std::string GetTakePhotoPath() const;
    std::string GetUserClubPath() const;
    void ChangePhotoSuccess(const std::string& fileName);
    void ChangePhotoName(const std::string& newPath, const std::string& oldPath);

    static constexpr const char* kDefaultPicture = "avatar_default.png";

private:
    HeadManage() = default;

    // Enters the id and gives the sprite of the path, or the default one after asking for
    // the download.
    engine::Sprite* spriteOrDownload(const std::string& path, long long id, bool club);
    // Writes the data whole; false when the name is refused or the file cannot be written.
    static bool storePicture(
        const std::string& folder, const std::string& name, const std::vector<char>& data);

    std::map<long long, long long> m_requestedIds;
    std::string m_avatarFolder;
    std::string m_matchFolder;
};
