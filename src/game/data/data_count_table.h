#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/per_engine.h"
#include "foundation/pooling/simple_pool.h"
#include "game/data/data_count.h"
#include "game/data/data_row_index.h"
#include "game/data/data_table_enumerator.h"

namespace switchback {

/// Read-only counts per asset. `Count` is the number of rows.
template <class TData>
class IDataCountTable : public IDataList<const IDataCount<TData>&> {
public:
    virtual int TotalDataCount() const = 0;
    virtual int GetDataCount(const Ref<TData>& data) const = 0;
};

/// Saved counts per asset, such as the items that a character holds. Counts and their total stop at the largest int.
/// Like the other tables it resolves its ids at first use. A saved row whose count is negative is dropped as it is
/// read, unless its asset has another row, which the first use reports as an error. A saved row of 0 stays until the
/// table is cleared, or until something is added to it and removed again. Any change ends a running enumeration.
template <class TData>
class DataCountTable : public IDataCountTable<TData> {
public:
    /// One row.
    class DataCount : public IDataCount<TData> {
    public:
        void Fields(FieldVisitor& field) {
            field("_data", _data);
            field("_count", _count);
        }

        Ref<TData> Data() const override { return _data.Data(); }
        void SetData(const Ref<TData>& data) { _data = data; }
        const std::string& DataId() const { return _data.Id(); }
        int Count() const override { return _count; }
        void SetCount(int count) { _count = std::max(count, 0); }

    private:
        DataIdReference<TData> _data;
        int _count = 0;
    };

    ~DataCountTable() override {
        // A table may outlast the engine, and with it the pool.
        if (FindPerEngine<RowPool>()) {
            Clear();
        }
    }

    void Fields(FieldVisitor& field) { field("_slots", _slots); }
    void OnFieldsRead() {
        DropNegativeRows();
        _isInitialized = false;
    }

    int Count() const override {
        CheckInitialization();
        return static_cast<int>(_slots.size());
    }
    const IDataCount<TData>& operator[](int index) const override {
        CheckInitialization();
        return *_slots.at(static_cast<std::size_t>(index));
    }
    DataTableEnumerator<const IDataCount<TData>&>& GetEnumerator() const override { return _enumerator.Start(); }

    int TotalDataCount() const override {
        CheckInitialization();
        return SaturatingCast<int>(_totalDataCount);
    }
    int GetDataCount(const Ref<TData>& data) const override {
        CheckInitialization();
        const RowPointer row = _dictionary.Find(data);
        return row ? row->Count() : 0;
    }

    /// Returns how many were added: none for a count below 1, nor to a row that is full.
    int Add(const Ref<TData>& data, int count) {
        CheckInitialization();
        if (count < 1) {
            return 0;
        }
        RowPointer row = _dictionary.Find(data);
        const int held = row ? row->Count() : 0;
        const int added = std::min(count, SaturatingSubtract(std::numeric_limits<int>::max(), held));
        // A full row changes nothing, so a running enumeration goes on.
        if (added < 1) {
            return 0;
        }
        if (!row) {
            row = AppendRow(data);
        }
        Recount(*row, held + added);
        return added;
    }

    /// Returns how many were removed: no more than were held. A row that is emptied leaves the table.
    int Remove(const Ref<TData>& data, int count) {
        const int removed = std::min(count, GetDataCount(data));
        if (removed < 1) {
            return 0;
        }
        const RowPointer row = _dictionary.Find(data);
        Recount(*row, row->Count() - removed);
        if (row->Count() == 0) {
            _dictionary.Remove(data);
            std::erase(_slots, row);
            PerEngine<RowPool>().Release(row);
        }
        return removed;
    }

    void Clear() {
        for (const RowPointer& row : _slots) {
            PerEngine<RowPool>().Release(row);
        }
        _slots.clear();
        _dictionary.Clear();
        _totalDataCount = 0;
        _enumerator.SetTableChanged(true);
        _isInitialized = true;
    }

private:
    using RowPointer = std::shared_ptr<DataCount>;

    /// Shared by all tables of this data type.
    struct RowPool : SimplePool<DataCount> {
        static constexpr int PreloadCount = 256;

        RowPool() : SimplePool<DataCount>(PreloadCount) {}
    };

    RowPointer AppendRow(const Ref<TData>& data) {
        const RowPointer row = PerEngine<RowPool>().Get();
        row->SetData(data);
        row->SetCount(0);
        _dictionary.Add(row);
        return _slots.emplace_back(row);
    }

    void Recount(DataCount& row, int count) {
        _totalDataCount -= row.Count();
        row.SetCount(count);
        _totalDataCount += row.Count();
        _enumerator.SetTableChanged(true);
    }

    /// A negative count can only be damage, and would mint what a removal takes. It needs no look-up, so it goes as
    /// soon as it is read, and the next save no longer holds it even when the table is not used before. A row of 0
    /// mints nothing: it stays. So does a negative row beside another row of its asset, since two rows of one asset
    /// are an error whatever they hold, and the look-up raises it.
    void DropNegativeRows() {
        detail::SiftRows(_slots, [this](const RowPointer& row) {
            if (!row || row->Count() >= 0 || HasOtherRowOf(*row)) {
                return true;
            }
            detail::LogNegativeCountRow(
                "DataCountTable", "'" + row->DataId() + "' of type '" + TypeName(typeid(TData)) + "'", row->Count());
            return false;
        });
    }

    /// By id, which names one asset at most.
    bool HasOtherRowOf(const DataCount& row) const {
        return std::ranges::any_of(_slots, [&row](const RowPointer& other) {
            return other && other.get() != &row && other->DataId() == row.DataId();
        });
    }

    void CheckInitialization() const {
        if (_isInitialized) {
            return;
        }
        _dictionary.Build(_slots, [](const DataCount& row) {
            detail::LogDroppedRow("DataCountTable", "'" + row.DataId() + "' of type '" + TypeName(typeid(TData)) + "'");
        });
        _totalDataCount = 0;
        for (const RowPointer& row : _slots) {
            _totalDataCount += row->Count();
        }
        _isInitialized = true;
    }

    mutable std::vector<RowPointer> _slots;
    mutable std::int64_t _totalDataCount = 0;
    mutable DataRowIndex<TData, DataCount> _dictionary;
    mutable DataTableEnumerator<const IDataCount<TData>&> _enumerator{
        _slots, [](const RowPointer& row) -> const IDataCount<TData>& { return *row; }};
    mutable bool _isInitialized = false;
};

}  // namespace switchback
