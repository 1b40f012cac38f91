#pragma once

namespace qv {

class SceneLoader;

// Registers the story world's classes by name for the scene files.
void registerStoryClasses(SceneLoader& loader);

}  // namespace qv
