/*
 * Hands out pictures as sprites from two folders under the writable path and fills those folders
 * from downloads. A request goes through spriteOrDownload, which loads the stored file or starts a
 * download and falls back to the default picture. Arriving bytes go through storePicture; then the
 * cached texture of that path is dropped and an event is raised, in that order, so that a listener
 * loads the new file. m_requestedIds ties the two halves together, because the head event carries
 * a pointer into it.
 */
#include "network/HeadManage.h"
#include "common/EventNames.h"

#include "engine/base/Console.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "network/WebForm.h"
#include "network/WebRequest.h"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

HeadManage* s_instance = nullptr;

void dispatch(const char* name, void* userData)
{
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, userData);
}

std::string idFileName(long long id)
{
    // The longest id, -9223372036854775808, takes 20 characters; with the extension and the
    // closing zero that makes 25 of the 40 bytes.
    char name[40];
    std::snprintf(name, sizeof name, "%lld.jpg", id);
    return name;
}

} // namespace

HeadManage* HeadManage::ShareManage()
{
    if (!s_instance) {
        s_instance = new (std::nothrow) HeadManage();
        if (s_instance)
            s_instance->init();
    }
    return s_instance;
}

void HeadManage::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

void HeadManage::init()
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Both folder paths keep their trailing slash, since file names are appended to them directly.
    // The spelling of the folder is part of the path on the device: changing it would leave the
    // pictures already stored behind.
    m_avatarFolder = files->getWritablePath() + "avartar/";
    m_matchFolder = files->getWritablePath() + "matchimg/";
    for (const std::string& folder : { m_avatarFolder, m_matchFolder }) {
        if (!files->isDirectoryExist(folder) && !files->createDirectory(folder))
            engine::log("HeadManage: cannot create %s", folder.c_str());
    }
}

engine::Sprite* HeadManage::spriteOrDownload(const std::string& path, long long id, bool club)
{
    // A std::map does not move its nodes, so this reference stays valid while further ids are
    // entered; a vector would not give that.
    long long& entry = m_requestedIds[id];
    entry = id;
    engine::Sprite* sprite
        = engine::FileUtils::getInstance()->isFileExist(path) ? engine::Sprite::create(path) : nullptr;
    // Null here means either no file or a file that did not load as a sprite, so an unreadable
    // picture is requested again too.
    if (!sprite) {
        WebRequest::ShareWebRequest()->RequestHeadImage(entry, club);
        sprite = engine::Sprite::create(kDefaultPicture);
    }
    return sprite;
}

engine::Sprite* HeadManage::GetHeadSprite(long long id, bool club, bool round)
{
    // Looks for "<id>.jpg", while headImageBack stores under the last part of the download
    // address. The stored picture is found here only when that address ends in the same name.
    engine::Sprite* sprite = spriteOrDownload(m_avatarFolder + idFileName(id), id, club);
    if (sprite && round)
        sprite = makeImageRound(sprite);
    return sprite;
}

engine::Sprite* HeadManage::GetUserHead(
    const std::string& fileName, long long id, bool round, engine::Sprite* placeholder, bool club)
{
    engine::Sprite* sprite = spriteOrDownload(m_avatarFolder + fileName, id, club);
    if (sprite && round)
        sprite = makeImageRound(sprite);
    if (sprite && placeholder) {
        // Measured after the rounding, which returns a new sprite of the mask's size. A
        // placeholder shown 60 wide and a sprite 120 wide give a scale of 0.5, applied to the
        // height as well, so the proportions stay.
        const float width = sprite->getBoundingBox().size.width;
        if (width > 0)
            sprite->setScale(placeholder->getBoundingBox().size.width / width);
        sprite->setTag(placeholder->getTag());
        sprite->setLocalZOrder(placeholder->getLocalZOrder());
        sprite->setPosition(placeholder->getPosition());
        // Without a parent the sprite only takes over the placeholder's values and the caller has
        // to attach it. The placeholder is removed last because the parent may hold the last
        // reference to it.
        if (engine::Node* parent = placeholder->getParent()) {
            parent->addChild(sprite);
            placeholder->removeFromParent();
        }
    }
    return sprite;
}

// Draws the mask and then the picture into an off-screen target and returns a new sprite of the
// result. If the mask or the target cannot be made, the sprite passed in comes back unchanged;
// otherwise its position, scale, flip and blending have been altered for the drawing.
engine::Sprite* HeadManage::makeImageRound(engine::Sprite* sprite)
{
    engine::Sprite* mask = engine::Sprite::create(kDefaultPicture);
    if (!sprite || !mask)
        return sprite;
    const engine::Size size = mask->getContentSize();
    engine::RenderTexture* target
        = engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!target)
        return sprite;
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    target->setPosition(centre);
    mask->setPosition(centre);
    sprite->setPosition(centre);

    const engine::Size own = sprite->getContentSize();
    // Each axis is scaled on its own: a 200 by 50 picture under a 100 by 100 mask gets 0.5 and 2.
    // The check keeps an empty picture from dividing by zero.
    if (own.width > 0 && own.height > 0)
        sprite->setScale(size.width / own.width, size.height / own.height);
    sprite->setFlippedY(true);
    mask->setBlendFunc({ engine::gl::SRC_ALPHA, engine::gl::ZERO });
    // The mask must be drawn first: it leaves its alpha in the target, and the picture's colours
    // are then multiplied by that alpha and replace the mask's own. Where the mask is transparent
    // the result is 0, where it is opaque the picture shows in full.
    sprite->setBlendFunc({ engine::gl::DST_ALPHA, engine::gl::ZERO });

    target->clear(0, 0, 0, 1);
    target->begin();
    target->visitNode(mask);
    target->visitNode(sprite);
    target->end();
    return engine::Sprite::createWithTexture(target->getTexture());
}

bool HeadManage::storePicture(
    const std::string& folder, const std::string& name, const std::vector<char>& data)
{
    if (!webform::isPlainFileName(name)) {
        engine::log("HeadManage: refused picture name \"%s\"", name.c_str());
        return false;
    }
    FILE* file = std::fopen((folder + name).c_str(), "wb");
    if (!file)
        return false;
    // Empty data skips fwrite and counts as written, leaving an empty file.
    const bool written = data.empty() || std::fwrite(data.data(), 1, data.size(), file) == data.size();
    // fclose comes first in the condition so that the file is closed after a short write too. Its
    // result counts because buffered bytes may reach the disk only then.
    return std::fclose(file) == 0 && written;
}

void HeadManage::headImageBack(const std::string& address, long long id, const std::vector<char>& data)
{
    const std::string name = webform::lastPathPart(address);
    if (!storePicture(m_avatarFolder, name, data))
        return;
    // Cached textures are keyed by path, so without this a replaced file would go on showing its
    // former picture.
    engine::TextureCache::getInstance()->removeTextureForKey(m_avatarFolder + name);
    // The map's entry outlives the dispatch; an id never asked for is announced from a copy.
    auto entry = m_requestedIds.find(id);
    long long announced = id;
    dispatch(events::kAvartarDone, entry != m_requestedIds.end() ? &entry->second : &announced);
}

void HeadManage::MatchImageBack(const std::string& address, long long, const std::vector<char>& data)
{
    const std::string name = webform::lastPathPart(address);
    if (!storePicture(m_matchFolder, name, data))
        return;
    const size_t dot = name.rfind('.');
    // The id is read from the file name, not from the unnamed parameter: "57.png" gives 57. With
    // no dot, rfind returns npos and the whole name is parsed; a name that does not start with a
    // number gives 0.
    long long matchId = std::strtoll(name.substr(0, dot).c_str(), nullptr, 10);
    engine::TextureCache::getInstance()->removeTextureForKey(m_matchFolder + name);
    // Points at a local variable, so listeners must read the id during the dispatch and not keep
    // the pointer.
    dispatch(events::kMatchimgDone, &matchId);
}

std::string HeadManage::GetTakePhotoPath() const
{
    return engine::FileUtils::getInstance()->getWritablePath() + "TakePhoto.jpg";
}

std::string HeadManage::GetUserClubPath() const
{
    return engine::FileUtils::getInstance()->getWritablePath() + "ClubCreate.jpg";
}

void HeadManage::ChangePhotoSuccess(const std::string& fileName)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Moves the photo from its fixed path to its new name directly under the writable path.
    if (webform::isPlainFileName(fileName))
        files->renameFile(GetTakePhotoPath(), files->getWritablePath() + fileName);
    dispatch(events::kHeadHaveUpdate, nullptr);
}

// Both paths are complete and used as given. The new one comes first here, the reverse of
// renameFile's order.
void HeadManage::ChangePhotoName(const std::string& newPath, const std::string& oldPath)
{
    engine::FileUtils::getInstance()->renameFile(oldPath, newPath);
    dispatch(events::kHeadHaveUpdate, nullptr);
}
