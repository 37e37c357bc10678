/*
 * Forwards each voice channel call to the function linked for it, or logs that there is none. Each
 * link is tested on its own, so with a partly filled Links the filled calls go through and the
 * others only log.
 */
#include "common/VoiceChannelLinks.h"

#include "common/LinkStore.h"
#include "engine/base/Console.h"

namespace voicechannel {

using Store = LinkStore<Links>;

void setLinks(Links links)
{
    Store::set(std::move(links));
}

void resetLinks()
{
    Store::reset();
}

void broadcast(const std::string& channel)
{
    // Calling an empty std::function throws std::bad_function_call, so each function here tests
    // its link before the call.
    if (Store::get().broadcast)
        Store::get().broadcast(channel);
    else
        engine::log("voice channel: not linked; no broadcast on %s", channel.c_str());
}

void audience(const std::string& channel)
{
    if (Store::get().audience)
        Store::get().audience(channel);
    else
        engine::log("voice channel: not linked; not listening to %s", channel.c_str());
}

void close()
{
    if (Store::get().close)
        Store::get().close();
    else
        engine::log("voice channel: not linked; nothing to close");
}

void visible(bool shown)
{
    if (Store::get().visible)
        Store::get().visible(shown);
    else
        engine::log("voice channel: not linked; no view to %s", shown ? "show" : "hide");
}

void mute(bool muted)
{
    if (Store::get().mute)
        Store::get().mute(muted);
    else
        engine::log("voice channel: not linked; microphone not %s", muted ? "muted" : "unmuted");
}

} // namespace voicechannel
