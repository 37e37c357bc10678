// The round avatar of a player or a club inside its border. It shows the cached picture
// at once when the avatar cache has it, the default one otherwise, and redraws by itself
// when the cache announces the picture, but only while it is on the running scene.
// Main thread only.
//
//   AvartarView* avatar = AvartarView::create();
//   avatar->setAvartarInfo(member.photoId, false);
//   cell->addChild(avatar);
#pragma once

#include "common/MessageListeners.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace engine {
class EventCustom;
class EventListenerCustom;
} // namespace engine

class AvartarView : public engine::Sprite {
public:
    enum AvartarSize : int {
        AVARTAR_NORMAL = 0,
        AVARTAR_SMALL = 1, // scaled to 0.93
    };

    ENGINE_CREATE_FUNC(AvartarView)

    // A non-zero id shows that picture; 0 shows the default of a club or a player.
    void setAvartarInfo(long long photoId, bool isClub);
    void setSize(AvartarSize size);
    void updateAvartar();
    void onAvartarDownload(engine::EventCustom* event);

    long long getPhotoId() const { return m_photoId; }
    bool isClub() const { return m_isClub; }
    engine::Sprite* getBorder() const { return m_border; }

    bool init() override;
    void onEnter() override;
    void onExit() override;

protected:
    AvartarView() = default;
    ~AvartarView() override;

private:
    void removeListeners();

    engine::Sprite* m_border = nullptr;
    MessageListeners m_listeners;
    long long m_photoId = 0;
    bool m_isClub = false;
    bool m_initialising = false;
};
