/*
 * Queues notices as text and turns the front one into draw items. show only appends; step, run
 * once a frame, ages the front text and has layOut rebuild items_ at that frame's height. age_
 * belongs to the front text alone, so it returns to 0 when that text is popped.
 */
#include "game/presentation/SaveNotice.hpp"

#include <algorithm>
#include <cmath>

#include "engine/PixelFont.hpp"
#include "engine/Ui.hpp"
#include "engine/Utf8.hpp"
#include "engine/View.hpp"

namespace qv {

namespace {

// The look of the menu's dialogs: their panel, gold edge and light text.
constexpr Color PANEL{26, 28, 44, 240};
constexpr Color EDGE{255, 205, 117, 255};
constexpr Color INK{244, 244, 244, 255};
constexpr double MARGIN = 4;
constexpr double PADDING = 4;
constexpr int TOP = 4;

}  // namespace

const char* SaveNotice::key(SaveTrouble trouble) {
    switch (trouble) {
        case SaveTrouble::NotKept:
            return "noticeNotKept";
        case SaveTrouble::NotSaved:
            return "noticeNotSaved";
        case SaveTrouble::Broken:
            return "noticeBroken";
    }
    return "noticeNotSaved";
}

void SaveNotice::show(std::string text) {
    // An empty text would hold up the queue for 300 frames with nothing to read.
    if (text.empty()) return;
    waiting_.push_back(std::move(text));
}

bool SaveNotice::step() {
    if (waiting_.empty()) {
        if (items_.empty()) return false;
        items_.clear();
        return true;
    }
    // This step leaves the screen empty for one frame; the next waiting text starts at age 0 on
    // the step after.
    if (age_ >= SHOWN_FRAMES) {
        waiting_.pop_front();
        age_ = 0;
        items_.clear();
        return true;
    }
    // In from above, a pause, and out the same way.
    const int in = std::min(age_, SLIDE_FRAMES);
    const int out = std::min(SHOWN_FRAMES - 1 - age_, SLIDE_FRAMES);
    // The nearer end of the notice's life sets its height: ages 0 and 299 give top -60, age 6
    // gives -28, and ages 12 to 287 rest at 4.
    const double shown = static_cast<double>(std::min(in, out)) / SLIDE_FRAMES;
    ++age_;
    layOut(static_cast<int>(std::lround(TOP - (1.0 - shown) * 64)));
    return true;
}

void SaveNotice::layOut(int top) {
    const PixelFont& font = PixelFont::regular();
    const double width = VIEW_WIDTH - 2 * MARGIN;
    std::vector<TextLine> lines = wrapText(decodeUtf8(waiting_.front()), width - 2 * PADDING, font);
    // Lines past the fourth are dropped before the height is worked out, so the panel fits what is
    // drawn.
    if (lines.size() > static_cast<std::size_t>(MAX_LINES)) lines.resize(MAX_LINES);
    const double height = static_cast<double>(lines.size()) * font.lineHeight() + 2 * PADDING - 1;
    items_.clear();
    DrawItem panel;
    panel.kind = DrawItem::Kind::Fill;
    panel.dst = {MARGIN, static_cast<double>(top), width, height};
    panel.color = PANEL;
    items_.push_back(panel);
    DrawItem edge = panel;
    edge.kind = DrawItem::Kind::Outline;
    edge.color = EDGE;
    items_.push_back(edge);
    double y = top + PADDING;
    for (const TextLine& line : lines) {
        DrawItem text;
        text.kind = DrawItem::Kind::Text;
        text.text = encodeUtf8(line.text);
        text.font = "regular";
        text.color = INK;
        // Rounded down so that a centred line starts on a whole pixel.
        text.at = {std::floor(MARGIN + (width - font.width(line.text)) / 2), y};
        items_.push_back(std::move(text));
        y += font.lineHeight();
    }
}

}  // namespace qv
