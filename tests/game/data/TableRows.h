#pragma once

#include <memory>
#include <string>
#include <vector>

// A table of class T loaded from a header line and the given rows (TAB-separated cells).
template <class T> std::unique_ptr<T> LoadTableRows(const std::vector<std::string>& rows)
{
    std::string text = "header";
    for (const std::string& row : rows)
        text += "\n" + row;
    auto table = std::make_unique<T>();
    table->LoadFromString(text);
    return table;
}
