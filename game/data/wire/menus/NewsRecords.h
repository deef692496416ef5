#pragma once

#include "game/data/wire/ApiBase.h"

// News, the dashboard and movies.
namespace VQX::Network::HttpDefine {

// Reports that a movie has started.
struct RequestMovieStart : RequestData {
    std::string movie_id;

    void ListFields(Fields& fields) override;
};

// A page of news.
struct ResponseInfomation {
    struct Data {
        std::string createAt;
        int infoCategoryId = 0;
        int gameId = 0;
        int infoCategoryName = 0;
        std::string gameSmallIconUrl;
        std::string infoImageUrl;
        std::string imageUrlMasterId;
        std::string gameName;
        std::string infoTitle;
        std::string endAt;
        std::string startAt;
        int infoId = 0;
        std::string gameShortName;
        std::string link;
        std::string banner_transition_type;
        std::string banner_detail_data;

        void ListFields(Fields& fields);
    };

    std::vector<Data> entry;
    int startIndex = 0;
    int itemsPerPage = 0;
    int totalResults = 0;
    int return_status = 0;
    int time = 0;
    std::string date;

    void ListFields(Fields& fields);
};

// The messages and mission progress to flash on the dashboard.
struct ResponseDashBoard : ResponseRootData {
    struct Data {
        int user_dash_board_id = 0;
        int user_id = 0;
        int dash_board_type = 0;
        std::string message;
        int progress_now_value = 0;
        int progress_achievement_value = 0;

        void ListFields(Fields& fields);
    };

    std::vector<Data> user_dash_board_list;

    void ListFields(Fields& fields);
};

// One movie.
struct ResponseMovieData {
    std::string movie_id;
    std::string name;
    std::vector<std::string> movie_url;
    std::string thumbnail_img;
    std::string list_thumbnail_img;
    std::string information;

    void ListFields(Fields& fields);
};

// One series with its movies.
struct ResponseMovieTitleData {
    std::string type;
    std::string name;
    std::string thumbnail_img;
    std::string start_date;
    std::string end_date;
    std::string description;
    std::vector<ResponseMovieData> list;

    void ListFields(Fields& fields);
};

// The series that the home screen advertises.
struct ResponseHomeMovieData : ResponseRootData {
    Nested<ResponseMovieTitleData> movie_title;

    void ListFields(Fields& fields);
};

// The series that can be watched.
struct ResponseMovieInfo : ResponseRootData {
    std::vector<ResponseMovieTitleData> movie_title;

    void ListFields(Fields& fields);
};

// Reply of the movie list.
struct ResponseMovieList : ResponseRootData {
    Nested<ResponseMovieInfo> movie_info;

    void ListFields(Fields& fields);
};

// The three signed-cookie values that the video stream's content network expects.
struct ResponseMovieCookie : ResponseRootData {
    std::string CloudFront_Policy;
    std::string CloudFront_Signature;
    std::string CloudFront_Key_Pair_Id;

    void ListFields(Fields& fields);
};

} // namespace VQX::Network::HttpDefine
