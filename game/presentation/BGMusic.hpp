#pragma once
#include <string>

#include "engine/Node.hpp"

namespace qv {

// The music player of a scene. It loops its track, stays silent while the
// sound is off, and a track chosen again in the next scene carries on.
class BGMusic : public Node {
public:
    using Node::Node;

    void setCustomMusic(const std::string& path);
    void startMusic();
    void stopMusic();
    // Follows a change of the sound setting at once.
    void applySoundSetting();

private:
    std::string track_;
    bool stopped_ = false;
};

}  // namespace qv
