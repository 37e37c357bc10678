// The club data model: the signed-in player's clubs with their pending join requests, the
// members of the club last asked for, and that club's matches. Created in the launch step,
// so its thirteen reply handlers listen from then on whatever page is shown; the club pages
// send its requests, wait for its named events and read its lists back. Main thread only.
//
// Events: "SearchClubBakc" (list of ClubInfo or null), "CLUB_LIST_CHANGED",
// "CLUB_MEMBER_RECIEVE", "CLUB_APPLY_LIST_CHANGED", "USER_LEAVE_CLUB_DONE",
// "CLUB_USER_ROLE_CHANGED" (long long: operation << 32 | account id), "CLUB_KICKOUT_USER" (int club
// id), "CLUB_INFO_CHANGED", "CLUB_MATCH_LIST_BACK" (the match list). NOTE: user data lives
// only during the dispatch.
#pragma once

#include "Scenes/Home/model/ClubRecords.h"
#include "Scenes/Home/model/MatchInfo.h"

#include "common/MessageModel.h"

#include <string>
#include <vector>

namespace engine {
class EventCustom;
}

namespace QSystem::Net {
class QMessage;
}

class ClubData : public MessageModel<ClubData> {
public:
    // Operations of a member-role request.
    static constexpr int kMakeManager = 1;
    static constexpr int kRevokeManager = 2;
    static constexpr int kRemoveMember = 3;

    // What the club search page notes before a search: set when the query reads as an
    // unsigned number, so that the failed half of an id-and-name pair raises nothing.
    struct SearchMarker {
        bool flag = false;
        int id = 0;
        std::string text;
    };

    static ClubData* getInstance();

    void sendMsgToFEP(QSystem::Net::QMessage* message);

    void RequestSearchClub(unsigned int clubId);
    void RequestSearchClub(const std::string& name);
    void RequestSearchClubByCity(int cityId);
    void RequestClubList();
    void RequestClubInfo(int clubId);
    // The wire carries 32 bits of the picture id; an id that does not fit is logged.
    void RequestCreateClub(const std::string& name, int cityId, long long pictureId);
    void RequestAgreeJoinCLub(int clubId, int accountId);
    void RequestRefuseJoinClub(int clubId, int accountId);
    void RequestClubAsk(unsigned int clubId);
    void RequestQuitClub(int clubId);
    void RequestMngClubMemberRole(int clubId, int accountId, int operation);
    void RequestDismissClub(int clubId);
    void RequestUpdateClubLevel(int clubId, int level);
    void RequestModifyClubInfo(int clubId, long long pictureId, int cityId, bool managerCanCreateMatch,
        const std::string& description);
    void RequestClubMatchList(int clubId);

    std::vector<ClubInfo>& GetClubList() { return clubList; }
    std::vector<stClubMebData>& GetClubMemberList() { return memberList; }
    std::vector<MatchInfo>& getClubMatchList() { return matchList; }
    ClubInfo* getClubInfoById(int clubId);
    bool isJoinedClub(int clubId) const;
    MatchInfo* getMatchInfoById(long long matchId);
    int getCreatedClubMatchCnt() const;
    int getJoinedClubMatchCnt() const { return joinedClubCount; }
    bool hasClubApplyInfo() const;
    int getCurrentClubId() const { return currentClubId; }

    SearchMarker& getSearchMarker() { return searchMarker; }
    void setSearchMarker(bool flag, int id, const std::string& text) { searchMarker = { flag, id, text }; }

    // Reply and push handlers, bound to their ids by _registCallFunc.
    void UserSearchClubBack(engine::EventCustom* event);
    void ResponseSearchClubByCity(engine::EventCustom* event);
    void UserClubListBack(engine::EventCustom* event);
    void ResponseClubInfo(engine::EventCustom* event);
    void UserCreateClubBack(engine::EventCustom* event);
    void NotifyClubJoinAdk(engine::EventCustom* event);
    void UserClubAskBack(engine::EventCustom* event);
    void UserLeaveClubBack(engine::EventCustom* event);
    void ResponseMngClubMemberRole(engine::EventCustom* event);
    void NotifyClubRoleChanged(engine::EventCustom* event);
    void ResponseUpdateClubLevel(engine::EventCustom* event);
    void ResponseModifyClubIndo(engine::EventCustom* event);
    void ResponseCLubMatchList(engine::EventCustom* event);

private:
    friend class MessageModel<ClubData>;

    ClubData() = default;
    void _registCallFunc();
    void sortClubList();
    void sortMemberList();
    // Operation 1 makes a manager, 2 revokes one; others leave the role.
    void applyRoleChange(int accountId, int operation);

    std::vector<ClubInfo> clubList;
    std::vector<stClubMebData> memberList;
    std::vector<MatchInfo> matchList;
    int joinedClubCount = 0;
    int currentClubId = 0;
    SearchMarker searchMarker;
};
