#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Node.hpp"

namespace qv {

class DataFolder;

// Builds node trees from scene files: JSON under the data folder, found by
// path without extension. Engine types and game classes come from one
// registry; a node may instance another scene file.
class SceneLoader {
public:
    using Factory = std::function<std::unique_ptr<Node>()>;

    explicit SceneLoader(const DataFolder& data);
    ~SceneLoader();

    template <typename T>
    void registerType(const std::string& name) {
        factories_[name] = [] { return std::make_unique<T>(); };
    }
    bool sceneExists(const std::string& path) const;

    // The most nodes one scene may make, its instances included. The largest
    // scene of the game, chapter 1's act 7, makes 287; a limit far above
    // that still stops a file whose instances multiply (8 wide and 10 deep
    // would be a billion nodes) before it eats the memory.
    static constexpr int MAX_SCENE_NODES = 20000;

    // The tree of a scene, or nothing with `error` naming the file and node.
    // A property a node refuses (a wrong type, a number out of range, a
    // PropertyError) and a node's finishLoad that refuses are errors too.
    std::unique_ptr<Node> load(const std::string& path, std::string& error) const;

private:
    // The nodes one load has made so far, instances included.
    struct Budget {
        int nodes = 0;
    };
    std::unique_ptr<Node> build(const Json& j, const std::string& file, const std::string& nodePath, int depth,
                                Budget& budget, std::string& error) const;
    std::unique_ptr<Node> loadFile(const std::string& path, int depth, Budget& budget, std::string& error) const;
    // The parsed scene file. Parsed once for as long as its bytes stay the
    // same (an obstacle is instanced many times a level).
    const Json* parsed(const std::string& path, std::string& error) const;

    const DataFolder& data_;
    std::map<std::string, Factory> factories_;
    struct Parsed {
        std::string bytes;
        std::unique_ptr<Json> json;
    };
    mutable std::map<std::string, Parsed> parsed_;
};

// Registers the engine's own node types ("Node", "Node2D", "Sprite", ...).
void registerEngineTypes(SceneLoader& loader);

}  // namespace qv
