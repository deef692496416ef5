#pragma once

#include "engine/base/JsonText.h"
#include "engine/base/Strings.h"

#include <boost/json/basic_parser_impl.hpp>

#include <string_view>
#include <utility>

// The parser that `Json` and `JsonValue` read with, each through handlers of its own. Not for use elsewhere.
namespace Engine::JsonText {

// Runs the parser over the whole text; the error, if any.
template <class Handler, class... Arguments>
boost::json::error_code ParseInto(std::string_view text, Arguments&&... arguments)
{
    boost::json::parse_options options;
    options.max_depth = MaxDepth;
    boost::json::basic_parser<Handler> parser(options, std::forward<Arguments>(arguments)...);
    const std::string_view body = Strings::WithoutByteOrderMark(text);
    boost::json::error_code error;
    const std::size_t used = parser.write_some(false, body.data(), body.size(), error);
    if (!error && used < body.size())
        error = boost::json::error::extra_data;
    return error;
}

} // namespace Engine::JsonText
