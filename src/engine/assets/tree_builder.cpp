/*
 * Builds offstage trees of scene objects from scene and template documents. `Apply` puts one
 * description onto one object and calls itself, through `ApplyTemplate` and `ApplyNested`, for
 * templates, children and overrides. Along the way it creates components but only queues their
 * fields, each with the scope of the file that wrote them. `Wire` must follow: it reads the queue
 * in order, then checks every component still there, and gives up the roots. Until then the
 * builder owns them and destroys them if anything throws.
 */
#include "engine/assets/tree_builder.h"

#include <cctype>

#include "engine/assets/content_scope.h"
#include "engine/assets/fields.h"
#include "engine/assets/type_registry.h"
#include "engine/scene/layers.h"
#include "engine/scene/per_engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"

namespace switchback {
namespace {

// Counts templates placed within one another, not their total number, so a template that places
// itself is stopped at the seventeenth nested placement.
constexpr int DeepestTemplateNesting = 16;
constexpr int DeepestObjectNesting = 64;
/// Of children and overrides. Those that use each other several times over could ask for any amount of memory or time.
constexpr std::size_t MostDescriptions = 100'000;

/// The keys that shape the tree rather than set something on one object.
bool IsStructuralKey(std::string_view key) {
    // `Apply` handles these in steps of their own, so its pass over the properties has to leave
    // them out.
    return key == "template" || key == "with" || key == "parameters" || key == "children" || key == "overrides";
}

// The first letter alone tells a component such as "Light" from a property such as "layer". The
// cast is needed because `isupper` is undefined for negative characters.
bool IsComponentKey(std::string_view key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key[0]));
}

/// Runs an action so that whatever it throws names the place that is being read.
template <class Action>
void Blaming(const FieldReader& reader, Action action) {
    try {
        action();
    } catch (const ContentError&) {
        // It passes unchanged, so the innermost place that reported an error is the one that is
        // named.
        throw;
    } catch (const std::exception& error) {
        reader.Fail(error.what());
    }
}

// Looking up a repeated key yields its last value, so a loop over the keys would apply that value
// twice and silently lose the first.
void RefuseRepeatedKeys(const FieldReader& record) {
    std::set<std::string_view> seen;
    for (const std::string& key : record.Keys()) {
        if (!seen.insert(key).second) {
            record.Require(key).Fail("it is given twice");
        }
    }
}

/// Builds in two passes: first every object and component, then the fields, so that references may point anywhere.
class TreeBuilder {
public:
    // Has something to do only when building or wiring threw, since `Wire` empties the list on
    // success.
    ~TreeBuilder() {
        for (const Ref<SceneObject>& root : _unfinishedRoots) {
            DestroyNow(root);
        }
    }

    void BuildSceneObjects(std::string_view path) {
        ContentScope& scope = NewScope(path, nullptr);
        scope.isScene = true;
        Content::ReadDocument(path, [&](const FieldReader& document) {
            const FieldReader objects = document.Require("objects");
            if (document.Keys().size() > 1) {
                document.Fail("a scene holds nothing but 'objects'");
            }
            for (std::size_t i = 0; i < objects.Size(); ++i) {
                SceneObject& root = NewRoot();
                scope.roots.emplace_back(root);
                Apply(root, objects.At(i).Value(), scope);
            }
        });
    }

    // A template built by itself has no outer scope and no arguments, so its parameters keep their
    // defaults. The builder still owns the root that is returned.
    SceneObject& BuildTemplateObjects(std::string_view path) {
        SceneObject& root = NewRoot();
        ApplyTemplate(root, path, nullptr, std::nullopt);
        return root;
    }

    /// Reads and checks the fields, and hands the roots over.
    std::vector<Ref<SceneObject>> Wire() {
        // Queue order decides who wins. A template's fields are queued before those of the
        // description that places it, so if the template gives a light intensity 1 and the
        // placement gives 2, it ends with 2.
        for (const PendingFields& pending : _pendingFields) {
            Read(pending, [](Component& component, const FieldReader& reader) { reader.Read(component); });
        }
        // A separate pass, so that a check sees the final values of its own component and of all
        // others.
        for (const PendingFields& pending : _pendingFields) {
            Read(pending, CheckFields);
        }
        return std::exchange(_unfinishedRoots, {});
    }

private:
    // The fields of one component as one description gives them. `key` and `fields` point into the
    // parsed document, and `scope` into `_scopes`, so all of these must stay in place until `Wire`
    // is done.
    struct PendingFields {
        Ref<Component> component;
        std::string_view key;
        const JsonValue* fields;
        const ContentScope* scope;
    };

    static void Read(const PendingFields& pending, void (*action)(Component&, const FieldReader&)) {
        // A later description may have removed the component, or its whole object, after these
        // fields were queued.
        if (pending.component) {
            // Plain paths start at the component's owner, while ids and paths from the root are
            // looked up in the file that wrote the fields, which need not be the one that created
            // the component.
            const ReadContext context{.self = &pending.component->Owner()};
            const FieldReader reader(*pending.fields, context, pending.scope, pending.key);
            Blaming(reader, [&] { action(*pending.component, reader); });
        }
    }

    static void CheckFields(Component& component, const FieldReader& reader) {
        try {
            component.CheckFields();
        } catch (const std::exception& error) {
            // Places every exception, including a `ContentError`, which `Blaming` would let
            // through as it is.
            reader.Fail(error.what());
        }
    }

    SceneObject& NewRoot() { return *_unfinishedRoots.emplace_back(_scene.CreateOffstage("Object", nullptr)); }

    // Readers, queued fields and inner scopes keep pointers to scopes. A deque does not move its
    // elements when it grows at the end; a vector would leave those pointers dangling.
    ContentScope& NewScope(std::string_view path, const ContentScope* outer) {
        return _scopes.emplace_back(ContentScope{.file = std::string(path) + ".json", .outer = outer});
    }

    // The order of the steps gives the description the last word over its template. The template
    // comes first, then the object's own name, properties and components; overrides come last, so
    // that they can reach the children of the template as well as those just added.
    void Apply(SceneObject& object, const JsonValue& value, ContentScope& scope) {
        const ReadContext context{.self = &object};
        const FieldReader description(value, context, &scope);
        if (const auto path = description.Find("template")) {
            // Lowered again once the template is done, so templates side by side do not add up.
            // After a failure the count no longer matters, as the whole build is given up.
            if (++_nesting > DeepestTemplateNesting) {
                path->Fail("templates are nested too deeply; does one place itself?");
            }
            if (!Content::Exists(path->Text() + ".json")) {
                path->Fail(fmt::format("there is no template '{}'", path->Text()));
            }
            ApplyTemplate(object, path->Text(), &scope, description.Find("with"));
            --_nesting;
        } else if (const auto arguments = description.Find("with")) {
            arguments->Fail("there is no template to take these arguments");
        }
        if (const auto name = description.Find("name")) {
            object.SetName(name->Text());
        }
        RefuseRepeatedKeys(description);
        // Must come before the children are made, because each child starts with the layer its
        // parent has at that moment.
        for (const std::string& key : description.Keys()) {
            if (!IsComponentKey(key) && !IsStructuralKey(key) && key != "name") {
                const FieldReader property = description.Require(key);
                Blaming(property, [&] { ApplyProperty(object, key, property, scope); });
            }
        }
        for (const std::string& key : description.Keys()) {
            if (IsComponentKey(key)) {
                ApplyComponent(object, key, description.Require(key));
            }
        }
        if (const auto children = description.Find("children")) {
            AddChildren(object, *children);
        }
        if (const auto overrides = description.Find("overrides")) {
            ApplyOverrides(object, *overrides);
        }
    }

    // Applies a template's document to an object that already exists. The scope is new for each
    // placement, so two placements of one template share neither ids nor parameters.
    void ApplyTemplate(SceneObject& object, std::string_view path, const ContentScope* outer,
                       const std::optional<FieldReader>& arguments) {
        ContentScope& scope = NewScope(path, outer);
        // Within the template, paths from the root start at this object, even when it is a child
        // deep inside another tree.
        scope.roots.emplace_back(object);
        Content::ReadDocument(path, [&](const FieldReader& document) {
            if (const auto defaults = document.Find("parameters")) {
                for (const std::string& key : defaults->Keys()) {
                    // Defaults belong to the template's own scope. They go in first, so that they
                    // also serve as the list of names that arguments may use.
                    scope.parameters[key] = {&defaults->Require(key).Value(), &scope};
                }
            }
        });
        for (const std::string& key : arguments ? arguments->Keys() : std::span<const std::string>()) {
            const FieldReader argument = arguments->Require(key);
            if (!scope.parameters.contains(key)) {
                argument.Fail(fmt::format("{} has no such parameter", scope.file));
            }
            // The scope travels with the value, so ids and paths inside an argument are looked up
            // where the argument was written, not in the template.
            scope.parameters[key] = {&argument.Value(), argument.Scope()};
        }

        const JsonValue& document = Content::Document(path);
        Apply(object, document, scope);
        // An unnamed template is called after the last part of its path: "props/lamp" gives
        // "lamp", and a path without a slash is used whole. A name in the placing description is
        // set later and replaces this one.
        if (!document.Find("name")) {
            object.SetName(std::string(path.substr(path.rfind('/') + 1)));
        }
    }

    static void ApplyProperty(SceneObject& object, std::string_view key, const FieldReader& value,
                              ContentScope& scope) {
        Transform& transform = object.GetTransform();
        if (key == "position") {
            transform.SetLocalPosition(value.As<Vector3>());
        } else if (key == "rotation") {
            // A plain number is a yaw; any other value is read as a quaternion.
            transform.SetLocalRotation(value.IsNumber() ? FromYaw(value.As<float>()) : value.As<Quaternion>());
        } else if (key == "scale") {
            transform.SetLocalScale(value.As<Vector3>());
        } else if (key == "active") {
            object.SetActive(value.Bool());
        } else if (key == "layer") {
            object.SetLayer(ReadLayer(value));
        } else if (key == "id") {
            // Ids are unique per scope, not per scene. An object can have one id inside its
            // template and another in the file that places it.
            if (!scope.ids.emplace(value.Text(), object).second) {
                value.Fail(fmt::format("the id '{}' is used twice", value.Text()));
            }
        } else if (const auto apply = PerEngine<TypeRegistry>().FindObjectProperty(key)) {
            // Asked last, so a registered property cannot take the place of a built-in one.
            apply(object, value);
        } else {
            value.Fail("objects have no such property");
        }
    }

    /// "Class" is the object's first component of that class and "Class#2" its second; null removes it.
    void ApplyComponent(SceneObject& object, std::string_view key, const FieldReader& fields) {
        const std::size_t hash = key.find('#');
        const TypeRegistry::Entry* type = PerEngine<TypeRegistry>().FindType(key.substr(0, hash));
        if (!type || !type->makeComponent) {
            fields.Fail("unknown component type");
        }

        // "Light" and "Light#1" therefore mean the same component.
        const std::string_view ordinal = hash == std::string_view::npos ? "1" : key.substr(hash + 1);
        Component* component = nullptr;
        int count = 0;
        for (const auto& held : object.Components()) {
            Component& candidate = *held;
            // Only components of exactly this class raise the count. The loop goes on after a
            // match, so `count` ends as their total, which the check below needs.
            if (typeid(candidate) == *type->type && ordinal == std::to_string(++count)) {
                component = &candidate;
            }
        }
        // A new component must take the next free ordinal. On an object with one light, "Light#2"
        // adds a second, but "Light#3" is refused, and so is null for a light that is not there.
        if (!component && (fields.IsNull() || ordinal != std::to_string(count + 1))) {
            fields.Fail("the object has no such component");
        }

        if (fields.IsNull()) {
            Blaming(fields, [&] { DestroyNow(component); });
            return;
        }
        // Attached now but filled in later, so that references read by `Wire` can find it whatever
        // the order in the file.
        component = component ? component : &object.Attach(type->makeComponent);
        _pendingFields.push_back({component, key, &fields.Value(), fields.Scope()});
    }

    void AddChildren(SceneObject& parent, const FieldReader& children) {
        for (std::size_t i = 0; i < children.Size(); ++i) {
            SceneObject& child = _scene.CreateOffstage("Object", &parent);
            // Set before the child's description is applied, so that a layer given there, or in
            // the child's template, replaces it.
            child.SetLayer(parent.Layer());
            ApplyNested(child, children.At(i));
        }
    }

    void ApplyOverrides(SceneObject& object, const FieldReader& overrides) {
        RefuseRepeatedKeys(overrides);
        for (const std::string& path : overrides.Keys()) {
            const FieldReader change = overrides.Require(path);
            const Ref<SceneObject> target = object.FindChild(path);
            // An override must lead strictly below the object, whose own settings belong in the
            // description itself.
            if (!target || target == &object || !target->GetTransform().IsUnder(object.GetTransform())) {
                change.Fail("there is no such child");
            }
            change.IsNull() ? DestroyNow(target) : ApplyNested(*target, change);
        }
    }

    /// A description that came in as a parameter belongs to the file that wrote it.
    void ApplyNested(SceneObject& object, const FieldReader& description) {
        // Never lowered, unlike the depth, because it limits the total. Templates that each place
        // the next one ten times would ask for 111,110 objects after only five levels.
        if (++_descriptionCount > MostDescriptions) {
            description.Fail("there are too many objects and overrides");
        }
        if (++_depth > DeepestObjectNesting) {
            description.Fail("objects are nested too deeply");
        }
        // Applying may add ids to the scope, hence the cast. It is valid because scopes live in
        // `_scopes` as non-const objects.
        Apply(object, description.Value(), const_cast<ContentScope&>(*description.Scope()));
        --_depth;
    }

    SceneGraph& _scene = PerEngine<SceneGraph>();
    std::deque<ContentScope> _scopes;
    std::vector<PendingFields> _pendingFields;
    std::vector<Ref<SceneObject>> _unfinishedRoots;
    std::size_t _descriptionCount = 0;
    int _nesting = 0;
    int _depth = 0;
};

}  // namespace

std::vector<Ref<SceneObject>> BuildScene(std::string_view path) {
    TreeBuilder builder;
    builder.BuildSceneObjects(path);
    return builder.Wire();
}

// If `onBuilt` throws, the builder still owns the tree and destroys it.
Ref<SceneObject> BuildTemplate(std::string_view path, const std::function<void(SceneObject&)>& onBuilt) {
    TreeBuilder builder;
    onBuilt(builder.BuildTemplateObjects(path));
    return builder.Wire().front();
}

// The first root with a matching name decides, even if the rest of the path leads nowhere under it
// and a later root has the same name.
Ref<SceneObject> FindAmong(const std::vector<Ref<SceneObject>>& roots, std::string_view path) {
    const std::string_view rootName = path.substr(0, path.find('/'));
    for (const Ref<SceneObject>& root : roots) {
        if (root->Name() == rootName) {
            return root->FindChild(path.substr(rootName.size()));
        }
    }
    return {};
}

}  // namespace switchback
