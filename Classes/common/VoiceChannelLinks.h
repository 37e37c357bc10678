// The live voice channel of a table and of the dealer's room (the Agora SDK the Java side
// drives), behind one seam: join a channel as speaker or listener, leave it, show or hide
// the plugin's view. The platform bridge links itself in at the library's start
// (android::linkPlatform); tests link recorders. Unlinked, each call writes a console line
// and does nothing. Main thread only.
//
//   voicechannel::broadcast(fmtstr("%d", ownerId));   // the match creator speaks
//   voicechannel::close();                             // harmless when no channel is open
#pragma once

#include <functional>
#include <string>

namespace voicechannel {

struct Links {
    std::function<void(const std::string& channel)> broadcast;
    std::function<void(const std::string& channel)> audience;
    std::function<void()> close;
    std::function<void(bool shown)> visible;
    // The microphone: true mutes it.
    std::function<void(bool muted)> mute;
};

void setLinks(Links links);
void resetLinks();

void broadcast(const std::string& channel);
void audience(const std::string& channel);
void close();
void visible(bool shown);
void mute(bool muted);

} // namespace voicechannel
