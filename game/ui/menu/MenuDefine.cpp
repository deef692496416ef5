/*
 * Holds the few values that one menu screen leaves for the next in a single PerRun object, with
 * plain getters and setters. Reading a value does not clear it, so it stays until it is set again.
 */
#include "game/ui/menu/MenuDefine.h"

#include "engine/base/PerRun.h"

namespace VQX::MenuDefine {
namespace {

struct TransitionFlags {
    bool recordTransition = false;
    bool skipsFadeIn = false;
    bool selectHome = false;
    std::string selectEpisode;
};

PerRun<TransitionFlags> flags;

} // namespace

bool RecordTransition()
{
    return flags->recordTransition;
}

void SetRecordTransition(bool isSet)
{
    flags->recordTransition = isSet;
}

// The reference points at the stored text, so a later SetSelectEpisode changes what the caller
// sees.
const std::string& SelectEpisode()
{
    return flags->selectEpisode;
}

void SetSelectEpisode(std::string label)
{
    flags->selectEpisode = std::move(label);
}

bool RecordTransition_FadeFlag()
{
    return flags->skipsFadeIn;
}

void SetRecordTransition_FadeFlag(bool isSet)
{
    flags->skipsFadeIn = isSet;
}

bool SelectHome()
{
    return flags->selectHome;
}

void SetSelectHome(bool isSet)
{
    flags->selectHome = isSet;
}

EMenuType ConvMenuTypeFromStr(std::string_view)
{
    return EMenuType::Home;
}

} // namespace VQX::MenuDefine
