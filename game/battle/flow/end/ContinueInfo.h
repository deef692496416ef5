#pragma once

#include "game/Prelude.h"

#include <string>
#include <vector>

// The snapshot of a battle at the moment a continue was chosen, as it comes back with the data of an interrupted
// quest. The keys are the field names.
namespace VQX::Battle {

class BattleCtrlNx;
class BtlResultInfo;

struct tContinueResult_Unit {
    std::string id; // the result's uuid, else its owned card's id in decimal
    int nowHp = 0;
    int recvDamage = 0;
    int deadCount = 0;

    void ListFields(Fields& fields);
};

struct tContinueResult {
    int continueNum = 0; // with the one that the snapshot was taken for
    std::vector<std::string> useOhgiIds;
    std::vector<std::string> useSupIds;
    std::vector<tContinueResult_Unit> units;

    void ListFields(Fields& fields);
    void Apply(BtlResultInfo& info, bool isMinimum) const;
};

struct tContinueUnit_Token {
    std::string source;
    std::string target;
    std::string skill; // the master id of the skill that made it
    int effectType = 0;
    int forceValue = 0;
    int _durationType = 0;
    int _durationValue = 0;

    void ListFields(Fields& fields);
};

struct tContinueUnit_AIAct {
    int no = 0;
    int act = 0;
    int wait = 0;
    int next = 0;

    void ListFields(Fields& fields);
};

struct tContinueUnit {
    std::string id;
    int slot = 0;
    int line = 0;
    int hp = 0;
    std::vector<tContinueUnit_Token> tokens;
    std::vector<tContinueUnit_AIAct> acts;

    void ListFields(Fields& fields);
};

struct tContinueSupport {
    std::string id; // the owned card's id in decimal
    int belong = 0; // hand, deck or discard pile

    void ListFields(Fields& fields);
};

struct tContinueInfo {
    std::string id; // of the stage
    int wave = 0;
    int turn = 0;
    int gturn = 0;
    int drop_n = 0;
    int drop_r = 0;
    tContinueResult result;
    std::vector<tContinueUnit> units;
    std::vector<tContinueSupport> supports;

    void ListFields(Fields& fields);
    void Apply(BattleCtrlNx& ctrl) const;
};

} // namespace VQX::Battle
