// The world's account extras in its SQLite store: the VIP level and its end, the hands a
// player collected, the purchases made with diamonds (each a balance change kept with what
// it bought) and the suggestions sent. Every statement is prepared with bound values. Not
// thread-safe: the world holds its lock.
//
// The store's and the VIP levels' rows are read from the configuration files the web
// server serves, so that what the world sells is what the client shows.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace world {

// One row of "VipCfg.json": its position in the list is the level it grants.
struct VipLevel {
    int id = 0;
    std::string name;
    int price = 0; // diamonds
    int days = 0;
    long long giveChips = 0;
    int collectLimit = 0; // hands that may be collected at this level
};

// One row of "StoreCfg.json" that is paid in diamonds (chips for diamonds).
struct ChipsProduct {
    int productId = 0;
    int chips = 0;
    int price = 0; // diamonds
};

// The rows of the files as the client reads them; rows that do not parse are left out.
std::vector<VipLevel> parseVipLevels(const std::string& json);
std::vector<ChipsProduct> parseChipsProducts(const std::string& json);

struct VipState {
    int level = 0;
    long long end = 0; // seconds since 1970; 0 when never bought
};

// A cash-out request; the world pays nothing out, so every one stays waiting.
struct CashOut {
    long long id = 0;
    long long time = 0;
    int amount = 0;
    int state = 0; // 0 waiting, 1 paid out, -1 failed
    std::string account; // the account to pay into, as typed
    std::string name;
    std::string mobile;
    std::string reason;
};

struct CollectedHand {
    long long match = 0;
    int hand = 0;
    long long time = 0; // when it was collected
};

class AccountStore {
public:
    // Creates the tables when missing; false when the store fails.
    bool open(sqlite3* db);

    // Level 0 once the end has passed (the end is kept).
    VipState vip(int account, long long now);

    enum class Spend { Ok, NotEnough, Failed };
    // One purchase in one transaction: the diamonds taken (refused when the balance is
    // short), the chips given, the VIP state set when one is given, and the purchase row.
    Spend spend(int account, const std::string& kind, int item, int diamonds, long long chips,
        const std::optional<VipState>& vip, long long now);
    // False when the diamonds would go below 0.
    bool addDiamonds(int account, long long delta);

    // False when the hand is collected already.
    bool collect(int account, long long match, int hand, long long now);
    bool isCollected(int account, long long match, int hand);
    // False when it was not collected.
    bool uncollect(int account, long long match, int hand);
    // Newest first.
    std::vector<CollectedHand> collected(int account);

    // The chips taken and the request kept in one transaction; 0 when the chips are short or
    // the store fails, else the request's id.
    long long addCashOut(int account, const CashOut& request, long long chips);
    // Newest first.
    std::vector<CashOut> cashOuts(int account);
    // The amounts asked for since the time.
    int cashedSince(int account, long long from);

    // The profile page's change: the nickname (refused when another account has it; a
    // change after the second costs the diamonds given), the sex and, when not 0, the photo.
    enum class Profile { Ok, NameTaken, NotEnough, Failed };
    Profile updateProfile(int account, const std::string& nickname, int sex, long long photo, int nameCost);
    // How often the nickname was changed.
    int nameChanges(int account);

    // The phone numbers of the player's contacts, as uploaded; false when the store fails.
    bool addContacts(int account, const std::vector<long long>& phones);
    // The accounts registered under one of the player's contacts' numbers (not the player's
    // own): account and number.
    std::vector<std::pair<int, long long>> contactsInGame(int account);

    // The new suggestion's id, 0 when the store fails.
    long long addSuggestion(
        int account, const std::string& feedback, const std::string& contact, long long now);
    int suggestionCount(int account);

private:
    bool exec(const char* sql);

    sqlite3* m_db = nullptr;
};

} // namespace world
