/*
 * Adds pages to the scroll view by replacing its coasting with a slide to the current page's rest
 * position. The end of a drag picks the page and Coast then moves the content there frame by
 * frame, while JumpToPage places it at once. ArrangePages sizes the content and its children by
 * anchors, and runs again when the number of children changes.
 */
#include "engine/widgets/controls/page_scroller.h"

#include "engine/assets/fields.h"
#include "engine/widgets/controls/toggle.h"

namespace switchback {
namespace {

constexpr float SlideSeconds = 0.08f;
/// A swipe turns to the page it would reach if it went on for this long.
constexpr float SwipeSeconds = 0.25f;
// Snaps the last bit of the slide, which SmoothDamp would otherwise approach ever more slowly.
constexpr float RestDistance = 0.1f;

}  // namespace

void PageScroller::Fields(FieldVisitor& field) {
    ScrollView::Fields(field);
    field("pagination", _pagination);
}

void PageScroller::Operations(OperationVisitor& operation) {
    ScrollView::Operations(operation);
    operation("JumpToPage", this, &PageScroller::JumpToPage);
}

int PageScroller::PageCount() const {
    return GetContent() ? GetContent()->ChildCount() : 0;
}

void PageScroller::ChangePage(int page) {
    if (page >= 0 && page < PageCount() && page != _currentPage) {
        _currentPage = page;
        ShowPagination();
        _pageChanged.Raise(page);
    }
}

void PageScroller::JumpToPage(int page) {
    ChangePage(page);
    // Arranging also puts the content at rest, so a slide under way ends here even if the page was
    // ignored or already current.
    _slideSpeed = 0.0f;
    ArrangePages();
}

void PageScroller::OnEndDrag(const PointerEvent& event) {
    const bool wasDragging = IsDragging();
    ScrollView::OnEndDrag(event);
    const float width = View().Size().x;
    // Only the release that really ended the drag turns a page; another finger's leaves the base
    // class dragging.
    if (wasDragging && !IsDragging() && GetContent() && width > 0.0f) {
        // With a view 400 wide on page 1, the content rests at -400. Let go at -500 with a
        // velocity of -800, it would reach -700, which is 0.75 pages on and rounds to page 2. The
        // clamp limits a swipe to one page.
        const float reach = GetContent()->AnchoredPosition().x + Velocity().x * SwipeSeconds;
        const float pagesAway = (RestPosition() - reach) / width;
        ChangePage(_currentPage + RoundToInt(Clamp(pagesAway, -1.0f, 1.0f)));
    }
}

void PageScroller::OnStart() {
    ArrangePages();
    ShowPagination();
}

void PageScroller::Coast(float seconds) {
    if (PageCount() != _arrangedPageCount) {
        ArrangePages();
    }
    const float from = GetContent()->AnchoredPosition().x;
    const float to = RestPosition();
    const float x =
        std::abs(to - from) < RestDistance ? to : SmoothDamp(from, to, _slideSpeed, SlideSeconds, Infinity, seconds);
    GetContent()->SetAnchoredPosition({x, 0.0f});
}

void PageScroller::ArrangePages() {
    _arrangedPageCount = PageCount();
    // With no pages the inner min gives -1, which the max brings back to 0.
    _currentPage = std::max(std::min(_currentPage, _arrangedPageCount - 1), 0);
    if (_arrangedPageCount == 0) {
        return;
    }
    const auto count = static_cast<float>(_arrangedPageCount);
    RectTransform& content = *GetContent();
    content.SetPivot({0.0f, 0.5f});
    // Three pages make the content three views wide, and each page a third of that, so the pages
    // follow the view's size without being arranged again.
    content.SetAnchors({0.0f, 0.0f}, {count, 1.0f});
    content.SetSizeDelta({0.0f, 0.0f});
    content.SetAnchoredPosition({RestPosition(), 0.0f});

    for (int i = 0; i < _arrangedPageCount; ++i) {
        if (RectTransform* page = RectTransform::Of(content.Child(i).Owner())) {
            page->SetAnchors({static_cast<float>(i) / count, 0.0f}, {static_cast<float>(i + 1) / count, 1.0f});
            page->SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
        }
    }
}

void PageScroller::ShowPagination() {
    if (!_pagination) {
        return;
    }
    const std::vector<Ref<Toggle>> toggles = _pagination->FindAllInChildren<Toggle>();
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        // A group that must keep one toggle on refuses to switch the old one off here, but it goes
        // off when the current page's goes on.
        toggles[i]->SetOn(static_cast<int>(i) == _currentPage);
    }
}

float PageScroller::RestPosition() const {
    return -static_cast<float>(_currentPage) * View().Size().x;
}

}  // namespace switchback
