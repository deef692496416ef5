/*
 * Wraps each home screen, movie and tutorial call in one chain that is built, sent and returned as
 * a Task. The functions share no state. Those that send data put it in the body, and none attaches
 * a reply handler.
 */
#include "game/network/calls/HomeCalls.h"

#include "game/data/wire/player/PreferenceRecords.h"
#include "game/network/calls/ApiCall.h"

namespace VQX::GameManager {

using namespace HttpDefine;

Task GetHomeAdventureData(DelegateContactEnd callback)
{
    // Reads from the same endpoint that PutHomeAdventure writes to, whatever the constant's name
    // says; only the verb tells the two apart.
    return ApiCall::Get(OSTREL_API_CMD_PUT_HOME_ADVENTURE).Send(callback);
}

Task PutHomeAdventure(RequestHomeAdventure request, DelegateContactEnd callback)
{
    return ApiCall::Put(OSTREL_API_CMD_PUT_HOME_ADVENTURE).Body(request).Send(callback);
}

Task PutForcedAdventure(RequestForcedAdventure request, DelegateContactEnd callback)
{
    return ApiCall::Put(OSTREL_API_CMD_PUT_FORCED_ADVENTURE_SCRIPT).Body(request).Send(callback);
}

Task ReviewInduction(int reviewInduction, DelegateContactEnd callback)
{
    // The plain number is wrapped in a request record here, so callers need not know that type.
    RequestReviewInduction request;
    request.review_induction = reviewInduction;
    return ApiCall::Put(OSTREL_API_CMD_PUT_REVIEW_INDUCTION).Body(request).Send(callback);
}

Task GetMovieTitleList(DelegateContactEnd callback)
{
    return ApiCall::Get(OSTREL_API_CMD_GET_MOVIE_TITLE_LIST).Send(callback);
}

Task GetMovieCookie(DelegateContactEnd callback)
{
    return ApiCall::Get(OSTREL_API_CMD_GET_MOVIE_COOKIE).Send(callback);
}

Task PutMovieStart(HttpDefine::RequestMovieStart request, DelegateContactEnd callback)
{
    // The movie's id goes into the path, and the whole request is still sent as the body.
    return ApiCall::Put(OSTREL_API_CMD_PUT_MOVIE_START).Id(request.movie_id).Body(request).Send(callback);
}

Task GetTutorialSkip(DelegateContactEnd callback)
{
    return ApiCall::Get(OSTREL_API_CMD_GET_TUTORIAL_SKIP).Send(callback);
}

} // namespace VQX::GameManager
