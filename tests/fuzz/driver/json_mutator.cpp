// Changing bytes at random nearly always breaks the syntax, and never gets past the parser. So most changes are made
// to the values of the document instead.

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <random>
#include <span>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace switchback {
namespace {

using Json = nlohmann::ordered_json;

/// Copying and writing a document recurse.
constexpr int DeepestNesting = 100;
/// A walk down the document stops at a member that holds more with one chance in this many.
constexpr std::size_t WalkStopOdds = 8;

const Json& AwkwardValues() {
    static const Json values = Json::parse(R"([null, true, false, 0, 1, -1, 2, 7, 100, 65536, 0.5, -0.5, 1e-30, 1e9,
        -1e9, 3e38, -3e38, 1e300, 2147483646, 2147483647, -2147483648, 3155378975999999999, 9223372036854775807,
        -9223372036854775808, "", ".", "..", "/", "@fuzzed", "fuzzed", "$a", [], {}, [0, 0, 0], [[]], [null], [{}]])");
    return values;
}

/// Null when the bytes are not JSON.
Json Parse(std::span<const std::uint8_t> bytes) {
    const auto isShallow = [](int depth, Json::parse_event_t, Json&) { return depth < DeepestNesting; };
    Json document = Json::parse(bytes.begin(), bytes.end(), isShallow, /*allow_exceptions=*/false,
                                /*ignore_comments=*/true);
    return document.is_discarded() ? Json() : document;
}

/// The text's length, or 0 when it does not fit.
std::size_t Write(const Json& document, std::span<std::uint8_t> room) {
    const std::string text = document.dump(-1, ' ', false, Json::error_handler_t::replace);
    return text.size() > room.size() ? 0 : std::ranges::copy(text, room.begin()).out - room.begin();
}

void ListValues(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (value.is_structured()) {
        for (Json& child : value) {
            ListValues(child, values);
        }
    }
}

class Mutator {
public:
    explicit Mutator(unsigned seed) : _random(seed) {}

    std::size_t Below(std::size_t count) { return _random() % count; }

    void Change(Json& document) {
        Json& value = AnyValueOf(document);
        if (value.is_structured() && !value.empty() && Below(4) > 0) {
            ChangeChildren(value);
        } else if (value.is_string() && Below(2) == 0) {
            ChangeBytes(value.get_ref<std::string&>());
        } else if (Below(4) == 0) {
            value = Json(AnyValueOf(document));
        } else {
            value = AwkwardValues()[Below(AwkwardValues().size())];
        }
    }

    /// Gives some value of the document a member of the donor, or replaces it.
    void Graft(Json& document, Json& donor) {
        Json& value = AnyValueOf(document);
        Json& given = AnyValueOf(donor);
        if (value.is_object() && given.is_object() && !given.empty()) {
            const auto member = AnyChildOf(given);
            value[member.key()] = *member;
        } else if (value.is_array()) {
            value.push_back(given);
        } else {
            value = given;
        }
    }

private:
    /// Half the time any value alike. Otherwise a walk from the top that takes any member at each step, so that the
    /// records of a save get their share of the changes beside an array of a thousand numbers.
    Json& AnyValueOf(Json& document) {
        if (Below(2) == 0) {
            std::vector<Json*> values;
            ListValues(document, values);
            return *values[Below(values.size())];
        }
        Json* value = &document;
        while (value->is_structured() && !value->empty() && Below(WalkStopOdds) > 0) {
            value = &*AnyChildOf(*value);
        }
        return *value;
    }

    Json::iterator AnyChildOf(Json& parent) {
        Json::iterator child = parent.begin();
        for (std::size_t left = Below(parent.size()); left > 0; --left) {
            ++child;
        }
        return child;
    }

    void ChangeChildren(Json& parent) {
        const auto child = AnyChildOf(parent);
        if (Below(2) == 0) {
            parent.erase(child);
        } else if (const Json copy = *child; parent.is_array()) {
            parent.insert(parent.end(), std::size_t{1} << Below(6), copy);
        } else {
            std::string key = child.key();
            ChangeBytes(key);
            parent[key] = copy;
        }
    }

    static void ChangeBytes(std::string& text) {
        constexpr std::size_t Growth = 32;
        const std::size_t size = text.size();
        text.resize(size + Growth);
        text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
    }

    std::mt19937 _random;
};

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Mutator mutator(seed);
    if (Json document = Parse({data, size}); !document.is_null() && mutator.Below(5) > 0) {
        mutator.Change(document);
        if (const std::size_t newSize = Write(document, {data, maxSize})) {
            return newSize;
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data, std::size_t size,
                                                 const std::uint8_t* donorData, std::size_t donorSize,
                                                 std::uint8_t* result, std::size_t maxSize, unsigned seed) {
    Json document = Parse({data, size});
    Json donor = Parse({donorData, donorSize});
    Mutator(seed).Graft(document, donor);
    return Write(document, {result, maxSize});
}

}  // namespace switchback
