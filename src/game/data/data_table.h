/*
 * Pairs a saved list with a look-up that is derived from it: an index from asset to row in the
 * general table, a hash set of assets in the one whose row type is void. Reading the fields only
 * clears a flag. The next operation that needs assets rebuilds the look-up from the list, and
 * entries without an asset leave the list on the way. After that, adding and removing have to
 * change both sides, and the list alone holds the order.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

#include "game/data/data_row_index.h"
#include "game/data/data_table_enumerator.h"

// Saved collections keyed by data assets. A loaded table resolves its ids at the first operation that needs them, and
// then drops the rows whose asset is gone. Indexing by position and enumerating do not need them.

namespace switchback {

/// Read-only rows that each belong to one asset.
template <class TData, class TRow = void>
class IDataTable : public IDataList<std::shared_ptr<TRow>> {
public:
    using IDataList<std::shared_ptr<TRow>>::operator[];

    virtual const IDataTable<TData, void>& Keys() const = 0;
    /// A `KeyNotFoundError` when the asset has no row.
    virtual std::shared_ptr<TRow> operator[](const Ref<TData>& data) const = 0;
    virtual bool ContainsData(const Ref<TData>& data) const = 0;
    /// Null when the asset has no row.
    virtual std::shared_ptr<TRow> TryGetRow(const Ref<TData>& data) const = 0;
};

/// A read-only set of assets.
template <class TData>
class IDataTable<TData, void> : public IDataList<Ref<TData>> {
public:
    virtual bool Contains(const Ref<TData>& data) const = 0;
};

/// Saved rows, at most one for each asset. `TRow` is an `IDataTableRow<TData>`.
template <class TData, class TRow = void>
class DataTable : public IDataTable<TData, TRow> {
public:
    using RowPointer = std::shared_ptr<TRow>;

    void Fields(FieldVisitor& field) { field("_rows", _rows); }
    // The old index may stay for now, because Build clears it before it fills it again.
    void OnFieldsRead() { _isInitialized = false; }

    int Count() const override {
        // Comes before the size is taken, since it can shorten the list: three saved rows of which
        // one has lost its asset count as 2.
        CheckInitialization();
        return static_cast<int>(_rows.size());
    }
    // A negative index turns into a huge unsigned one, so at() throws for it just as for one past
    // the end.
    RowPointer operator[](int index) const override { return _rows.at(static_cast<std::size_t>(index)); }
    DataTableEnumerator<RowPointer>& GetEnumerator() const override { return _enumerator.Start(); }

    const IDataTable<TData>& Keys() const override {
        // The view's access by position does not check this itself. Doing it here means that it
        // starts on a list without null rows.
        CheckInitialization();
        return _keys;
    }
    RowPointer operator[](const Ref<TData>& data) const override {
        const RowPointer row = TryGetRow(data);
        if (!row) {
            // The asset is not empty here, because TryGetRow has already thrown an ArgumentError
            // for an empty one.
            throw KeyNotFoundError("The data table has no row for '" + data->Id() + "'.");
        }
        return row;
    }
    bool ContainsData(const Ref<TData>& data) const override { return TryGetRow(data) != nullptr; }
    RowPointer TryGetRow(const Ref<TData>& data) const override {
        CheckInitialization();
        return _dictionary.Find(data);
    }

    /// An `ArgumentError` when the row's asset already has one.
    void Add(const RowPointer& row) {
        // Without this a row could be added beside a saved one for the same asset, and the error
        // would come up only at a later, unrelated call.
        CheckInitialization();
        // The index goes first: it throws on a null row, an empty asset or a duplicate, and the
        // list is then still unchanged.
        _dictionary.Add(row);
        _rows.push_back(row);
    }

    bool TryAdd(const RowPointer& row) {
        // False means a duplicate and nothing else. A null row goes on to Add, which throws, and a
        // row with an empty asset throws in ContainsData.
        if (row && ContainsData(row->Data())) {
            return false;
        }
        Add(row);
        return true;
    }

    bool Remove(const Ref<TData>& data) {
        CheckInitialization();
        // Find throws on an empty asset, so that case is sorted out first and ends in false. The
        // pointer taken here also keeps the row alive for the search through the list.
        const RowPointer row = data ? _dictionary.Find(data) : nullptr;
        _dictionary.Remove(data);
        return row && std::erase(_rows, row) > 0;
    }
    bool Remove(const TRow& row) { return Remove(row.Data()); }

    void RemoveAt(int index) {
        // Positions can shift when lost rows are dropped, so the index refers to the list after
        // that. With rows A, lost, C, index 1 removes C.
        CheckInitialization();
        Remove(*(*this)[index]);
    }

    virtual void Clear() {
        _dictionary.Clear();
        _rows.clear();
        _enumerator.SetTableChanged(true);
        // An empty table has nothing to resolve, so clearing a freshly loaded one skips the
        // look-ups altogether.
        _isInitialized = true;
    }

private:
    /// The rows' assets.
    class KeysInternal : public IDataTable<TData> {
    public:
        explicit KeysInternal(const DataTable& table) : _table(table) {}

        bool Contains(const Ref<TData>& data) const override { return _table.ContainsData(data); }
        int Count() const override { return _table.Count(); }
        Ref<TData> operator[](int index) const override { return _table[index]->Data(); }
        DataTableKeyEnumerator<TData>& GetEnumerator() const override { return _enumerator; }

    private:
        const DataTable& _table;
        mutable DataTableKeyEnumerator<TData> _enumerator{_table._rows,
                                                          [](const RowPointer& row) { return row->Data(); }};
    };

    void CheckInitialization() const {
        if (_isInitialized) {
            return;
        }
        // The message names the row type, because IDataTableRow offers no id to print once the
        // asset is gone.
        _dictionary.Build(_rows,
                          [](const TRow&) { detail::LogDroppedRow("DataTable", "'" + TypeName(typeid(TRow)) + "'"); });
        // Set only after Build has succeeded. When two saved rows share an asset Build throws, and
        // the next call tries again and throws again.
        _isInitialized = true;
    }

    // Mutable, since the first read through a const table may drop rows. It stands before the
    // enumerators because they are handed this list while the table is constructed.
    mutable std::vector<RowPointer> _rows;
    mutable DataRowIndex<TData, TRow> _dictionary;
    mutable DataTableEnumerator<RowPointer> _enumerator{_rows, std::identity()};
    KeysInternal _keys{*this};
    mutable bool _isInitialized = false;
};

/// A saved set of assets, in the order they were added.
template <class TData>
class DataTable<TData, void> : public IDataTable<TData> {
public:
    void Fields(FieldVisitor& field) { field("_list", _list); }
    void OnFieldsRead() { _isInitialized = false; }

    int Count() const override {
        CheckInitialization();
        return static_cast<int>(_list.size());
    }
    Ref<TData> operator[](int index) const override { return _list.at(static_cast<std::size_t>(index)).Data(); }
    DataTableKeyEnumerator<TData>& GetEnumerator() const override { return _enumerator.Start(); }

    bool Contains(const Ref<TData>& data) const override {
        CheckInitialization();
        return _set.contains(data);
    }

    /// False when the asset is already there.
    bool Add(const Ref<TData>& data) {
        CheckInitialization();
        // The set decides whether the asset is new, which spares a search through the list. An
        // empty asset throws before either side changes.
        if (!_set.insert(detail::RequireData(data)).second) {
            return false;
        }
        _list.emplace_back(data);
        return true;
    }

    bool Remove(const Ref<TData>& data) {
        CheckInitialization();
        if (!data) {
            return false;
        }
        // References compare by id. The search is linear, and erasing in place keeps the order of
        // the others.
        if (const auto listed = std::find(_list.begin(), _list.end(), Reference(data)); listed != _list.end()) {
            _list.erase(listed);
        }
        return _set.erase(data) > 0;
    }

    void RemoveAt(int index) {
        CheckInitialization();
        // The asset is read from the list, so the set has to be changed before the entry goes. An
        // index out of range throws here, with both sides still whole.
        _set.erase((*this)[index]);
        _list.erase(_list.begin() + index);
    }

    virtual void Clear() {
        _set.clear();
        _list.clear();
        _enumerator.SetTableChanged(true);
        _isInitialized = true;
    }

private:
    using Reference = DataIdReference<TData>;

    void CheckInitialization() const {
        if (_isInitialized) {
            return;
        }
        _set.clear();
        // Walks from the back, so an erased entry does not move those still to be visited.
        detail::SiftRows(_list, [this](const Reference& reference) {
            if (!reference.Data()) {
                // A reference keeps its id even when the asset is gone, so the message can name
                // it.
                detail::LogDroppedRow("DataTable", "'" + reference.ToString() + "'");
                return false;
            }
            _set.insert(reference.Data());
            return true;
        });
        _isInitialized = true;
    }

    mutable std::vector<Reference> _list;
    mutable std::unordered_set<Ref<TData>> _set;
    mutable DataTableKeyEnumerator<TData> _enumerator{_list,
                                                      [](const Reference& reference) { return reference.Data(); }};
    mutable bool _isInitialized = false;
};

}  // namespace switchback
