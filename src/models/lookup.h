#pragma once

#include <iterator>

// The first record whose field equals the value, or null.
template <class Records, class Field, class Value>
auto findBy(Records& records, Field field, const Value& value) -> decltype(&*std::begin(records)) {
    for (auto& record : records)
        if (record.*field == value)
            return &record;
    return nullptr;
}
