#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/scalar.h"
#include "game/data/data_id_reference.h"

namespace switchback {

/// An asset and how many of it there are.
template <class TData>
class IDataCount : public IDataTableRow<TData> {
public:
    virtual int Count() const = 0;
};

/// A plain pair of an asset and a count, which nothing checks.
template <class TData>
class DataCount : public IDataCount<TData> {
public:
    DataCount() = default;
    DataCount(Ref<TData> data, int count) : _count(count), _data(std::move(data)) {}

    void Fields(FieldVisitor& field) {
        field("_count", _count);
        field("_data", _data);
    }

    Ref<TData> Data() const override { return _data; }
    void SetData(Ref<TData> data) { _data = std::move(data); }
    int Count() const override { return _count; }
    void SetCount(int count) { _count = count; }

    /// `auto [data, count] = entry.Deconstruct();`
    std::pair<Ref<TData>, int> Deconstruct() const { return {_data, _count}; }

private:
    int _count = 0;
    Ref<TData> _data;
};

/// Operations on lists of pairs. Where a list names an asset twice, its first entry counts.
namespace DataCounts {

template <class TData>
using List = std::vector<DataCount<TData>>;
template <class TData>
using Key = std::type_identity_t<Ref<TData>>;

template <class Entries, class TData>
auto FindEntry(Entries& list, const Ref<TData>& data) {
    return std::find_if(list.begin(), list.end(), [&](const DataCount<TData>& entry) { return entry.Data() == data; });
}

template <class TData>
int GetCountFrom(const List<TData>& list, const Key<TData>& data) {
    const auto entry = FindEntry(list, data);
    return entry == list.end() ? 0 : entry->Count();
}

template <class TData>
void AddTo(List<TData>& list, const Key<TData>& data, int count) {
    if (const auto entry = FindEntry(list, data); entry != list.end()) {
        entry->SetCount(SaturatingAdd(entry->Count(), count));
    } else {
        list.emplace_back(data, count);
    }
}

template <class TData>
void AddTo(List<TData>& list, const DataCount<TData>& entry) {
    AddTo(list, entry.Data(), entry.Count());
}

template <class TData>
void AddTo(List<TData>& list, const List<TData>& source) {
    for (const DataCount<TData>& entry : source) {
        AddTo(list, entry);
    }
}

/// An entry that holds no more than `count` leaves the list.
template <class TData>
void RemoveFrom(List<TData>& list, const Key<TData>& data, int count) {
    const auto entry = FindEntry(list, data);
    if (entry == list.end()) {
        return;
    }
    if (entry->Count() > count) {
        entry->SetCount(SaturatingSubtract(entry->Count(), count));
    } else {
        list.erase(entry);
    }
}

/// Takes the entry out and returns its count.
template <class TData>
int RemoveAllFrom(List<TData>& list, const Key<TData>& data) {
    const int count = GetCountFrom(list, data);
    RemoveFrom(list, data, count);
    return count;
}

}  // namespace DataCounts
}  // namespace switchback
