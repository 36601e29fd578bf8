/*
 * Holders that take the rows of an old save's table into a public vector. A migration step
 * declares one among its fields, the field visitor fills it, and the step's Resolve then walks the
 * vector. They implement the table interfaces, but members beyond plain list access throw through
 * one shared helper.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/data/data_count_table.h"
#include "game/data/data_table.h"

// Fields for a migration step that read a saved table as it stands: no row is checked, dropped or indexed, and so
// nothing that needs a look-up is offered.

namespace switchback {
namespace detail {

// Being `[[noreturn]]`, it can be the whole body of an override that returns a value or a
// reference, with no dummy result to make up.
[[noreturn]] inline void ThrowNotForOldTables() {
    throw NotSupportedError("This is not implemented for the table of an old save; read its list instead.");
}

}  // namespace detail

template <class TData>
struct DataCountTableMigration : IDataCountTable<TData> {
    using DataCountMigration = typename DataCountTable<TData>::DataCount;

    // The key has to match the one in the old save, whatever the member here is called.
    void Fields(FieldVisitor& field) { field("_slots", slots); }

    int Count() const override { return static_cast<int>(slots.size()); }
    // `at` checks the range. An index of -1 turns into a huge unsigned number in the cast and so
    // throws as well.
    const IDataCount<TData>& operator[](int index) const override { return slots.at(static_cast<std::size_t>(index)); }

    // Size and index work on this table, but enumeration does not, so a step loops over `slots` or
    // by index.
    DataTableEnumerator<const IDataCount<TData>&>& GetEnumerator() const override { detail::ThrowNotForOldTables(); }
    int TotalDataCount() const override { detail::ThrowNotForOldTables(); }
    int GetDataCount(const Ref<TData>& /*data*/) const override { detail::ThrowNotForOldTables(); }

    std::vector<DataCountMigration> slots;
};

// Without a row type, the specialisation below is chosen, which holds bare references instead of
// rows.
template <class TData, class TRow = void>
struct DataTableMigration : IDataTable<TData, TRow> {
    using RowPointer = std::shared_ptr<TRow>;

    void Fields(FieldVisitor& field) { field("_rows", rows); }

    // Unlike the count table, this one refuses even its size and index; use `rows` for both.
    int Count() const override { detail::ThrowNotForOldTables(); }
    RowPointer operator[](int /*index*/) const override { detail::ThrowNotForOldTables(); }
    RowPointer operator[](const Ref<TData>& /*data*/) const override { detail::ThrowNotForOldTables(); }
    DataTableEnumerator<RowPointer>& GetEnumerator() const override { detail::ThrowNotForOldTables(); }
    const IDataTable<TData>& Keys() const override { detail::ThrowNotForOldTables(); }
    bool ContainsData(const Ref<TData>& /*data*/) const override { detail::ThrowNotForOldTables(); }
    RowPointer TryGetRow(const Ref<TData>& /*data*/) const override { detail::ThrowNotForOldTables(); }

    std::vector<RowPointer> rows;
};

template <class TData>
struct DataTableMigration<TData, void> : IDataTable<TData> {
    // A table without rows is saved under a different key from one with rows, so picking the wrong
    // holder would look for the wrong list.
    void Fields(FieldVisitor& field) { field("_list", list); }

    int Count() const override { detail::ThrowNotForOldTables(); }
    Ref<TData> operator[](int /*index*/) const override { detail::ThrowNotForOldTables(); }
    DataTableKeyEnumerator<TData>& GetEnumerator() const override { detail::ThrowNotForOldTables(); }
    bool Contains(const Ref<TData>& /*data*/) const override { detail::ThrowNotForOldTables(); }

    // The entries stay id references, so a step itself asks for the data behind each.
    std::vector<DataIdReference<TData>> list;
};

}  // namespace switchback
