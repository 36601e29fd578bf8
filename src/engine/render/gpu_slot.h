#pragma once

#include <memory>

namespace switchback {

/// What the graphics card holds for one mesh, texture or shader.
class GpuCopy {
public:
    virtual ~GpuCopy() = default;
};

/// Where a resource keeps its GpuCopy. The copy is made at the first draw, so a run without a window never has one.
/// A copy of the resource starts without one.
class GpuSlot {
public:
    GpuSlot() = default;
    GpuSlot(const GpuSlot& /*other*/) {}
    GpuSlot& operator=(const GpuSlot&) = delete;
    ~GpuSlot() = default;

    GpuCopy* Get() const { return _copy.get(); }
    void Reset(std::unique_ptr<GpuCopy> copy = nullptr) { _copy = std::move(copy); }

private:
    std::unique_ptr<GpuCopy> _copy;
};

}  // namespace switchback
