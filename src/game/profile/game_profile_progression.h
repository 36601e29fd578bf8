#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace switchback {

class FieldVisitor;

/// A saved set of named flags. A name or hash that is no flag of the set is a `KeyNotFoundError`.
class GameProfileProgression {
public:
    virtual ~GameProfileProgression() = default;

    static std::size_t HashOf(std::string_view name);

    void Fields(FieldVisitor& field);

    bool GetIsDone(std::string_view name) const { return GetIsDone(HashOf(name)); }
    bool GetIsDone(std::size_t hash) const;
    void SetIsDone(std::string_view name, bool value) { SetIsDone(HashOf(name), value); }
    void SetIsDone(std::size_t hash, bool value) { Find(hash) = value; }

protected:
    struct Flag {
        std::string_view name;
        bool& value;
    };

    virtual std::vector<Flag> Flags() = 0;

private:
    bool& Find(std::size_t hash);
};

/// Which tutorials are done. Each flag is named after its tutorial's scene object.
class TutorialProgression : public GameProfileProgression {
public:
    bool ExampleTuto = false;

protected:
    std::vector<Flag> Flags() override { return {{"ExampleTuto", ExampleTuto}}; }
};

}  // namespace switchback
