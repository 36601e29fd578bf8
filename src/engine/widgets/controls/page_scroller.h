#pragma once

#include "engine/widgets/controls/scroll_view.h"

namespace switchback {

/// A horizontal scroll view that comes to rest on one page. The pages are the children of its content; it lays them
/// side by side, each as large as the view.
class PageScroller : public ScrollView {
public:
    PageScroller() : ScrollView(/*horizontal=*/true) {}

    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// Holds one toggle for each page; the current page's is kept on.
    const Ref<SceneObject>& Pagination() const { return _pagination; }

    int PageCount() const;
    int CurrentPage() const { return _currentPage; }
    /// Makes it the current page at once and slides there. A page that does not exist is ignored.
    void ChangePage(int page);
    /// The same without the slide.
    void JumpToPage(int page);
    Event<int>& PageChanged() { return _pageChanged; }

    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnStart() override;
    void Coast(float seconds) override;

private:
    void ArrangePages();
    void ShowPagination();
    float RestPosition() const;

    Ref<SceneObject> _pagination;

    int _currentPage = 0;
    int _arrangedPageCount = 0;
    float _slideSpeed = 0.0f;
    Event<int> _pageChanged;
};

}  // namespace switchback
