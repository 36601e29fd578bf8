/*
 * Draws a joystick that appears under the finger and turns the finger's place into a direction.
 * Zone and cursor are both moved through their anchors, as shares of their parents' areas. A press
 * goes to `SpawnJoystick`, later moves to `UpdateCursorPosition`, and `Release` or disabling puts
 * both back.
 */
#include "ui/input/ui_move_cursor.h"

#include "engine/assets/bound_event.h"
#include "engine/assets/fields.h"
#include "engine/widgets/canvas/canvas_group.h"

namespace switchback {
namespace {

constexpr float DisabledAlpha = 0.5f;
constexpr Vector2 Middle{0.5f, 0.5f};

}  // namespace

void UIMoveCursor::Fields(FieldVisitor& field) {
    Widget::Fields(field);
    field("_joystickCursor", _joystickCursor);
}

void UIMoveCursor::Operations(OperationVisitor& operation) {
    Widget::Operations(operation);
    operation("SetIsHidden", this, &UIMoveCursor::SetIsHidden);
    operation("SetIsDisabled", this, &UIMoveCursor::SetIsDisabled);
}

void UIMoveCursor::SetIsHidden(int count) {
    _isHidden = count;
    RefreshAlpha();
}

void UIMoveCursor::SetIsDisabled(int count) {
    _isDisabled = count;
    RefreshAlpha();
}

void UIMoveCursor::SpawnJoystick(const PointerEvent& event) {
    Initialize();
    SetPosition(ScreenToLocal(*_joystickZoneSpawn, event.position, event.pressCamera).value_or(Vector2(0.0f)));
    Owner().SetActive(true);
    SetDirection(Vector2(0.0f));
}

Vector2 UIMoveCursor::UpdateCursorPosition(const PointerEvent& event) {
    Initialize();
    return SetDirection(
        ScreenToLocal(*_joystickCursorSpawn, event.position, event.pressCamera).value_or(Vector2(0.0f)));
}

void UIMoveCursor::SetPosition(Vector2 point) {
    Initialize();
    const Rect area = _joystickZoneSpawn->LocalRect();
    if (!area.IsEmpty()) {
        // The point counts from the pivot: x = 250 in an area 1000 wide with pivot 0.5 gives 0.75.
        const Vector2 share = point / area.Size() + _joystickZoneSpawn->Pivot();
        const Vector2 anchor(Clamp01(share.x), Clamp01(share.y));
        _joystickZone->SetAnchors(anchor, anchor);
    }
}

Vector2 UIMoveCursor::SetDirection(Vector2 point) {
    Initialize();
    const Rect area = _joystickCursorSpawn->LocalRect();
    // The share of the half-width that the cursor's middle may travel without its edge leaving the
    // area: 0.8 for a cursor of 40 in 200.
    const float reach = area.IsEmpty() ? 0.0f : 1.0f - _joystickCursor->Size().x / area.width;
    if (reach <= 0.0f) {
        return Vector2(0.0f);
    }
    // In that area x = 60 gives offset 0.6, anchor 0.8 and result 0.75; x = 150 is cut to 0.8 and
    // gives 1.
    const Vector2 offset = ClampLength(point / area.Size() * 2.0f, reach);
    const Vector2 anchor = offset * 0.5f + Middle;
    _joystickCursor->SetAnchors(anchor, anchor);
    return offset / reach;
}

void UIMoveCursor::Release() {
    Initialize();
    _joystickZone->SetAnchors(_defaultArchorMin, _defaultArchorMax);
    _joystickCursor->SetAnchors(Middle, Middle);
}

void UIMoveCursor::OnCreate() {
    Initialize();
}

void UIMoveCursor::OnDisable() {
    Release();
}

void UIMoveCursor::Initialize() {
    // Callers may come before `OnCreate`, so each entry point makes sure of the setup. It must run
    // once: a second pass could record a spawned position as the default anchors.
    if (_joystickZoneSpawn) {
        return;
    }
    _canvasGroup = Owner().Find<CanvasGroup>();
    _joystickZone = GetRectTransform();
    _joystickZoneSpawn = _joystickZone->ParentRect();
    _joystickCursorSpawn = _joystickCursor->ParentRect();
    _defaultArchorMin = _joystickZone->AnchorMin();
    _defaultArchorMax = _joystickZone->AnchorMax();
}

void UIMoveCursor::RefreshAlpha() {
    Initialize();
    const float shownAlpha = _isDisabled > 0 ? DisabledAlpha : 1.0f;
    // Hiding wins over the half-transparent disabled look.
    _canvasGroup->SetAlpha(_isHidden > 0 ? 0.0f : shownAlpha);
}

}  // namespace switchback
