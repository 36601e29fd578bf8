#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/data/data_id_reference.h"

namespace switchback {
namespace detail {

/// Writes the orange line for a saved row whose asset is gone.
void LogDroppedRow(const std::string& table, const std::string& description);
/// Warns of a saved row whose count is negative.
void LogNegativeCountRow(const std::string& table, const std::string& description, int count);

template <class TData>
const Ref<TData>& RequireData(const Ref<TData>& data) {
    if (!data) {
        throw ArgumentError("A data table was given no data.");
    }
    return data;
}

/// Walks saved rows from the last to the first and drops those that `keep` refuses.
template <class Row, class Keep>
void SiftRows(std::vector<Row>& rows, Keep keep) {
    for (std::size_t i = rows.size(); i-- > 0;) {
        if (!keep(rows[i])) {
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

}  // namespace detail

/// The look-up from asset to row that a table keeps beside its saved list. An empty asset is an `ArgumentError`.
template <class TData, class TRow>
class DataRowIndex {
public:
    /// Null when the asset has no row.
    std::shared_ptr<TRow> Find(const Ref<TData>& data) const {
        const auto found = _rows.find(detail::RequireData(data));
        return found == _rows.end() ? nullptr : found->second;
    }

    /// A second row for one asset is an `ArgumentError`.
    void Add(const std::shared_ptr<TRow>& row) {
        const Ref<TData> data = row ? row->Data() : nullptr;
        if (!_rows.emplace(detail::RequireData(data), row).second) {
            throw ArgumentError("A data table has two rows for '" + data->Id() + "'.");
        }
    }

    void Remove(const Ref<TData>& data) { _rows.erase(data); }
    void Clear() { _rows.clear(); }

    /// Indexes a loaded list. A row whose asset is gone is reported to `onDropped` and taken out of the list.
    template <class OnDropped>
    void Build(std::vector<std::shared_ptr<TRow>>& rows, OnDropped onDropped) {
        Clear();
        detail::SiftRows(rows, [&](const std::shared_ptr<TRow>& row) {
            if (row && row->Data()) {
                Add(row);
                return true;
            }
            if (row) {
                onDropped(*row);
            }
            return false;
        });
    }

private:
    std::unordered_map<Ref<TData>, std::shared_ptr<TRow>> _rows;
};

}  // namespace switchback
