// Fills the lobby's record page links with the record pages (AppDelegate::linkLobby).
#pragma once

void linkRecordPages();
