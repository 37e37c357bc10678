// The world's state in SQLite, in a folder of its own, so that a second run remembers the
// first: accounts (salted password hashes, made by the world, and balances), verification codes, login tokens
// (their digests only), matches, the players' buy-ins, every hand played, and pictures. Every
// statement is prepared with bound values. Not thread-safe: the world holds its lock.
// Later topics (clubs, friends, chat, ...) add their tables to the list in WorldStore.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace world {

struct Account {
    int id = 0;
    std::string userName; // dialling digits and phone, as the client sends them
    std::string nickname;
    int sex = 2;
    long long photoId = 0;
    long long chips = 0;
    int diamonds = 0;
    bool fresh = true; // not signed in to the front-end server yet
    long long broadcastPicture = 0; // the picture a table the account creates is shown with
};

// A salted password hash as the accounts table keeps it; made and checked by the world,
// outside its lock.
struct PasswordRecord {
    std::string salt;
    std::string hash;
};

struct StoredMatch {
    long long id = 0;
    int owner = 0;
    std::string ownerName;
    std::string name;
    int kind = 1;
    int mode = 1;
    int length = 60;
    int seats = 9;
    int smallBlind = 1;
    int bigBlind = 2;
    int bringUnit = 200;
    int bringMin = 1;
    int bringMax = 10;
    bool approval = false;
    int inviteCode = 0;
    int status = 0;
    int handsPlayed = 0;
    long long created = 0;
    long long started = 0;
};

// One player's line of a recorded hand.
struct HandLine {
    int account = 0;
    std::string nickname;
    long long photoId = 0;
    int seat = 0;
    bool folded = false;
    int cards[2] = { -1, -1 };
    int board[5] = { -1, -1, -1, -1, -1 };
    int category = -1;
    int best[5] = { -1, -1, -1, -1, -1 };
    int net = 0; // chips won, less what the player put in
};

// One player's result at one match, from the hands played there.
struct PlayedMatch {
    StoredMatch match;
    int hands = 0;
    int net = 0;
};

struct MatchPlayer {
    int account = 0;
    std::string nickname;
    int buyIn = 0;
    int chips = 0; // at the table now
    int net = 0; // won in the hands, less what was put in
};

class WorldStore {
public:
    // UsedUp: the code has had its tries; only a new one can be taken.
    enum class Code { Ok, Wrong, Expired, UsedUp };
    // Tries of a verification code: wrong ones beyond these use it up.
    static constexpr int kCodeAttempts = 5;
    // The least time between two codes for one number and purpose: the client's countdown.
    static constexpr long long kCodeSpacing = 60;

    WorldStore() = default;
    ~WorldStore();
    WorldStore(const WorldStore&) = delete;
    WorldStore& operator=(const WorldStore&) = delete;

    // Creates the folder and the tables when missing; false with a reason.
    bool open(const std::string& folder, std::string& error);

    // --- accounts -------------------------------------------------------------------------
    // 0 when the name is taken, the password record is empty or the store fails.
    int createAccount(const std::string& userName, const PasswordRecord& password, long long startChips);
    // The account's id and password record; nothing when there is no such account.
    std::optional<std::pair<int, PasswordRecord>> passwordOf(const std::string& userName);
    bool setPassword(const std::string& userName, const PasswordRecord& password);
    std::optional<Account> account(int id);
    std::optional<Account> accountByName(const std::string& userName);
    void markSignedIn(int id);
    // Adds delta to the chips; false (and nothing changed) when they would go below 0.
    bool addChips(int id, long long delta);

    // --- verification codes and tokens ---------------------------------------------------
    // Replaces the number's code for that purpose, with its tries afresh.
    void putCode(const std::string& userName, int purpose, const std::string& code, long long issued,
        long long expires);
    // When the number's code for that purpose was given; 0 when it has none.
    long long codeIssued(const std::string& userName, int purpose);
    // A code that matches is used up; a wrong one counts against the code's tries.
    Code takeCode(const std::string& userName, int purpose, const std::string& code, long long now);
    void putToken(const std::string& digest, int account, long long expires);
    int accountForToken(const std::string& digest, long long now);

    // --- matches, buy-ins and hands ------------------------------------------------------
    long long createMatch(StoredMatch& match);
    void updateMatch(const StoredMatch& match);
    std::optional<StoredMatch> match(long long id);
    std::optional<StoredMatch> matchByInvite(int code);
    std::vector<StoredMatch> matchesOwnedBy(int owner);
    std::vector<StoredMatch> matchesPlayedBy(int account);
    std::vector<StoredMatch> openMatches(int limit);
    void addBuyIn(long long matchId, int account, const std::string& nickname, int chips);
    void setTableChips(long long matchId, int account, int chips);
    std::vector<MatchPlayer> matchPlayers(long long matchId);
    void saveHand(long long matchId, int handNo, const std::vector<HandLine>& lines);
    std::vector<HandLine> hand(long long matchId, int handNo);
    int lastHand(long long matchId);
    // The matches the account played hands at, created within [from, to), newest first.
    std::vector<PlayedMatch> playedBetween(int account, long long from, long long to);
    // Every player's result at a match (bring-in from the buy-ins, net from the hands).
    std::vector<MatchPlayer> matchResults(long long matchId);

    // --- friends and their chat --------------------------------------------------------
    struct FriendLink {
        int account = 0;
        bool starred = false;
    };
    struct FriendRequest {
        int applicant = 0;
        int state = 0; // 0 waiting, 1 agreed, 2 refused
    };
    struct StoredChat {
        int sender = 0;
        int receiver = 0;
        int type = 1;
        std::string content;
        long long time = 0;
    };
    std::vector<FriendLink> friendsOf(int account);
    bool areFriends(int a, int b);
    // Both ways; the request between them, either way, is answered.
    void makeFriends(int a, int b);
    void removeFriends(int a, int b);
    void setStarred(int account, int friendId, bool starred);
    // False when there is one already waiting.
    bool addFriendRequest(int applicant, int target);
    std::vector<FriendRequest> requestsTo(int target);
    // True when the applicant's request to the target waits for an answer.
    bool waitingRequest(int applicant, int target);
    void answerFriendRequest(int applicant, int target, int state);
    // Accounts whose nickname holds the text, or whose id it is; at most limit.
    std::vector<Account> findAccounts(const std::string& text, int limit);
    void addChat(const StoredChat& chat);
    // The account's friend chat, sent and received, oldest first.
    std::vector<StoredChat> chatsOf(int account);
    // The bytes of every picture and voice message kept, the world's own pictures included.
    long long storedUploadBytes();
    // A voice message's MP3 as uploaded; 0 when the store fails.
    long long addVoice(const std::string& bytes);
    std::optional<std::string> voice(long long id);

    // --- club chat -------------------------------------------------------------------------
    struct StoredClubChat {
        long long id = 0;
        int club = 0;
        int sender = 0;
        int type = 1;
        std::string content;
        long long time = 0;
    };
    // The new message's id, 0 when the store fails.
    long long addClubChat(const StoredClubChat& chat);
    // The club's latest messages, oldest first: at most limit, and the others of the oldest
    // one's second; with before > 0 only those of an earlier second.
    std::vector<StoredClubChat> clubChats(int club, int limit, long long before = 0);
    // The club's messages of one type, oldest first.
    std::vector<StoredClubChat> clubChatsOfType(int club, int type);
    void setClubChatContent(long long id, const std::string& content);

    // --- pictures (uploaded, or the world's own) -----------------------------------------
    // The new picture's id, 0 when the store fails.
    long long addPicture(const std::string& bytes);
    std::optional<std::string> picture(long long id);
    // False when there is no such picture.
    bool setBroadcastPicture(int account, long long picture);

    // The open database, for the baccarat hall's own tables.
    sqlite3* db() { return m_db; }

private:
    bool exec(const char* sql);

    sqlite3* m_db = nullptr;
};

} // namespace world
