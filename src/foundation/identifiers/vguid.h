#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace switchback {

/// What ties a scene object to its saved record from one run to the next: a GUID that is authored with the scene,
/// as `{"_value": "5f0c3a1e-..."}`.
class VGuid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    VGuid() = default;
    explicit VGuid(std::string value) : _value(std::move(value)) {}
    VGuid(const VGuid&) = default;
    VGuid& operator=(const VGuid&) = default;
    virtual ~VGuid() = default;

    void Fields(FieldVisitor& field);
    void OnFieldsRead() { _guid.reset(); }

    /// The same for every spelling: 32 hex digits, plain or hyphenated, in braces or parentheses. All zeros for any
    /// other text.
    const Bytes& Guid() const;
    /// As it was authored.
    const std::string& ToString() const { return _value; }

    /// Whether the scene's author must keep it apart from all others.
    virtual bool CheckUniqueness() const { return false; }

    /// Calls `loadAction(TSource&, const std::shared_ptr<TProfile>&)` for each source with the first record of its
    /// identifier, or else with a new one. Returns those records, in the order of the sources.
    template <class TSource, class TProfile, class TLoadAction>
    static std::vector<std::shared_ptr<TProfile>> LoadProfile(const std::vector<Ref<TSource>>& sources,
                                                              const std::vector<std::shared_ptr<TProfile>>& profiles,
                                                              TLoadAction loadAction) {
        std::map<Bytes, std::shared_ptr<TProfile>> saved;
        for (const std::shared_ptr<TProfile>& profile : profiles) {
            // A damaged save may hold an empty entry.
            if (profile) {
                saved.try_emplace(profile->GetVGuid().Guid(), profile);
            }
        }

        std::vector<std::shared_ptr<TProfile>> kept;
        for (const Ref<TSource>& source : sources) {
            const auto match = saved.find(source->GetVGuid().Guid());
            const auto profile = match != saved.end() ? match->second : std::make_shared<TProfile>();
            if (match == saved.end()) {
                profile->VGuid = source->GetVGuid();
            }
            std::invoke(loadAction, *source, profile);
            kept.push_back(profile);
        }
        return kept;
    }

private:
    std::string _value;
    mutable std::optional<Bytes> _guid;  ///< Parsed at first use.
};

/// The identifier of a scene object, as opposed to the copy in its record.
class UniqueVGuid : public VGuid {
public:
    using VGuid::VGuid;

    bool CheckUniqueness() const override { return true; }
};

class IVGuidProvider {
public:
    virtual ~IVGuidProvider() = default;

    virtual const VGuid& GetVGuid() const = 0;
};

/// Base of the save records that belong to one scene object each.
class VGuidObject : public IVGuidProvider {
public:
    virtual void Fields(FieldVisitor& field);

    const switchback::VGuid& GetVGuid() const final { return VGuid; }

    switchback::VGuid VGuid;
};

}  // namespace switchback
