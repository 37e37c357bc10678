// The signed-in player's record: login token, account, profile, balances, VIP state and a
// few flags. Balance and VIP setters announce their change with a named custom event; the
// account, name and sex go on to the analytics SDK. Main thread.
#pragma once

#include <string>

class TDCCAccount;

class UserData {
public:
    static UserData* getInstance();
    // Tests start again from the initial values.
    static void destroyInstance();

    // NOTE: the token is a credential: it is stored and handed to the logins, never logged.
    const std::string& GetToken() const { return m_token; }
    unsigned int getAccountID() const { return m_accountId; }
    const std::string& GetUserName() const { return m_userName; }
    long long GetPhotoID() const { return m_photoId; }
    const std::string& GetFaceUrl() const { return m_faceName; }
    int GetChipsNum() const { return m_chips; }
    int GetDiamonNum() const { return m_diamonds; }
    int GetGoldDiamonds() const { return m_goldDiamonds; }
    int GetTickets() const { return m_tickets; }
    int GetVipLevel() const { return m_vipLevel; }
    long long GetVipEndTime() const { return m_vipEndTime; }
    int GetSex() const { return m_sex; }
    int getNameChangedTimes() const { return m_nameChanges; }
    bool isSwitchLanguage() const { return m_languageSwitched; }
    bool isNewUser() const { return m_newUser; }
    long long getBroastImgId() const { return m_broadcasterImageId; }
    // A dealer account enters the dealer scene instead of the lobby.
    bool GetDealerFlag() const { return m_dealer; }

    void SetToken(const std::string& token) { m_token = token; }
    // The first id registers the analytics account ("%d"); later ids are only stored.
    void SetUserID(unsigned int accountId);
    void SetUserName(const std::string& name);
    // Raises "E_ID_CHIPS_CHANGE" (user data: the stored photo id) before the face name
    // follows, so listeners still see the previous face name.
    void SetPhotoID(long long photoId);
    void SetChipsNum(int chips); // "E_ID_CHIPS_CHANGE", user data: int of the new value
    void SetDiamonNum(int diamonds); // "E_ID_DIAMOND_CHANGE", user data: int of the new value
    void SetGoldDiamonds(int goldDiamonds) { m_goldDiamonds = goldDiamonds; }
    void SetTickets(int tickets) { m_tickets = tickets; }
    void SetVipLevel(int level); // "E_ID_VIPINFO_UPDATE", no user data
    void SetVipEndTime(long long endTime); // "E_ID_VIPINFO_UPDATE", no user data
    void SetSex(int sex);
    void setNameChangedTimes(int times) { m_nameChanges = times; }
    void setSwitchLanguage(bool switched) { m_languageSwitched = switched; }
    void setNewUser(bool newUser) { m_newUser = newUser; }
    void setBroastImgId(long long imageId) { m_broadcasterImageId = imageId; }
    void SetDealerFlag(bool dealer) { m_dealer = dealer; }

    // At log-out: empty name and photo id 0 through their setters; the rest stays.
    void clear();
    // Also at log-out: the session's token and account id and the balances held in memory,
    // so that nothing of the signed-out player is sent or shown; the balances go through
    // their setters, so the pages still shown follow.
    void clearSession();

private:
    UserData() = default;

    std::string m_token;
    unsigned int m_accountId = 0;
    long long m_photoId = 0;
    std::string m_userName;
    std::string m_faceName;
    int m_chips = 0;
    int m_diamonds = 0;
    int m_goldDiamonds = 0;
    int m_tickets = 0;
    int m_vipLevel = 0;
    int m_sex = 1;
    int m_nameChanges = 0;
    long long m_vipEndTime = 0;
    bool m_languageSwitched = false;
    bool m_newUser = false;
    TDCCAccount* m_analyticsAccount = nullptr;
    long long m_broadcasterImageId = 0;
    bool m_dealer = false;
};
