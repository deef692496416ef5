cmake_minimum_required(VERSION 3.25)
# Checks that a release's compiled-in defaults hold none of the developers' own settings, and all of the others.
# Run with -DSOURCE_DIR=... -DOUTPUT=... -P.
include(${SOURCE_DIR}/cmake/DefaultSettings.cmake)
# Named here too, so that dropping one from the build's list fails.
set(developers_own force_login_token)
set(defaults ${SOURCE_DIR}/config/default.json)
write_default_settings(${defaults} ${OUTPUT} OFF)

file(READ ${OUTPUT} written)
string(REGEX REPLACE "^R\"json\\((.*)\\)json\"$" "\\1" written "${written}")
file(READ ${defaults} given)
string(JSON given_count LENGTH "${given}")
math(EXPR last "${given_count} - 1")
foreach(index RANGE ${last})
    string(JSON key MEMBER "${given}" ${index})
    string(JSON value ERROR_VARIABLE absent GET "${written}" ${key})
    if(key IN_LIST developers_own AND NOT absent)
        message(FATAL_ERROR "A release would hold the developers' setting \"${key}\"")
    elseif(NOT key IN_LIST developers_own AND absent)
        message(FATAL_ERROR "A release would lack the setting \"${key}\"")
    endif()
endforeach()
