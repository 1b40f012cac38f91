/*
 * Builds a tree of nodes from a JSON scene file. load starts a node count and calls loadFile,
 * which gets the file's JSON from parsed and hands it to build. build makes one node, sets its
 * properties and groups, builds its children by calling itself, then lets the node finish; an
 * instance sends it back to loadFile one level deeper. A failure at any depth drops the partly
 * built tree and comes back as null with `error` filled.
 */
#include "engine/SceneLoader.hpp"

#include "engine/Camera.hpp"
#include "engine/Collision.hpp"
#include "engine/Files.hpp"
#include "engine/JsonInput.hpp"
#include "engine/Ui.hpp"
#include "engine/Visuals.hpp"

namespace qv {

namespace {
// The scene asked for has depth 0, so instances down to depth 16 load and depth 17 is refused.
// This is what ends a scene that instances itself.
constexpr int MAX_INSTANCE_DEPTH = 16;
}

// `factories_` is already constructed when the body runs, so the engine's names can be registered
// here, ahead of those added later. `data` is kept by reference and must outlive the loader.
SceneLoader::SceneLoader(const DataFolder& data) : data_(data) { registerEngineTypes(*this); }

SceneLoader::~SceneLoader() = default;

// Adds the extension itself and does not check where the path leads; build and
// SceneTree::replaceScene call isSafeDataPath before they ask.
bool SceneLoader::sceneExists(const std::string& path) const { return data_.exists(path + ".json"); }

// Reads the file on every call and saves only the parsing: the kept JSON is used when the bytes
// are equal, so an edited scene is picked up by the next load. The pointer belongs to `parsed_`
// and lasts until a later call finds other bytes for the same path.
const Json* SceneLoader::parsed(const std::string& path, std::string& error) const {
    const std::string file = path + ".json";
    if (!isSafeDataPath(file)) {
        error = "scene path rejected, it leaves the data folder: " + path;
        return nullptr;
    }
    FileRead read = data_.readChecked(file);
    if (read.status == FileRead::Status::Missing) {
        error = "scene not found: " + file;
        return nullptr;
    }
    if (!read.ok()) {
        error = "scene " + file + ": " + read.reason;
        return nullptr;
    }
    const auto it = parsed_.find(path);
    if (it != parsed_.end() && it->second.bytes == read.bytes) return it->second.json.get();
    std::string parseError;
    std::optional<Json> j = parseJsonInput(read.bytes, parseError);
    // Only good files are kept: a bad one is reported on every try.
    if (!j || !j->is_object()) {
        error = "scene " + file + ": " + (j ? std::string("not a JSON object") : parseError);
        return nullptr;
    }
    // Bytes and JSON are replaced together, so the comparison above always speaks for the JSON
    // held. New entries in a std::map leave the others in place, which keeps an outer scene's JSON
    // valid while its instances are parsed.
    Parsed& kept = parsed_[path];
    kept.bytes = std::move(read.bytes);
    kept.json = std::make_unique<Json>(std::move(*j));
    return kept.json.get();
}

std::unique_ptr<Node> SceneLoader::load(const std::string& path, std::string& error) const {
    // One count for the whole load, passed by reference through every nested file. A count for
    // each file would not stop instances that multiply.
    Budget budget;
    return loadFile(path, 0, budget, error);
}

std::unique_ptr<Node> SceneLoader::loadFile(const std::string& path, int depth, Budget& budget,
                                            std::string& error) const {
    if (depth > MAX_INSTANCE_DEPTH) {
        error = "scene " + path + ": instances nested too deep (a cycle?)";
        return nullptr;
    }
    const std::string file = path + ".json";
    const Json* j = parsed(path, error);
    if (j == nullptr) return nullptr;
    auto node = build(*j, file, "", depth, budget, error);
    // Set after build, so when a scene's root is itself an instance the outer path replaces the
    // inner one. SceneTree::noteAdded reports this path when the node is spawned.
    if (node) node->sceneFile = path;
    return node;
}

// `parentPath` serves only the error messages. The order of the steps matters: properties go onto
// a finished instance and so override what its own file set, and finishLoad comes last, when the
// children are there.
std::unique_ptr<Node> SceneLoader::build(const Json& j, const std::string& file, const std::string& parentPath,
                                         int depth, Budget& budget, std::string& error) const {
    if (!j.is_object()) {
        error = "scene " + file + ", under " + (parentPath.empty() ? "/" : parentPath) + ": a node must be an object";
        return nullptr;
    }
    const std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "";
    const std::string nodePath = parentPath.empty() ? name : parentPath + "/" + name;
    auto fail = [&](const std::string& what) {
        error = "scene " + file + ", node " + (nodePath.empty() ? "(root)" : nodePath) + ": " + what;
        return nullptr;
    };
    // A misspelt member such as "propertys" is an error here; otherwise its content would be
    // dropped without a word.
    static const std::set<std::string> known = {"name", "type", "class", "instance", "properties", "groups", "children"};
    for (const auto& [key, value] : j.items()) {
        if (known.count(key) == 0) return fail("unknown member \"" + key + "\"");
    }

    // Counted before the node is made. An instance counts once here and its inner root counts
    // again, so instancing a scene of 3 nodes costs 4. Node 20000 passes and the next one fails.
    if (++budget.nodes > MAX_SCENE_NODES) {
        return fail("more than " + std::to_string(MAX_SCENE_NODES) + " nodes in one scene, instances included");
    }

    std::unique_ptr<Node> node;
    // "instance" wins over "class" and "type" when several are given.
    if (j.contains("instance")) {
        if (!j["instance"].is_string()) return fail("\"instance\" must be a scene path");
        const std::string inner = j["instance"].get<std::string>();
        if (!isSafeDataPath(inner + ".json")) return fail("instance \"" + inner + "\" leaves the data folder");
        if (!sceneExists(inner)) return fail("unknown instance \"" + inner + "\"");
        // The inner message is wrapped in this file and node, so an error in a nested scene reads
        // as a chain from the outermost file to the node at fault.
        std::string innerError;
        node = loadFile(inner, depth + 1, budget, innerError);
        if (!node) return fail(innerError);
        // Without a name here, the node keeps the one its own scene gave it.
        if (!name.empty()) node->name = name;
    } else {
        // Both keys look in the same registry; the choice only changes the wording of the error.
        // "class" wins when both are present.
        const char* kindKey = j.contains("class") ? "class" : "type";
        if (!j.contains(kindKey) || !j[kindKey].is_string()) return fail("needs a \"type\", \"class\" or \"instance\"");
        const std::string kind = j[kindKey].get<std::string>();
        const auto it = factories_.find(kind);
        if (it == factories_.end()) {
            return fail(std::string("unknown ") + kindKey + " \"" + kind + "\"");
        }
        node = it->second();
        node->name = name.empty() ? kind : name;
    }

    if (j.contains("properties")) {
        if (!j["properties"].is_object()) return fail("\"properties\" must be an object");
        for (const auto& [key, value] : j["properties"].items()) {
            try {
                // A false return means the node does not know the key, while a value it refuses
                // arrives as an exception. Both end the load.
                if (!node->setProperty(key, value)) return fail("unknown property \"" + key + "\"");
            } catch (const PropertyError& e) {
                return fail(e.what());
            } catch (const std::exception& e) {  // a JSON value of the wrong type among them
                return fail("bad property \"" + key + "\": " + e.what());
            }
        }
    }
    if (j.contains("groups")) {
        if (!j["groups"].is_array()) return fail("\"groups\" must be a list of names");
        for (const Json& g : j["groups"]) {
            if (!g.is_string()) return fail("\"groups\" must be a list of names");
            node->addToGroup(g.get<std::string>());
        }
    }
    if (j.contains("children")) {
        if (!j["children"].is_array()) return fail("\"children\" must be a list");
        for (const Json& c : j["children"]) {
            // Children listed beside an instance come after those its own scene made. A failed
            // child has already filled `error` with its own path, so null is passed on without
            // fail.
            auto child = build(c, file, nodePath.empty() ? node->name : nodePath, depth, budget, error);
            if (!child) return nullptr;
            node->addChild(std::move(child));
        }
    }
    try {
        // Children finish before their parent. The root of an instance gets here twice, once in
        // its own file and again after the outer properties, so finishLoad has to bear a second
        // call.
        node->finishLoad(data_);
    } catch (const PropertyError& e) {
        return fail(e.what());
    } catch (const std::exception& e) {
        return fail(std::string("cannot be loaded: ") + e.what());
    }
    return node;
}

// The strings are what scene files write under "type" or "class". Registering a name again
// replaces its factory.
void registerEngineTypes(SceneLoader& loader) {
    loader.registerType<Node>("Node");
    loader.registerType<Node2D>("Node2D");
    loader.registerType<CanvasLayer>("CanvasLayer");
    loader.registerType<Sprite>("Sprite");
    loader.registerType<Camera>("Camera");
    loader.registerType<AnimationPlayer>("AnimationPlayer");
    loader.registerType<Tween>("Tween");
    loader.registerType<Particles>("Particles");
    loader.registerType<AudioPlayer>("AudioPlayer");
    loader.registerType<CollisionShape>("CollisionShape");
    loader.registerType<KinematicBody>("KinematicBody");
    loader.registerType<StaticBody>("StaticBody");
    loader.registerType<Area>("Area");
    loader.registerType<Control>("Control");
    loader.registerType<Panel>("Panel");
    loader.registerType<Label>("Label");
    loader.registerType<TextureRect>("TextureRect");
    loader.registerType<Button>("Button");
    loader.registerType<VBoxContainer>("VBoxContainer");
    loader.registerType<HBoxContainer>("HBoxContainer");
    loader.registerType<MarginContainer>("MarginContainer");
}

}  // namespace qv
