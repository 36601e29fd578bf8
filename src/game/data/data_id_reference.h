#pragma once

#include <functional>
#include <string>
#include <typeinfo>

#include "engine/assets/fields.h"
#include "game/data/i_data.h"

namespace switchback {

namespace detail {

// The registry's look-ups, without its header.
Ref<IData> FindRegisteredData(const std::string& id);
bool IsDataRegistered(const std::string& id);

}  // namespace detail

/// A row of a data table.
template <class TData>
class IDataTableRow {
public:
    virtual ~IDataTableRow() = default;

    /// The asset that the row belongs to; empty when its id does not resolve.
    virtual Ref<TData> Data() const = 0;
};

/// A saved reference to a data asset: only its id is stored. The registry is asked once, at first use.
template <class TData>
class DataIdReference : public IDataTableRow<TData> {
public:
    DataIdReference() = default;
    DataIdReference(const Ref<TData>& data) : _dataId(data ? data->Id() : ""), _data(data), _valueSet(true) {}
    explicit DataIdReference(std::string id) : _dataId(std::move(id)) {}

    void Fields(FieldVisitor& field) { field("_dataId", _dataId); }
    void OnFieldsRead() { _valueSet = false; }

    Ref<TData> Data() const override {
        if (!std::exchange(_valueSet, true)) {
            _data = detail::FindRegisteredData(_dataId).template As<TData>();
        }
        return _data;
    }
    operator Ref<TData>() const { return Data(); }

    const std::string& Id() const { return _dataId; }
    /// Whether an asset of any type is registered under the id.
    bool IsIdValid() const { return !_dataId.empty() && detail::IsDataRegistered(_dataId); }
    static const std::type_info& DataType() { return typeid(TData); }
    const std::string& ToString() const { return _dataId; }

    template <class TOther>
    bool operator==(const DataIdReference<TOther>& other) const {
        return std::same_as<TData, TOther> && _dataId == other.Id();
    }

private:
    std::string _dataId;
    mutable Ref<TData> _data;
    mutable bool _valueSet = false;
};

}  // namespace switchback

template <class TData>
struct std::hash<switchback::DataIdReference<TData>> {
    std::size_t operator()(const switchback::DataIdReference<TData>& reference) const {
        return std::hash<std::string>()(reference.Id());
    }
};
