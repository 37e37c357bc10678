// Fills the lobby's commission and settlement page links (AppDelegate::linkLobby).
#pragma once

void linkSettlePages();
