#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Pictures {
// Named values that placeholders refer to.
using Variables = std::map<std::string, std::string, std::less<>>;

// A table of the art folder: a line of column names, then one row a line, with blanks between the cells.
// A line that begins with "//" is a comment, and the cell "-" is empty.
class Table {
public:
    // Throws when a row does not have one cell for each column.
    explicit Table(const std::string& text);

    const std::vector<Variables>& Rows() const { return rows; }

    // The row whose first cell is the key. Throws when there is none.
    const Variables& Find(std::string_view key) const;

private:
    std::vector<std::string> columns;
    std::vector<Variables> rows;
};

// The blank-separated words of a text.
std::vector<std::string> Words(std::string_view text);
} // namespace Pictures
