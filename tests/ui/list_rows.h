// The rows of a list box as plain strings, for comparing with expected lists.
#pragma once

#include <string>
#include <vector>

#include <QListWidget>

inline std::vector<std::string> listRows(const QListWidget* list)
{
    std::vector<std::string> rows;
    for (int k = 0; k < list->count(); ++k) rows.push_back(list->item(k)->text().toStdString());
    return rows;
}

// The rows a list menu shows for the offered items: each item and an empty line.
inline std::vector<std::string> offeredRows(const std::vector<std::string>& items)
{
    std::vector<std::string> rows;
    for (const auto& item : items) {
        rows.push_back(item);
        rows.push_back("");
    }
    return rows;
}
