// The agent records of the lobby model: the signed-in agent's information with its members
// and cost rows, and the accounts an authorisation search found. Plain values.
#pragma once

#include <string>
#include <vector>

struct AgentMember {
    int memberKey = 0;
    std::string memberName;
    int memberValue1 = 0;
    int memberValue2 = 0;
    int memberValue3 = 0;
};

struct AgentCostInfo {
    int costValue1 = 0;
    int costValue2 = 0;
    int costValue3 = 0;
};

struct AgentInfo {
    int result = 0; // of the last agent-information reply, whatever its value
    int agentValue1 = 0;
    int agentValue2 = 0;
    int memberCount = 0;
    std::vector<AgentMember> members;
    int agentValue3 = 0;
    int agentValue4 = 0;
    int agentValue5 = 0;
    int costCount = 0;
    std::vector<AgentCostInfo> costs;
    int agentValue6 = 0;
};

struct AuthSearchPlayer {
    int accountId = 0;
    std::string name;
    long long searchValue = 0;
    bool authorised = false;
};

// Agent statistics: the server's replies to their requests are not read by this client.
struct AgentMonthInfo { };
struct AgentDayInfo { };
