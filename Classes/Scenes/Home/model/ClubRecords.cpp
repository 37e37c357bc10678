/*
 * Fills the three club records from one stream, field by field. The order is the record's own: a
 * join request has the photo before the nickname, a member after it. listClubReq is not read here.
 */
#include "Scenes/Home/model/ClubRecords.h"

#include "common/WireReader.h"

bool stClubReqData::unSerialize(WireReader& in)
{
    in >> accountId >> spareInt >> photoId >> nickName;
    return in.ok();
}

bool stClubMebData::unSerialize(WireReader& in)
{
    in >> role >> accountId >> nickName >> photoId >> spareInt >> lastLoginTime;
    return in.ok();
}

bool ClubInfo::unSerialize(WireReader& in)
{
    in >> clubId >> clubName >> pictureId >> cityId >> level >> levelEndTime >> creatorId >> creatorName
        >> spareValue >> createTime >> managerCanCreateMatch >> description >> memberCount >> memberLimit
        >> spareCount1 >> spareCount2 >> runningMatchCount;
    return in.ok();
}
