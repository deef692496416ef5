/*
 * Reads the art tables into rows of named cells and finds rows by their first cell. Words, which
 * splits the lines here, also serves the code that fills pictures.
 */
#include "tools/pictures/Table.h"

#include <fmt/format.h>

#include <iterator>
#include <sstream>
#include <stdexcept>

namespace Pictures {
std::vector<std::string> Words(std::string_view text)
{
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

Table::Table(const std::string& text)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> cells = Words(line);
        if (cells.empty() || line.starts_with("//"))
            continue;
        // The first line that is neither blank nor a comment names the columns.
        if (columns.empty()) {
            columns = cells;
            continue;
        }
        if (cells.size() != columns.size())
            throw std::runtime_error(
                fmt::format("row \"{}\" has {} cells for {} columns", cells.front(), cells.size(), columns.size()));

        Variables& row = rows.emplace_back();
        // Under "name colour size", the line "oak - 3" gives an empty colour.
        for (size_t column = 0; column < columns.size(); ++column)
            row[columns[column]] = cells[column] == "-" ? "" : cells[column];
    }
}

const Variables& Table::Find(std::string_view key) const
{
    // The first of several equal keys wins. An empty table has no row to compare, so its missing
    // first column is not touched.
    for (const Variables& row : rows) {
        if (row.at(columns.front()) == key)
            return row;
    }
    throw std::runtime_error(fmt::format("no row \"{}\"", key));
}
} // namespace Pictures
