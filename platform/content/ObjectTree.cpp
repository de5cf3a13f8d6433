/*
 * Turns parsed JSON trees into live scene objects, checks such trees beforehand, and clones live
 * objects. CheckTrees walks a tree twice, collecting ids and then decoding fields with no
 * component behind them. BuildTrees creates objects and components first, queues their field
 * values, and decodes the queue once every local id has an object. CloneTree follows the same two
 * phases, with a map from source to copy in place of ids. Both builders work inside a runtime
 * batch, so creation steps wait until the fields are filled, and both roll back their roots when
 * an exception leaves the work half done.
 */
#include "platform/content/ObjectTree.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "platform/content/ContentError.h"
#include "platform/content/Prefab.h"
#include "platform/content/Resources.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace platform::detail {

// Sections: reading one object's own values; checking; building; cloning; rollback.

namespace {

// The defaults are what a node gets when its JSON leaves the member out. BuildInstance cannot tell
// a default from a written value here, so it asks the JSON again before applying anything.
struct ObjectHeader {
    std::string name = "GameObject";
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    // None means that no reference can name the object; 0 is an ordinary id, distinct from none.
    std::optional<int> id;
    Vector3 position = Vector3::Zero();
    Quaternion rotation = Quaternion::Identity();
    Vector3 scale = Vector3::One();
};

// An absent key leaves `out` as the caller set it, which is how the defaults survive. The test
// must come first, because operator[] on a const JSON object requires the key to exist.
template <class T>
void ReadMember(const nlohmann::json& object, const char* key, T& out, ReadContext& ctx) {
    if (!object.contains(key)) return;
    FieldScope scope(ctx, key);
    FieldCodec<T>::Decode(object[key], out, ctx);
}

// Returns a pointer into `object`, so the JSON must outlive its use, or null when the key is
// absent, which callers take as an empty list. An explicit JSON null is present but no array, so
// it fails.
const nlohmann::json* ListMember(const nlohmann::json& object, const char* key, ReadContext& ctx) {
    if (!object.contains(key)) return nullptr;
    const nlohmann::json& list = object[key];
    if (!list.is_array()) {
        FieldScope scope(ctx, key);
        ctx.Fail("expected a list");
    }
    return &list;
}

// Reads only the node's own values, not its components or children. It serves the check and the
// build alike, and also placed templates, whose nodes carry the same members. The layer is tested
// after reading: 31 passes, 32 and -1 fail.
ObjectHeader ReadHeader(const nlohmann::json& node, ReadContext& ctx) {
    if (!node.is_object()) ctx.Fail("expected an object tree");
    ObjectHeader h;
    ReadMember(node, "name", h.name, ctx);
    ReadMember(node, "tag", h.tag, ctx);
    ReadMember(node, "layer", h.layer, ctx);
    if (h.layer < 0 || h.layer > 31) {
        FieldScope scope(ctx, "layer");
        ctx.Fail("a layer lies in 0..31");
    }
    ReadMember(node, "active", h.active, ctx);
    if (node.contains("id")) {
        int id = 0;
        ReadMember(node, "id", id, ctx);
        h.id = id;
    }
    if (node.contains("transform")) {
        FieldScope scope(ctx, "transform");
        const nlohmann::json& t = node["transform"];
        // Without this test a transform written as, say, a number would pass unnoticed, since
        // contains() is false on anything but an object and each part would keep its default.
        if (!t.is_object()) ctx.Fail("expected {\"position\", \"rotation\", \"scale\"}");
        ReadMember(t, "position", h.position, ctx);
        ReadMember(t, "rotation", h.rotation, ctx);
        ReadMember(t, "scale", h.scale, ctx);
    }
    return h;
}

// `fields` points into the parsed tree and stays undecoded, null when the entry has none. The
// values may refer to objects further down the file that do not exist yet.
struct ComponentEntry {
    const TypeInfo* info = nullptr;
    bool enabled = true;
    std::optional<int> id;
    const nlohmann::json* fields = nullptr;
};

ComponentEntry ReadComponentEntry(const nlohmann::json& entry, ReadContext& ctx) {
    if (!entry.is_object()) ctx.Fail("expected {\"type\", \"fields\"}");
    ComponentEntry c;
    std::string type;
    {
        // The lookup stays inside this scope so that a missing or unknown type is reported at the
        // "type" member, not at the whole entry.
        FieldScope scope(ctx, "type");
        if (!entry.contains("type")) ctx.Fail("a component needs a type");
        FieldCodec<std::string>::Decode(entry["type"], type, ctx);
        c.info = TypeRegistry::Instance().Find(TypeKind::Component, type);
        if (!c.info) ctx.Fail("unknown component type '" + type + "'");
    }
    ReadMember(entry, "enabled", c.enabled, ctx);
    if (entry.contains("id")) {
        int id = 0;
        ReadMember(entry, "id", id, ctx);
        c.id = id;
    }
    if (entry.contains("fields")) c.fields = &entry["fields"];
    return c;
}

// Walks every object of a tree, keeping ctx.field on the object's path.
template <class F>
void ForEachNode(const nlohmann::json& node, ReadContext& ctx, F&& visit) {
    // The visit comes before the object test so that a child that is no object reaches the
    // visitor, where ReadHeader can refuse it with its path. A parent is visited before its
    // children.
    visit(node);
    if (!node.is_object()) return;
    if (const nlohmann::json* children = ListMember(node, "children", ctx)) {
        FieldScope scope(ctx, "children");
        for (size_t i = 0; i < children->size(); ++i) {
            FieldScope item(ctx, "[" + std::to_string(i) + "]");
            ForEachNode((*children)[i], ctx, visit);
        }
    }
}

// The visitor runs while ctx.field stands on the entry's "[i]". BuildNode relies on this when it
// saves the path for decoding later.
template <class F>
void ForEachComponent(const nlohmann::json& node, ReadContext& ctx, F&& visit) {
    const nlohmann::json* list = ListMember(node, "components", ctx);
    if (!list) return;
    FieldScope scope(ctx, "components");
    for (size_t i = 0; i < list->size(); ++i) {
        FieldScope item(ctx, "[" + std::to_string(i) + "]");
        visit(ReadComponentEntry((*list)[i], ctx));
    }
}

// Objects and components share one set: an object with id 3 and a component with id 3 in the same
// file clash, since a reference gives only the number.
void NoteId(const std::optional<int>& id, std::unordered_set<int>& ids, ReadContext& ctx) {
    if (!id) return;
    FieldScope scope(ctx, "id");
    if (!ids.insert(*id).second) ctx.Fail("local id " + std::to_string(*id) + " is used twice in this file");
}

void Rollback(const std::vector<Handle<GameObject>>& roots) {
    // Deactivate first: the batch would otherwise run their creation steps before the deferred destroy.
    for (const auto& h : roots) {
        if (GameObject* go = h.Get()) {
            go->SetActive(false);
            Destroy(go);
        }
    }
}

// Holds a batch open for a scope, also when an exception leaves it. It keeps the runtime it began
// on, so begin and end reach the same one; copying is barred because a copy would end the batch a
// second time.
class BatchScope {
  public:
    BatchScope() : runtime_(Runtime::Current()) { runtime_.BeginBatch(); }
    ~BatchScope() { runtime_.EndBatch(); }
    BatchScope(const BatchScope&) = delete;
    BatchScope& operator=(const BatchScope&) = delete;

  private:
    Runtime& runtime_;
};

// A template placed inside another file: {"template": "Prefabs/House", "name", "transform", ...}.
bool IsInstance(const nlohmann::json& node) {
    return node.is_object() && node.contains("template");
}

// Templates placed inside templates: a file that places itself (directly or through others) would never end.
constexpr int kMaxTemplateNesting = 8;
// Counts the templates being loaded or built inside one another on this thread. Every increment is
// undone on the exception path too, otherwise one failed load would lower the limit for all later
// ones.
thread_local int templateNesting = 0;

// The templates a tree places, followed down: a file that places itself is refused when it is checked,
// since a template is cached before its check and would otherwise only fail when built.
void CheckPlacedCycle(const Prefab& placed, std::vector<std::string>& chain, ReadContext& ctx) {
    // The chain holds the files from the checked one down to the current one. If Prefabs/Row
    // places Prefabs/House and House places Row, the chain is Row, House when Row comes up again,
    // and the message says it places itself through House.
    if (std::find(chain.begin(), chain.end(), placed.contentPath()) != chain.end())
        ctx.Fail("'" + placed.contentPath() + "' places itself (through " + chain.back() + ")");
    // The chain already counts the checked file, so that file and seven nested templates fit, and
    // the next one fails.
    if (chain.size() >= static_cast<size_t>(kMaxTemplateNesting))
        ctx.Fail("templates placed inside templates nest more than " + std::to_string(kMaxTemplateNesting) +
                 " deep");
    chain.push_back(placed.contentPath());
    // An explicit stack walks the nodes of this one file; recursion is used only to enter another
    // template. The order of visits affects only which cycle is reported first.
    std::vector<const nlohmann::json*> stack{&placed.tree()};
    while (!stack.empty()) {
        const nlohmann::json* node = stack.back();
        stack.pop_back();
        if (!node->is_object()) continue;
        if (node->contains("template") && (*node)["template"].is_string()) {
            try {
                CheckPlacedCycle(*Resources::LoadTemplateOrThrow((*node)["template"].get<std::string>()),
                                 chain, ctx);
            } catch (const ContentError& e) {
                // An error that already names the checked file goes up unchanged, so it is not
                // wrapped again at each level. One from another file is reported anew at the field
                // of the checked file that led there.
                if (e.file() == ctx.file) throw;
                ctx.Fail(e.what());
            }
        }
        if (node->contains("children") && (*node)["children"].is_array())
            for (const auto& child : (*node)["children"]) stack.push_back(&child);
    }
    // Takes this file off again, since the chain is a path and not a list of files seen: a
    // template placed twice side by side is no cycle.
    chain.pop_back();
}

// The count is raised only around the load, because loading a template can check it and so arrive
// here again for the templates it places. BuildInstance raises it once more for the build.
std::shared_ptr<Prefab> LoadInstanceTemplate(const nlohmann::json& node, ReadContext& ctx) {
    FieldScope scope(ctx, "template");
    std::string path;
    FieldCodec<std::string>::Decode(node["template"], path, ctx);
    if (templateNesting >= kMaxTemplateNesting)
        ctx.Fail("templates placed inside templates nest more than " + std::to_string(kMaxTemplateNesting) +
                 " deep (does '" + path + "' place itself?)");
    ++templateNesting;
    try {
        auto prefab = LoadPrefabForField(path, ctx);
        --templateNesting;
        return prefab;
    } catch (...) {
        --templateNesting;
        throw;
    }
}

// The component types on the root a template builds (following a placed root into its own template).
std::vector<std::string> RootComponentTypes(const Prefab& prefab) {
    const nlohmann::json* root = &prefab.tree();
    for (int depth = 0; IsInstance(*root) && (*root)["template"].is_string(); ++depth) {
        // A root placed through more levels than allowed yields no types, so the loop ends even
        // when roots place each other in a circle.
        if (depth >= kMaxTemplateNesting) return {};
        root = &Resources::LoadTemplateOrThrow((*root)["template"].get<std::string>())->tree();
    }
    std::vector<std::string> types;
    if (!root->is_object() || !root->contains("components") || !(*root)["components"].is_array())
        return types;
    for (const auto& entry : (*root)["components"])
        if (entry.is_object() && entry.contains("type") && entry["type"].is_string())
            types.push_back(entry["type"].get<std::string>());
    return types;
}

// The placing node's "fields": {"<component type>": {<fields>}, ...}, each a component of the placed root.
const nlohmann::json* PlacedFields(const nlohmann::json& node, ReadContext& ctx) {
    if (!node.contains("fields")) return nullptr;
    const nlohmann::json& fields = node["fields"];
    if (!fields.is_object()) {
        FieldScope scope(ctx, "fields");
        ctx.Fail("expected {\"<component type>\": {<fields>}}");
    }
    return &fields;
}

// Never hands back null for an unknown name, so callers use the result untested. They set the
// field path to the type's name first.
const TypeInfo* PlacedFieldsType(const std::string& type, ReadContext& ctx) {
    const TypeInfo* info = TypeRegistry::Instance().Find(TypeKind::Component, type);
    if (!info) ctx.Fail("unknown component type '" + type + "'");
    return info;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Checking

void CheckTrees(const std::string& file, const std::vector<TreeRoot>& roots) {
    // One context and one id set serve all roots, so a component under one root may refer to an
    // object under another, and an id used in two roots is a duplicate.
    ReadContext ctx;
    ctx.file = file;
    std::unordered_set<int> ids;
    // First the ids, so references may point forward.
    for (const TreeRoot& root : roots) {
        ctx.field = root.path;
        ForEachNode(*root.tree, ctx, [&](const nlohmann::json& node) {
            NoteId(ReadHeader(node, ctx).id, ids, ctx);
            ForEachComponent(node, ctx, [&](const ComponentEntry& c) { NoteId(c.id, ids, ctx); });
        });
    }
    // Set only after the first walk is complete. With a partial set, a reference to an object
    // later in the file would look unknown.
    ctx.knownIds = &ids;
    for (const TreeRoot& root : roots) {
        ctx.field = root.path;
        ForEachNode(*root.tree, ctx, [&](const nlohmann::json& node) {
            if (IsInstance(node)) {
                if (node.contains("components")) {
                    FieldScope scope(ctx, "components");
                    ctx.Fail("a placed template takes no components of its own");
                }
                const auto placed = LoadInstanceTemplate(node, ctx);
                {
                    FieldScope scope(ctx, "template");
                    // The checked file itself, by its content path ("Prefabs/Row.json" -> "Prefabs/Row").
                    std::string self = file;
                    // The length test keeps a name that is just the extension from becoming empty.
                    // "Prefabs/Row.json" has 16 characters and is cut to 11, the form in which
                    // contentPath() names a template.
                    if (self.size() > 5 && self.ends_with(".json")) self.resize(self.size() - 5);
                    std::vector<std::string> chain{self};
                    CheckPlacedCycle(*placed, chain, ctx);
                }
                if (const nlohmann::json* fields = PlacedFields(node, ctx)) {
                    const std::vector<std::string> types = RootComponentTypes(*placed);
                    FieldScope fieldsScope(ctx, "fields");
                    for (const auto& [type, values] : fields->items()) {
                        FieldScope typeScope(ctx, type);
                        const TypeInfo* info = PlacedFieldsType(type, ctx);
                        // An unknown type has failed just above; this catches a known type that
                        // the root lacks. The build would find it too, but only once objects had
                        // been made.
                        if (std::find(types.begin(), types.end(), type) == types.end())
                            ctx.Fail("the placed template's root has no " + type);
                        // Null stands in for the component, as none exists during a check; the
                        // values are decoded just to find errors.
                        info->DecodeFields(nullptr, values, ctx);
                    }
                }
                // Leaves this visit only. The walk still goes on to the children of the placing
                // node, which belong to the checked file and use its ids.
                return;
            }
            ForEachComponent(node, ctx, [&](const ComponentEntry& c) {
                if (!c.fields) return;
                FieldScope scope(ctx, "fields");
                c.info->DecodeFields(nullptr, *c.fields, ctx);
            });
        });
    }
}

// ---------------------------------------------------------------------------------------------------------
// Building

namespace {

// One component's values waiting to be decoded. `fields` points into the tree being built, which
// must stay loaded until BuildTrees has worked off the list; `path` keeps the place for error
// messages, since ctx.field has moved on by then.
struct PendingFields {
    const TypeInfo* info;
    Handle<Component> component;
    const nlohmann::json* fields;
    std::string path;
};

// Declared ahead because BuildNode and BuildChildren call each other.
GameObject* BuildNode(const nlohmann::json& node, Transform* parent, ReadContext& ctx,
                      std::unordered_map<int, Object*>& locals, std::vector<PendingFields>& pending,
                      std::vector<Handle<GameObject>>& created, bool isRoot);

// Children are passed as non-roots and so are not listed in `created`: they hang below a root that
// is, and rollback acts on roots.
void BuildChildren(const nlohmann::json& node, GameObject* go, ReadContext& ctx,
                   std::unordered_map<int, Object*>& locals, std::vector<PendingFields>& pending,
                   std::vector<Handle<GameObject>>& created) {
    if (const nlohmann::json* children = ListMember(node, "children", ctx)) {
        FieldScope scope(ctx, "children");
        for (size_t i = 0; i < children->size(); ++i) {
            FieldScope item(ctx, "[" + std::to_string(i) + "]");
            BuildNode((*children)[i], go->transform(), ctx, locals, pending, created, false);
        }
    }
}

// A placed template: its own tree (its own id space, its fields read at once), then what the placing file
// says of the root: name, tag, layer, the parts of the pose it gives, active; then the file's children.
GameObject* BuildInstance(const nlohmann::json& node, Transform* parent, ReadContext& ctx,
                          std::unordered_map<int, Object*>& locals, std::vector<PendingFields>& pending,
                          std::vector<Handle<GameObject>>& created, bool isRoot) {
    const ObjectHeader h = ReadHeader(node, ctx);
    // Holding the pointer keeps the template's tree alive during the build. The nested BuildTrees
    // decodes everything it queued from that tree before returning, so the tree may go when this
    // function ends.
    const auto prefab = LoadInstanceTemplate(node, ctx);
    ++templateNesting;
    std::vector<GameObject*> built;
    try {
        // One root goes in, so front() below has an element. The nested call has its own ids and
        // rolls back its own objects on failure, but its batch lies inside the caller's, so
        // creation steps still wait for the values applied below.
        built = BuildTrees(prefab->contentPath(), {TreeRoot{&prefab->tree(), ""}}, parent);
    } catch (...) {
        --templateNesting;
        throw;
    }
    --templateNesting;
    GameObject* go = built.front();
    if (isRoot) created.emplace_back(go);
    // Each value is applied only if the placing node writes it. With a template root at scale 2
    // and a node giving just a position, h.scale holds the default 1 and is not applied, so the
    // root moves and keeps scale 2.
    if (node.contains("name")) go->SetName(h.name);
    if (node.contains("tag")) go->SetTag(h.tag);
    if (node.contains("layer")) go->SetLayer(h.layer);
    if (node.contains("transform")) {
        const nlohmann::json& t = node["transform"];
        if (t.contains("position")) go->transform()->SetLocalPosition(h.position);
        if (t.contains("rotation")) go->transform()->SetLocalRotation(h.rotation);
        if (t.contains("scale")) go->transform()->SetLocalScale(h.scale);
    }
    if (node.contains("active")) go->SetActive(h.active);
    // The placing file can refer to the placed root by this id. Ids inside the template went into
    // the nested call's own map and cannot be reached from here.
    if (h.id) locals[*h.id] = go;
    // Field values the placing file gives the root's components: read with the file's other fields, after
    // the template's own (so they win) and with the file's ids.
    if (const nlohmann::json* fields = PlacedFields(node, ctx)) {
        FieldScope fieldsScope(ctx, "fields");
        for (const auto& [type, values] : fields->items()) {
            FieldScope typeScope(ctx, type);
            const TypeInfo* info = PlacedFieldsType(type, ctx);
            Component* target = nullptr;
            for (const auto& c : go->Components()) {
                const Component& component = *c;
                // Compares the exact type, so a component of a derived class does not match. When
                // the root has two components of the type, the first takes the values.
                if (std::type_index(typeid(component)) == info->type) {
                    target = c.get();
                    break;
                }
            }
            if (!target) ctx.Fail("the placed template's root has no " + type);
            // With templates nested several deep, the outermost file's values are decoded last and
            // so win: each inner BuildTrees has finished its own list before this one is worked
            // off.
            pending.push_back({info, Handle<Component>(target), &values, ctx.field});
        }
    }
    // The file's children come after those the template built, under the same root.
    BuildChildren(node, go, ctx, locals, pending, created);
    return go;
}

GameObject* BuildNode(const nlohmann::json& node, Transform* parent, ReadContext& ctx,
                      std::unordered_map<int, Object*>& locals, std::vector<PendingFields>& pending,
                      std::vector<Handle<GameObject>>& created, bool isRoot) {
    if (IsInstance(node)) return BuildInstance(node, parent, ctx, locals, pending, created, isRoot);
    const ObjectHeader h = ReadHeader(node, ctx);
    GameObject* go = GameObject::Create(h.name);
    // Recorded at once, before the reading of components or children can throw, so that a failed
    // build finds the root to remove.
    if (isRoot) created.emplace_back(go);
    if (parent) go->transform()->SetParent(parent, false);
    // Before any component is added, so that an inactive object's components wait for its activation.
    if (!h.active) go->SetActive(false);
    go->SetTag(h.tag);
    go->SetLayer(h.layer);
    // The pose is set after parenting, so the numbers in the file end up as local to the parent.
    go->transform()->SetLocalPositionAndRotation(h.position, h.rotation);
    go->transform()->SetLocalScale(h.scale);
    if (h.id) locals[*h.id] = go;
    ForEachComponent(node, ctx, [&](const ComponentEntry& c) {
        Component* component = c.info->addComponent(*go);
        if (!c.enabled) component->SetEnabled(false);
        // Components and objects share the id map, just as they share one id set in CheckTrees.
        if (c.id) locals[*c.id] = component;
        if (c.fields) pending.push_back({c.info, Handle<Component>(component), c.fields, ctx.field});
    });
    BuildChildren(node, go, ctx, locals, pending, created);
    return go;
}

}  // namespace

// Returns one object per root, in the order given. If component A under the first root refers to
// id 7 under the second, A's values are queued, the second root is built and enters 7, and only
// then are A's values decoded.
std::vector<GameObject*> BuildTrees(const std::string& file, const std::vector<TreeRoot>& roots,
                                    Transform* parent) {
    ReadContext ctx;
    ctx.file = file;
    std::unordered_map<int, Object*> locals;
    std::vector<PendingFields> pending;
    std::vector<Handle<GameObject>> created;
    std::vector<GameObject*> result;
    // Declared outside the try block so that the batch is still open while the handler rolls back.
    // Closing it earlier would run creation steps on a half-built tree.
    BatchScope batch;
    try {
        for (const TreeRoot& root : roots) {
            ctx.field = root.path;
            result.push_back(BuildNode(*root.tree, parent, ctx, locals, pending, created, true));
        }
        // Fields last: every local id has its object by now.
        ctx.locals = &locals;
        for (const PendingFields& p : pending) {
            Component* c = p.component.Get();
            if (!c) continue;  // a creation step cannot have run yet, but stay safe
            ctx.field = p.path;
            FieldScope scope(ctx, "fields");
            p.info->DecodeFields(p.info->self(c), *p.fields, ctx);
        }
    } catch (...) {
        Rollback(created);
        throw;
    }
    return result;
}

// ---------------------------------------------------------------------------------------------------------
// Cloning

namespace {

// Plain pointers are enough here, as the list is used up while CloneTree's batch is still open.
struct PendingCopy {
    const TypeInfo* info;
    const Component* source;
    Component* copy;
};

// Makes the objects and components depth first and fills `copies` and `pending`; no field is
// copied here, because a field may refer to a part of the tree not yet cloned.
GameObject* CloneNode(const GameObject* source, Transform* parent,
                      std::unordered_map<const Object*, Object*>& copies, std::vector<PendingCopy>& pending,
                      std::vector<Handle<GameObject>>& created) {
    GameObject* go = GameObject::Create(source->name());
    // The list is empty only in the first call, so it ends up holding just the root of the copy.
    if (created.empty()) created.emplace_back(go);
    if (parent) go->transform()->SetParent(parent, false);
    // Comes before any component is added, so the components of an inactive copy wait for its
    // activation, as in BuildNode.
    if (!source->activeSelf()) go->SetActive(false);
    go->SetTag(source->tag());
    go->SetLayer(source->layer());
    const Transform* st = source->transform();
    go->transform()->SetLocalPositionAndRotation(st->localPosition(), st->localRotation());
    go->transform()->SetLocalScale(st->localScale());
    copies[source] = go;
    // The transform is entered by hand because the loop below skips it: the new object already has
    // one. Without this entry, references to a transform inside the tree would keep pointing at
    // the source.
    copies[st] = go->transform();
    for (const auto& c : source->Components()) {
        if (c.get() == st || c->IsDestroying()) continue;
        const Component& sc = *c;
        const TypeInfo* info = TypeRegistry::Instance().Find(typeid(sc));
        // One component that cannot be copied ends the whole clone rather than leaving a copy that
        // silently lacks it; CloneTree removes what was made so far.
        if (!info || info->kind != TypeKind::Component)
            throw std::runtime_error("'" + source->name() + "' has a component of unregistered type " +
                                     std::string(typeid(sc).name()) + ", which cannot be copied");
        Component* copy = info->addComponent(*go);
        if (!c->enabled()) copy->SetEnabled(false);
        copies[c.get()] = copy;
        pending.push_back({info, c.get(), copy});
    }
    for (const GameObject* child : source->ChildObjects())
        if (!child->IsDestroying()) CloneNode(child, go->transform(), copies, pending, created);
    return go;
}

}  // namespace

GameObject* CloneTree(GameObject* source, Transform* parent) {
    if (!source) throw std::runtime_error("nothing to clone");
    // A parent inside the source tree would make the copy part of the very tree that CloneNode is
    // walking.
    if (parent && parent->IsChildOf(source->transform()))
        throw std::runtime_error("'" + source->name() + "' cannot be cloned under itself");
    std::unordered_map<const Object*, Object*> copies;
    std::vector<PendingCopy> pending;
    std::vector<Handle<GameObject>> created;
    BatchScope batch;
    try {
        GameObject* root = CloneNode(source, parent, copies, pending, created);
        // The map is complete by now. If the root's component refers to a child B and to an object
        // C outside the tree, B is found in the map and becomes its copy, while C has no entry and
        // the reference is kept.
        const RemapContext remap{&copies};
        for (const PendingCopy& p : pending)
            p.info->CopyFields(p.info->self(const_cast<Component*>(p.source)), p.info->self(p.copy), remap);
        return root;
    } catch (...) {
        Rollback(created);
        throw;
    }
}

}  // namespace platform::detail
