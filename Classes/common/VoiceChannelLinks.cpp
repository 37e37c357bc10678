#include "common/VoiceChannelLinks.h"

#include "engine/base/Console.h"

namespace voicechannel {

namespace {

Links& linked()
{
    static Links links;
    return links;
}

} // namespace

void setLinks(Links links)
{
    linked() = std::move(links);
}

void resetLinks()
{
    linked() = Links();
}

void broadcast(const std::string& channel)
{
    if (linked().broadcast)
        linked().broadcast(channel);
    else
        engine::log("voice channel: not linked; no broadcast on %s", channel.c_str());
}

void audience(const std::string& channel)
{
    if (linked().audience)
        linked().audience(channel);
    else
        engine::log("voice channel: not linked; not listening to %s", channel.c_str());
}

void close()
{
    if (linked().close)
        linked().close();
    else
        engine::log("voice channel: not linked; nothing to close");
}

void visible(bool shown)
{
    if (linked().visible)
        linked().visible(shown);
    else
        engine::log("voice channel: not linked; no view to %s", shown ? "show" : "hide");
}

void mute(bool muted)
{
    if (linked().mute)
        linked().mute(muted);
    else
        engine::log("voice channel: not linked; microphone not %s", muted ? "muted" : "unmuted");
}

} // namespace voicechannel
