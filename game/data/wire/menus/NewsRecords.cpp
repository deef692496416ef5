/*
 * Names the members of the news, dashboard and movie records for a Fields object. Records with a
 * RequestData or ResponseRootData base list that base before their own members; entries held in
 * lists have no such base and list only themselves. The movie records nest: a list reply holds the
 * series, each series holds its movies.
 */
#include "game/data/wire/menus/NewsRecords.h"

#include "engine/base/Fields.h"

namespace VQX::Network::HttpDefine {

void RequestMovieStart::ListFields(Fields& fields)
{
    RequestData::ListFields(fields);
    FIELDS(fields, movie_id);
}

void ResponseInfomation::Data::ListFields(Fields& fields)
{
    FIELDS(fields, createAt, infoCategoryId, gameId, infoCategoryName, gameSmallIconUrl, infoImageUrl, imageUrlMasterId,
           gameName, infoTitle, endAt, startAt, infoId, gameShortName, link, banner_transition_type,
           banner_detail_data);
}

// ResponseInfomation does not derive from ResponseRootData, unlike the other replies here, so
// there is no base call and its status and time are members of its own.
void ResponseInfomation::ListFields(Fields& fields)
{
    FIELDS(fields, entry, startIndex, itemsPerPage, totalResults, return_status, time, date);
}

void ResponseDashBoard::Data::ListFields(Fields& fields)
{
    FIELDS(fields, user_dash_board_id, user_id, dash_board_type, message, progress_now_value,
           progress_achievement_value);
}

void ResponseDashBoard::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, user_dash_board_list);
}

void ResponseMovieData::ListFields(Fields& fields)
{
    FIELDS(fields, movie_id, name, movie_url, thumbnail_img, list_thumbnail_img, information);
}

void ResponseMovieTitleData::ListFields(Fields& fields)
{
    FIELDS(fields, type, name, thumbnail_img, start_date, end_date, description, list);
}

// Here movie_title is one nested series; ResponseMovieInfo uses the same name for a vector of
// them, so the two records are not interchangeable.
void ResponseHomeMovieData::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, movie_title);
}

void ResponseMovieInfo::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, movie_title);
}

// The nested ResponseMovieInfo derives from ResponseRootData too, so its own ListFields names the
// root members again at the inner level.
void ResponseMovieList::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, movie_info);
}

void ResponseMovieCookie::ListFields(Fields& fields)
{
    ResponseRootData::ListFields(fields);
    FIELDS(fields, CloudFront_Policy, CloudFront_Signature, CloudFront_Key_Pair_Id);
}

} // namespace VQX::Network::HttpDefine
