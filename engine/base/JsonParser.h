#pragma once

#include "engine/base/JsonText.h"
#include "engine/base/Strings.h"

#include <boost/json/basic_parser_impl.hpp>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

// The parser that `Json` and `JsonValue` read with, each through handlers of its own. Not for use elsewhere.
namespace Engine::JsonText {

// The parser's handler that takes every event and does nothing with it, with no bound on a list's or a text's size:
// a handler of ours derives from it and declares only the events that it acts on, which hide these.
struct IgnoringHandler {
    static constexpr std::size_t max_array_size = -1;
    static constexpr std::size_t max_object_size = -1;
    static constexpr std::size_t max_string_size = -1;
    static constexpr std::size_t max_key_size = -1;

    bool on_document_begin(boost::json::error_code&) { return true; }
    bool on_document_end(boost::json::error_code&) { return true; }
    bool on_object_begin(boost::json::error_code&) { return true; }
    bool on_object_end(std::size_t, boost::json::error_code&) { return true; }
    bool on_array_begin(boost::json::error_code&) { return true; }
    bool on_array_end(std::size_t, boost::json::error_code&) { return true; }
    bool on_key_part(boost::json::string_view, std::size_t, boost::json::error_code&) { return true; }
    bool on_key(boost::json::string_view, std::size_t, boost::json::error_code&) { return true; }
    bool on_string_part(boost::json::string_view, std::size_t, boost::json::error_code&) { return true; }
    bool on_string(boost::json::string_view, std::size_t, boost::json::error_code&) { return true; }
    bool on_number_part(boost::json::string_view, boost::json::error_code&) { return true; }
    bool on_int64(std::int64_t, boost::json::string_view, boost::json::error_code&) { return true; }
    bool on_uint64(std::uint64_t, boost::json::string_view, boost::json::error_code&) { return true; }
    bool on_double(double, boost::json::string_view, boost::json::error_code&) { return true; }
    bool on_bool(bool, boost::json::error_code&) { return true; }
    bool on_null(boost::json::error_code&) { return true; }
    bool on_comment_part(boost::json::string_view, boost::json::error_code&) { return true; }
    bool on_comment(boost::json::string_view, boost::json::error_code&) { return true; }
};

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
