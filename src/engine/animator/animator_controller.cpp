/*
 * Loads controllers from documents. An ordinary document goes through `GraphReader`, which
 * resolves names of clips, parameters, layers and transition targets to indexes, so that the graph
 * needs no lookup by text later. An override document takes over the graph and clips of its
 * original and replaces only the clips it names. In both cases the clip list runs parallel to the
 * graph's clip slots. Unknown names and fields fail at their place in the document.
 */
#include "engine/animator/animator_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animator/animation_clip.h"
#include "engine/animator/animator_graph.h"
#include "engine/animator/name_hash.h"
#include "engine/assets/fields.h"
#include "engine/assets/type_registry.h"
#include "engine/scene/per_engine.h"

namespace switchback {
namespace {

using Clips = std::vector<std::shared_ptr<AnimationClip>>;
using Names = std::span<const std::string>;

// Makes a misspelt key an error; it would otherwise be skipped and leave a default in force
// unnoticed.
void RefuseOtherKeys(const FieldReader& record, std::initializer_list<std::string_view> known) {
    for (const std::string& key : record.Keys()) {
        if (std::ranges::find(known, key) == known.end()) {
            record.Require(key).Fail("there is no such field");
        }
    }
}

// An absent key leaves `value` as it was, so the defaults are those of the graph's own structs.
template <class T>
void ReadIfPresent(const FieldReader& record, std::string_view key, T& value) {
    if (const auto member = record.Find(key)) {
        member->Read(value);
    }
}

/// Calls `read` with each item of a list that may be absent.
template <class Read>
void ForEachItem(const FieldReader& record, std::string_view key, Read read) {
    const auto list = record.Find(key);
    for (std::size_t i = 0; list && i < list->Size(); ++i) {
        read(list->At(i));
    }
}

// The result is a position in `names`, so the list it is used on must have the same order. The
// code relies on `Fail` not returning.
std::size_t IndexOf(Names names, const std::string& name, std::string_view kind, const FieldReader& place) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        place.Fail(fmt::format("there is no {} '{}'", kind, name));
    }
    return static_cast<std::size_t>(found - names.begin());
}

// For an override, `clips` arrives filled with the original's and slots left out keep theirs: with
// slots idle, walk and run, naming only walk replaces `clips[1]`. An ordinary controller starts
// empty, but its slots are these very keys, so each one gets filled.
void ReadClips(const FieldReader& clipsBySlot, Names slots, Clips& clips) {
    clips.resize(slots.size());
    for (const std::string& slot : clipsBySlot.Keys()) {
        const FieldReader path = clipsBySlot.Require(slot);
        std::shared_ptr<AnimationClip>& clip = clips[IndexOf(slots, slot, "clip", path)];
        clip = path.As<std::shared_ptr<AnimationClip>>();
        if (!clip) {
            path.Fail("expected a clip");
        }
    }
}

// Serves for one document, as `Read` moves the graph out at the end. The name lists are views of
// the document's keys, so the document must outlive the reader.
class GraphReader {
public:
    AnimatorGraph Read(const FieldReader& document) {
        RefuseOtherKeys(document, {"clips", "parameters", "layers"});
        const Names slots = document.Require("clips").Keys();
        // Slots and parameters come before the layers, whose motions and conditions look them up
        // by name.
        _graph.clipSlots.assign(slots.begin(), slots.end());
        if (const auto parameters = document.Find("parameters")) {
            ReadParameters(*parameters);
        }
        const FieldReader layers = document.Require("layers");
        for (const std::string& name : layers.Keys()) {
            // Passes the names of the layers read so far: for the third layer, the first two. A
            // layer can thus follow only an earlier one.
            _graph.layers.push_back(ReadLayer(layers.Require(name), layers.Keys().first(_graph.layers.size())));
        }
        return std::move(_graph);
    }

private:
    using Graph = AnimatorGraph;

    void ReadParameters(const FieldReader& parameters) {
        // Names and graph parameters are filled in the same order, so an index into one is valid
        // for the other.
        _parameterNames = parameters.Keys();
        for (const std::string& name : _parameterNames) {
            const FieldReader initial = parameters.Require(name);
            // The initial value decides the kind: the word "trigger", a bool or else a number. A
            // bool is kept as 1 or 0, which the thresholds in `ReadCondition` count on.
            if (initial.IsText() && initial.Text() == "trigger") {
                _graph.parameters.push_back({NameHash(name), Graph::ParameterKind::Trigger});
            } else if (initial.IsBool()) {
                _graph.parameters.push_back({NameHash(name), Graph::ParameterKind::Bool, initial.Bool() ? 1.0f : 0.0f});
            } else {
                _graph.parameters.push_back({NameHash(name), Graph::ParameterKind::Float, initial.As<float>()});
            }
        }
    }

    std::size_t ReadParameterName(const FieldReader& name) const {
        return IndexOf(_parameterNames, name.Text(), "parameter", name);
    }

    Graph::Layer ReadLayer(const FieldReader& record, Names earlierLayers) {
        // By default a layer leads itself, its index being the number of layers before it.
        Graph::Layer layer{.leader = earlierLayers.size()};
        ReadIfPresent(record, "weight", layer.weight);
        ReadIfPresent(record, "additive", layer.isAdditive);
        ReadIfPresent(record, "mask", layer.mask);
        layer.weight = Clamp01(layer.weight);
        if (const auto leader = record.Find("follows")) {
            RefuseOtherKeys(record, {"weight", "additive", "mask", "follows"});
            // Takes the leader's own leader, so chains collapse: if layer 1 follows 0 and layer 2
            // follows 1, both get leader 0.
            layer.leader = _graph.layers[IndexOf(earlierLayers, leader->Text(), "earlier layer", *leader)].leader;
            return layer;
        }

        RefuseOtherKeys(record, {"weight", "additive", "mask", "behaviours", "fromAnyState", "states"});
        const FieldReader states = record.Require("states");
        // Set before any transition is read, so that a transition may lead to a state further
        // down.
        _stateNames = states.Keys();
        if (_stateNames.empty()) {
            states.Fail("a layer needs a state");
        }
        // Holds what applies to the whole layer. Each state starts as a copy of it, so the shared
        // transitions come ahead of the state's own, and the copied behaviour indexes make the
        // states share instances.
        Graph::State shared;
        ReadBehavioursAndTransitions(record, "fromAnyState", shared);
        for (const std::string& name : _stateNames) {
            Graph::State& state = layer.states.emplace_back(shared);
            state.name = NameHash(name);
            ReadState(states.Require(name), state);
        }
        return layer;
    }

    void ReadState(const FieldReader& record, Graph::State& state) {
        RefuseOtherKeys(record, {"motion", "tag", "speed", "speedBy", "behaviours", "transitions"});
        if (const auto motion = record.Find("motion")) {
            state.motion = ReadMotion(*motion);
        }
        if (const auto tag = record.Find("tag")) {
            state.tag = NameHash(tag->Text());
        }
        if (const auto parameter = record.Find("speedBy")) {
            state.speedParameter = ReadParameterName(*parameter);
        }
        ReadIfPresent(record, "speed", state.speed);
        ReadBehavioursAndTransitions(record, "transitions", state);
    }

    void ReadBehavioursAndTransitions(const FieldReader& record, std::string_view transitionsKey, Graph::State& state) {
        ForEachItem(record, "behaviours",
                    [&](const FieldReader& item) { state.behaviours.push_back(AddBehaviour(item)); });
        ForEachItem(record, transitionsKey,
                    [&](const FieldReader& item) { state.transitions.push_back(ReadTransition(item)); });
    }

    // Plain text names a clip slot; a record is a blend by a parameter. Each blend entry is itself
    // read by this method, so blends can nest.
    Graph::Motion ReadMotion(const FieldReader& reader) const {
        if (reader.IsText()) {
            return {.clip = IndexOf(_graph.clipSlots, reader.Text(), "clip", reader)};
        }
        RefuseOtherKeys(reader, {"by", "blend"});
        Graph::Motion motion{.parameter = ReadParameterName(reader.Require("by"))};
        ForEachItem(reader, "blend", [&](const FieldReader& item) {
            if (item.Size() != 2) {
                item.Fail("expected [threshold, motion]");
            }
            motion.blend.emplace_back(ReadMotion(item.At(1))).threshold = item.At(0).As<float>();
        });
        // Puts thresholds in ascending order however they were written: 4, 0, 1.5 becomes 0, 1.5,
        // 4. Equal ones keep their written order.
        std::ranges::stable_sort(motion.blend, {}, &Graph::Motion::threshold);
        return motion;
    }

    Graph::Transition ReadTransition(const FieldReader& record) const {
        RefuseOtherKeys(record, {"to", "when", "exitTime", "fade", "mayRestart"});
        const FieldReader target = record.Require("to");
        Graph::Transition transition{.target = IndexOf(_stateNames, target.Text(), "state", target)};
        ReadIfPresent(record, "exitTime", transition.exitTime);
        ReadIfPresent(record, "fade", transition.fadeSeconds);
        ReadIfPresent(record, "mayRestart", transition.mayRestart);
        if (const auto conditions = record.Find("when")) {
            for (const std::string& name : conditions->Keys()) {
                transition.conditions.push_back(ReadCondition(name, conditions->Require(name)));
            }
        }
        // With neither, nothing would say when the transition is due.
        if (transition.conditions.empty() && !transition.exitTime) {
            record.Fail("a transition needs a condition or an exit time");
        }
        return transition;
    }

    Graph::Condition ReadCondition(const std::string& name, const FieldReader& test) const {
        // An infinite bound rules out no finite value, so a test may give just one side.
        Graph::Condition condition{IndexOf(_parameterNames, name, "parameter", test), -Infinity, Infinity};
        // Bools are stored as 1 and 0, so 0.5 parts them: true asks for more than 0.5, false for
        // less.
        if (test.IsBool()) {
            (test.Bool() ? condition.above : condition.below) = 0.5f;
        } else {
            RefuseOtherKeys(test, {"above", "below"});
            ReadIfPresent(test, "above", condition.above);
            ReadIfPresent(test, "below", condition.below);
        }
        return condition;
    }

    // Returns an index into the graph's factories. The asset read here serves only as a pattern:
    // each call of the factory makes a new object and copies the fields over, so animators that
    // share a graph do not share a behaviour's data. The factory holds the pattern and so keeps it
    // alive.
    std::size_t AddBehaviour(const FieldReader& record) {
        const auto original = Ref(Content::ReadDataAsset(record)).As<StateBehaviour>();
        if (!original) {
            record.Fail("this is no state behaviour");
        }
        const auto make = PerEngine<TypeRegistry>().FindType(record.Require("type").Text())->makeAsset;
        _graph.behaviours.emplace_back([original, make] {
            const auto copy = std::static_pointer_cast<StateBehaviour>(std::shared_ptr(make()));
            CopyFields(*original, *copy);
            return copy;
        });
        return _graph.behaviours.size() - 1;
    }

    Graph _graph;
    Names _parameterNames;
    Names _stateNames;  ///< Of the layer that is being read.
};

/// An override of an override is not needed, and refusing it rules out a chain that never ends.
std::shared_ptr<AnimatorController> LoadOriginal(const FieldReader& path) {
    if (Content::Document(path.Text()).Find("overrides")) {
        path.Fail("an override controller cannot be overridden");
    }
    return path.As<std::shared_ptr<AnimatorController>>();
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& path) {
    std::shared_ptr<const AnimatorGraph> graph;
    std::vector<std::shared_ptr<AnimationClip>> clips;
    Content::ReadDocument(path, [&](const FieldReader& document) {
        if (const auto originalPath = document.Find("overrides")) {
            RefuseOtherKeys(document, {"overrides", "clips"});
            const std::shared_ptr<AnimatorController> original = LoadOriginal(*originalPath);
            // The graph is shared, not copied; this identity lets an animator swap clips without
            // starting afresh. The clips go into a list of their own, so the original keeps its
            // set.
            graph = original->Graph();
            clips = original->Clips();
        } else {
            graph = std::make_shared<AnimatorGraph>(GraphReader().Read(document));
        }
        // Needs the slots, which either branch has provided by now; an override that names a slot
        // unknown to the original fails here.
        ReadClips(document.Require("clips"), graph->clipSlots, clips);
    });
    return std::make_shared<AnimatorController>(std::move(graph), std::move(clips));
}

}  // namespace switchback
