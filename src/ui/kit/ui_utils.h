#pragma once

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/transform.h"

namespace switchback {

/// Lists made from a template row. The invisible panels that swallow touches are in `ui_blocker.h`.
namespace UIUtils {

using Objects = std::vector<Ref<Object>>;

/// Marks a row that `RefreshList` made, and holds that row's counterparts of the template's references.
class UIUtilsItem : public Component {
public:
    void Fields(FieldVisitor& field) override;

    UIUtils::Objects Objects;
};

/// Makes `count` copies of `rowTemplate` beside it, which is left inactive. Each is handed to `refresher`, as its
/// counterparts of `templateReferences` and its index, and only then activated.
///
/// At the end of the frame the earlier copies are destroyed, and unless `destroyInstancesOnly` all other siblings too.
void RefreshRows(const Ref<Transform>& rowTemplate, int count,
                 const std::function<void(const Objects&, int)>& refresher, bool destroyInstancesOnly,
                 const Objects& templateReferences);

/// One row for each element; `refresher` takes (objects, element, index).
template <class TData>
void RefreshList(const Ref<Transform>& rowTemplate, std::vector<TData> dataList,
                 const std::type_identity_t<std::function<void(const Objects&, const TData&, int)>>& refresher,
                 bool destroyInstancesOnly, const Objects& templateReferences) {
    const auto fill = [&](const Objects& objects, int index) {
        if (refresher) {
            refresher(objects, dataList[index], index);
        }
    };
    RefreshRows(rowTemplate, static_cast<int>(dataList.size()), fill, destroyInstancesOnly, templateReferences);
}

/// The callback of the typed forms. A part that is missing, or is of another class, arrives empty.
template <class TData, class... TObj>
using Refresher = std::type_identity_t<std::function<void(const Ref<TObj>&..., const TData&, int)>>;

/// With any number of typed parts: `RefreshList(row, names, std::tuple(_button, _label), refresher, false)`.
template <class TData, class... TObj>
void RefreshList(const Ref<Transform>& rowTemplate, std::vector<TData> dataList,
                 const std::tuple<Ref<TObj>...>& templateObjects, const Refresher<TData, TObj...>& refresher,
                 bool destroyInstancesOnly) {
    const auto fill = [&](const Objects& objects, const TData& element, int index) {
        if (refresher) {
            [&]<std::size_t... Part>(std::index_sequence<Part...>) {
                refresher(objects[Part].template As<TObj>()..., element, index);
            }(std::index_sequence_for<TObj...>());
        }
    };
    const Objects references = std::apply([](const auto&... object) { return Objects{object...}; }, templateObjects);
    RefreshList(rowTemplate, std::move(dataList), fill, destroyInstancesOnly, references);
}

/// With one part.
template <class TData, class TObj>
void RefreshList(const Ref<Transform>& rowTemplate, std::vector<TData> dataList, const Ref<TObj>& templateObject,
                 const Refresher<TData, TObj>& refresher, bool destroyInstancesOnly) {
    RefreshList(rowTemplate, std::move(dataList), std::tuple(templateObject), refresher, destroyInstancesOnly);
}

/// The component's object is the template, and the component its one part.
template <class TData, class TObj>
void RefreshList(const Ref<TObj>& templateComponent, std::vector<TData> dataList,
                 const Refresher<TData, TObj>& refresher, bool destroyInstancesOnly) {
    RefreshList(templateComponent->GetTransform(), std::move(dataList), templateComponent, refresher,
                destroyInstancesOnly);
}

/// Rows without data; `refresher` takes (part, index).
template <class TObj>
void RefreshList(const Ref<Transform>& rowTemplate, int count, const Ref<TObj>& templateObject,
                 const std::type_identity_t<std::function<void(const Ref<TObj>&, int)>>& refresher,
                 bool destroyInstancesOnly) {
    const auto fill = [&](const Objects& objects, int index) {
        if (refresher) {
            refresher(objects.front().template As<TObj>(), index);
        }
    };
    RefreshRows(rowTemplate, count, fill, destroyInstancesOnly, {templateObject});
}

}  // namespace UIUtils
}  // namespace switchback
