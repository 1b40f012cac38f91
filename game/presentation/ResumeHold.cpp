#include "game/presentation/ResumeHold.hpp"

#include "engine/View.hpp"

namespace qv {

namespace {

// The look of the save notice: the menu dialogs' panel and gold edge.
constexpr Color DIM{12, 14, 28, 140};
constexpr Color PANEL{26, 28, 44, 240};
constexpr Color EDGE{255, 205, 117, 255};
constexpr Color INK{244, 244, 244, 255};
constexpr double PANEL_SIZE = 32;
constexpr double BAR_W = 5;
constexpr double BAR_H = 16;
constexpr double BAR_GAP = 6;

DrawItem fill(Rect r, Color c) {
    DrawItem item;
    item.kind = DrawItem::Kind::Fill;
    item.dst = r;
    item.color = c;
    return item;
}

// A dimmed field and a pause sign in the middle: two bars, no words, so it
// reads the same in every language.
std::vector<DrawItem> pauseSign() {
    const double cx = VIEW_WIDTH / 2, cy = VIEW_HEIGHT / 2;
    std::vector<DrawItem> items;
    items.push_back(fill({0, 0, VIEW_WIDTH, VIEW_HEIGHT}, DIM));
    const Rect panel{cx - PANEL_SIZE / 2, cy - PANEL_SIZE / 2, PANEL_SIZE, PANEL_SIZE};
    items.push_back(fill(panel, PANEL));
    DrawItem edge = fill(panel, EDGE);
    edge.kind = DrawItem::Kind::Outline;
    items.push_back(edge);
    items.push_back(fill({cx - BAR_GAP / 2 - BAR_W, cy - BAR_H / 2, BAR_W, BAR_H}, INK));
    items.push_back(fill({cx + BAR_GAP / 2, cy - BAR_H / 2, BAR_W, BAR_H}, INK));
    return items;
}

}  // namespace

bool ResumeHold::begin(GlobalLifes& state, const Node* level, int frame) {
    if (level == nullptr || holding() || !state.playGateOpen()) return false;
    state.pause = true;
    level_ = level;
    since_ = frame;
    items_ = pauseSign();
    return true;
}

bool ResumeHold::step(GlobalLifes& state, const Node* root, const InputState& input, int inputFrame) {
    if (!holding()) return false;
    // (a new scene, or a new level that reset the flags as it started)
    const bool otherScene = root != level_ || !state.pause;
    if (!otherScene && !(inputFrame > since_ && (input.tabPressed || input.acceptPressed))) return false;
    if (!otherScene) state.pause = false;
    level_ = nullptr;
    items_.clear();
    return true;
}

}  // namespace qv
