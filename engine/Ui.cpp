/*
 * Sizes and places the controls of a user interface, and wraps and measures the text they show.
 * Sizes are asked from the bottom up, as a container adds up the combinedMinSize() of its
 * children, and then given from the top down, as its layout() sets each child's rectangle before
 * going into that child. layoutIfChanged() drives this for an outermost control: it compares the
 * subtree with its memos, lays it out when something differs, and compares again. That works only
 * if each class puts whatever its measuring or placing reads into keepLayoutInputs().
 */
#include "engine/Ui.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Utf8.hpp"

namespace qv {

// Greedy: takes characters until one no longer fits, then goes back to the last space. With
// letters and spaces advancing 6 and a maxWidth of 17, "ab cd" reaches 23 at the "c", so it
// becomes "ab" starting at 0 and "cd" starting at 3. The space or newline at a break belongs to
// neither line. Empty text gives no lines, and a newline at the very end adds no empty one.
std::vector<TextLine> wrapText(const std::u32string& text, double maxWidth, const PixelFont& font) {
    std::vector<TextLine> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t i = start;
        int width = 0;  // of text[start, i) plus the gap after it
        std::size_t lastSpace = std::u32string::npos;
        for (; i < text.size() && text[i] != U'\n'; ++i) {
            // The advance includes the gap after a glyph, which may hang over the edge, hence the
            // 1 taken off below: three letters of 6 make 18 but fit in 17.
            const int next = width + font.advance(text[i]);
            // A space may stand past the edge: the line breaks there.
            if (text[i] == U' ') lastSpace = i;
            else if (next - 1 > maxWidth) break;
            width = next;
        }
        if (i >= text.size() || text[i] == U'\n') {
            lines.push_back({text.substr(start, i - start), start});
            start = i + 1;
        } else if (lastSpace != std::u32string::npos && lastSpace > start) {
            lines.push_back({text.substr(start, lastSpace - start), start});
            start = lastSpace + 1;
        } else {
            // At least one character is taken even when it alone is too wide. Otherwise start
            // would stay put and the loop would never end.
            const std::size_t end = std::max(i, start + 1);  // a word wider than the line is cut
            lines.push_back({text.substr(start, end - start), start});
            start = end;
        }
    }
    return lines;
}

Vec2 Control::combinedMinSize() const {
    const Vec2 c = contentMinSize();
    return {std::max(c.x, minSize.x), std::max(c.y, minSize.y)};
}

// A plain control leaves its children where they are and only gives a size to those that have none
// on either axis. A child with just one side set keeps both sides as they are.
void Control::layout() {
    for (const auto& c : children()) {
        if (c->is(CONTROL)) {
            auto* ctl = static_cast<Control*>(c.get());
            if (ctl->size.x <= 0 && ctl->size.y <= 0) ctl->size = ctl->combinedMinSize();
            ctl->layout();
        }
    }
}

namespace {

// Keeps `value` in `slot`; true when it was there already.
template <typename T>
bool keep(T& slot, const T& value) {
    if (slot == value) return true;
    slot = value;
    return false;
}

}  // namespace

// Overrides call this first and then add their own fields. The memo is brought up to date even
// when the answer is false, so the next comparison is against what was seen now.
bool Control::keepLayoutInputs(LayoutMemo& m) const {
    bool same = keep(m.position, position);
    // keep() stands before "&& same" on purpose: the other way round, the first difference would
    // skip the remaining slots and leave old values in them.
    same = keep(m.size, size) && same;
    same = keep(m.minSize, minSize) && same;
    same = keep(m.visible, visible) && same;
    std::size_t n = 0;
    for (const auto& c : children()) {
        if (!c->is(CONTROL)) continue;
        if (n < m.controls.size() && m.controls[n] == c.get()) {
            ++n;
            continue;
        }
        // From the first mismatch on, the list is cut and rebuilt. With A, B, C remembered and A,
        // C present, it is cut to A, then C is added. The pointers are only compared, never
        // followed.
        m.controls.resize(n);
        m.controls.push_back(c.get());
        ++n;
        same = false;
    }
    // Children were removed from the end: all that are left matched, but the memo is longer.
    if (n != m.controls.size()) {
        m.controls.resize(n);
        same = false;
    }
    return same;
}

// Goes through the whole subtree even after a difference, because each memo must be current before
// the layout runs.
bool Control::keepSubtree() {
    bool same = keepLayoutInputs(memo_);
    // What a hidden control holds waits until it shows: its memo holds it
    // hidden, so showing it is a change that lays it out.
    if (!visible && everLaidOut_) return same;
    for (const auto& c : children()) {
        if (!c->is(CONTROL)) continue;
        auto* ctl = static_cast<Control*>(c.get());
        ctl->layoutSettled_ = false;  // laid out by us, not on its own
        same = ctl->keepSubtree() && same;
    }
    return same;
}

namespace {

// Whether `node` and the nodes over it up to their screen layer are shown.
bool shownFrom(const Node* node) {
    for (const Node* n = node; n != nullptr; n = n->parent()) {
        if (n->is(Node::CANVAS_ITEM)) {
            if (!static_cast<const CanvasItem*>(n)->visible) return false;
        } else if (n->is(Node::CANVAS_LAYER)) {
            return static_cast<const CanvasLayer*>(n)->visible;
        }
    }
    return true;
}

}  // namespace

void Control::layoutIfChanged() {
    // Most controls of a scene are hidden at any time (the closed dialogs,
    // the pages of a panel): under a hidden layer or node a control is not
    // compared, let alone laid out, until it shows. The first time it is, so
    // a scene starts with everything in place.
    if (everLaidOut_ && !shownFrom(parent())) {
        // The memos are not updated while hidden, so this makes sure that a layout runs on
        // showing, even if they happen to match.
        layoutSettled_ = false;
        return;
    }
    // keepSubtree() has to run first, also when the layout is not settled: it records the state
    // before the layout, which the comparison at the end needs.
    if (keepSubtree() && layoutSettled_) return;
    if (size.x <= 0 && size.y <= 0) size = combinedMinSize();
    layout();
    markLaidOut();
    // Settled when the layout found everything where it put it.
    layoutSettled_ = keepSubtree();
}

void Control::markLaidOut() {
    everLaidOut_ = true;
    for (const auto& c : children()) {
        if (c->is(CONTROL)) static_cast<Control*>(c.get())->markLaidOut();
    }
}

// Adds up positions through the unbroken chain of parent controls; the first other node ends the
// walk and counts only if it is a Node2D. A control at (3, 4) in a panel at (10, 20) under a
// Node2D at (100, 50) gives (113, 74).
Vec2 Control::origin() const {
    Vec2 sum = position;
    for (const Node* n = parent(); n != nullptr; n = n->parent()) {
        if (n->is(CONTROL)) {
            sum += static_cast<const Control*>(n)->position;
            continue;
        }
        if (n->is(NODE_2D)) sum += static_cast<const Node2D*>(n)->globalPosition();
        break;
    }
    return sum;
}

// The nearest ancestor that is not a control decides; without one the answer is false.
bool Control::inWorld() const {
    for (const Node* n = parent(); n != nullptr; n = n->parent()) {
        if (n->is(CONTROL)) continue;
        return n->is(NODE_2D);
    }
    return false;
}

// Each class takes its own keys and hands the rest to its base. Nothing is laid out here: the next
// layoutIfChanged() notices the new values through the memo.
bool Control::setProperty(const std::string& key, const Json& value) {
    if (key == "navigable") navigable = value.get<bool>();
    else if (key == "position") position = vec2From(value);
    else if (key == "size") size = vec2From(value);
    else if (key == "minSize") minSize = vec2From(value);
    else return CanvasItem::setProperty(key, value);
    return true;
}

bool Panel::setProperty(const std::string& key, const Json& value) {
    if (key == "color") color = colorFrom(value);
    else if (key == "border") border = colorFrom(value);
    else if (key == "texture") texture = dataPathFrom(value);
    else return Control::setProperty(key, value);
    return true;
}

const std::vector<TextLine>& Label::lines() const {
    // Without wrapping, or before a width is known, the limit is so large that in practice only
    // newlines break lines.
    const double width = autowrap && size.x > 0 ? size.x : 1e9;
    if (laidOut_ && width == laidOutWidth_ && text == laidOutText_) return lines_;
    const std::u32string chars = decodeUtf8(text);
    lines_ = wrapText(chars, width, PixelFont::regular());
    // Counts the whole text, including the spaces and newlines that wrapping leaves out: "ab cd"
    // on two lines is 5, not 4. This matches the start indices of the lines.
    characters_ = chars.size();
    laidOutText_ = text;
    laidOutWidth_ = width;
    laidOut_ = true;
    return lines_;
}

bool Label::keepLayoutInputs(LayoutMemo& m) const {
    bool same = Control::keepLayoutInputs(m);
    same = keep(m.text, text) && same;
    same = keep(m.font, font) && same;
    return keep(m.flag, autowrap) && same;
}

std::size_t Label::characterCount() const {
    lines();
    return characters_;
}

Vec2 Label::contentMinSize() const {
    const PixelFont& f = PixelFont::regular();
    const auto& ls = lines();
    int widest = 0;
    for (const auto& l : ls) widest = std::max(widest, f.width(l.text));
    // A wrapped label reports the width it has, since its lines follow from that width; its widest
    // line would make it shrink. The height allows for one line even when there is no text.
    const double w = autowrap ? std::max(size.x, minSize.x) : static_cast<double>(widest);
    return {w, static_cast<double>(std::max<std::size_t>(ls.size(), 1) * static_cast<std::size_t>(f.lineHeight()))};
}

bool Label::setProperty(const std::string& key, const Json& value) {
    if (key == "text") text = value.get<std::string>();
    else if (key == "font") font = value.get<std::string>();
    else if (key == "color") color = colorFrom(value);
    else if (key == "autowrap") autowrap = value.get<bool>();
    else if (key == "visibleCharacters") visibleCharacters = static_cast<long>(wholeFrom(value, -1, 1L << 30));
    else if (key == "align") {
        const std::string a = value.get<std::string>();
        // Any other word aligns left.
        align = a == "center" ? Align::Center : a == "right" ? Align::Right : Align::Left;
    } else return Control::setProperty(key, value);
    return true;
}

bool TextureRect::setProperty(const std::string& key, const Json& value) {
    if (key == "texture") texture = dataPathFrom(value);
    else if (key == "hframes") hframes = intFrom(value, 1, MAX_FRAMES);
    else if (key == "frame") frame = intFrom(value, 0, MAX_FRAMES - 1);
    else return Control::setProperty(key, value);
    return true;
}

Button::Button(std::string nodeName) : Control(std::move(nodeName)) {
    addTrait(BUTTON);
    minSize = {16, 16};
}

// Leaves 4 pixels on each side of the caption, but never goes below 16: a caption of 30 asks for
// 38, one of 5 for 16.
Vec2 Button::contentMinSize() const {
    const PixelFont& f = PixelFont::regular();
    const double w = textWidth() + 8;
    return {std::max(16.0, w), std::max(16.0, static_cast<double>(f.lineHeight()) + 8)};
}

bool Button::keepLayoutInputs(LayoutMemo& m) const {
    bool same = Control::keepLayoutInputs(m);
    same = keep(m.text, text) && same;
    return keep(m.font, font) && same;
}

double Button::textWidth() const {
    if (!measured_ || measuredText_ != text) {
        measuredWidth_ = PixelFont::regular().width(decodeUtf8(text));
        measuredText_ = text;
        measured_ = true;
    }
    return measuredWidth_;
}

// The count is set before the handlers run, so they already see the button as pressed; step() then
// takes it down by one per call. The signal still tidies its connections after the last handler,
// so a handler must not free this button on the spot.
void Button::press() {
    pressedFrames = 6;
    pressed.emit();
}

void Button::step() {
    if (pressedFrames > 0) --pressedFrames;
}

bool Button::setProperty(const std::string& key, const Json& value) {
    if (key == "text") text = value.get<std::string>();
    else if (key == "font") font = value.get<std::string>();
    else if (key == "texture") texture = value.get<std::string>();
    else if (key == "disabled") disabled = value.get<bool>();
    else if (key == "cancel") cancel = value.get<bool>();
    else if (key == "cancelWhile") {
        // Naming a node implies cancel. Of this key and "cancel", the one set last decides the
        // flag.
        cancel = true;
        cancelWhile = value.get<std::string>();
    } else if (key == "hotkeys") hotkeys = value.get<std::vector<std::string>>();
    else if (key == "autofocus") autofocus = value.get<bool>();
    else return Control::setProperty(key, value);
    return true;
}

// Adds up along the box and takes the largest across it. Two shown children of 10 x 8 and 20 x 8
// in a vertical box with separation 2 need 20 x 18. Hidden children take neither room nor a gap.
Vec2 BoxContainer::contentMinSize() const {
    Vec2 total;
    int shown = 0;
    for (const auto& c : children()) {
        if (!c->is(CONTROL)) continue;
        const auto* ctl = static_cast<const Control*>(c.get());
        if (!ctl->visible) continue;
        const Vec2 m = ctl->combinedMinSize();
        if (vertical_) {
            total.x = std::max(total.x, m.x);
            total.y += m.y;
        } else {
            total.x += m.x;
            total.y = std::max(total.y, m.y);
        }
        ++shown;
    }
    if (shown > 1) (vertical_ ? total.y : total.x) += separation * (shown - 1);
    return total;
}

// Each control has its own memo, so other classes may use the same slots for other fields. The
// direction is left out because it is fixed at construction.
bool BoxContainer::keepLayoutInputs(LayoutMemo& m) const {
    bool same = Control::keepLayoutInputs(m);
    same = keep(m.extra[0], separation) && same;
    return keep(m.flag, centerChildren) && same;
}

// The box grows to its need but does not shrink by itself. Children get their minimum along the
// box and its full size across it.
void BoxContainer::layout() {
    const Vec2 need = contentMinSize();
    if (size.x < need.x) size.x = need.x;
    if (size.y < need.y) size.y = need.y;
    double along = 0;
    // Half the spare room goes before the first child: a height of 40 with a need of 18 starts at
    // 11.
    if (centerChildren) along = ((vertical_ ? size.y - need.y : size.x - need.x)) / 2;
    for (const auto& c : children()) {
        if (!c->is(CONTROL)) continue;
        auto* ctl = static_cast<Control*>(c.get());
        if (!ctl->visible) continue;
        const Vec2 m = ctl->combinedMinSize();
        if (vertical_) {
            ctl->position = {0, along};
            ctl->size = {size.x, m.y};
            along += m.y + separation;
        } else {
            ctl->position = {along, 0};
            ctl->size = {m.x, size.y};
            along += m.x + separation;
        }
        // Comes after the size is set, because a container places its own children by it.
        ctl->layout();
    }
}

bool BoxContainer::setProperty(const std::string& key, const Json& value) {
    if (key == "separation") separation = realFrom(value, -MAX_COORDINATE, MAX_COORDINATE);
    else if (key == "center") centerChildren = value.get<bool>();
    else return Control::setProperty(key, value);
    return true;
}

// Children lie on top of each other, so the largest shown one counts on each axis, not the sum.
Vec2 MarginContainer::contentMinSize() const {
    Vec2 inner;
    for (const auto& c : children()) {
        if (!c->is(CONTROL)) continue;
        if (const auto* ctl = static_cast<const Control*>(c.get()); ctl->visible) {
            const Vec2 m = ctl->combinedMinSize();
            inner = {std::max(inner.x, m.x), std::max(inner.y, m.y)};
        }
    }
    return {inner.x + marginLeft + marginRight, inner.y + marginTop + marginBottom};
}

bool MarginContainer::keepLayoutInputs(LayoutMemo& m) const {
    bool same = Control::keepLayoutInputs(m);
    same = keep(m.extra[0], marginLeft) && same;
    same = keep(m.extra[1], marginTop) && same;
    same = keep(m.extra[2], marginRight) && same;
    return keep(m.extra[3], marginBottom) && same;
}

// Every child gets the same rectangle inside the margins, hidden ones too: 100 x 50 with margins
// of 4, 2, 4, 2 gives 92 x 46 at (4, 2).
void MarginContainer::layout() {
    const Vec2 need = contentMinSize();
    if (size.x < need.x) size.x = need.x;
    if (size.y < need.y) size.y = need.y;
    for (const auto& c : children()) {
        if (c->is(CONTROL)) {
            auto* ctl = static_cast<Control*>(c.get());
            ctl->position = {marginLeft, marginTop};
            ctl->size = {size.x - marginLeft - marginRight, size.y - marginTop - marginBottom};
            ctl->layout();
        }
    }
}

bool MarginContainer::setProperty(const std::string& key, const Json& value) {
    if (key == "margins") {
        // The order is left, top, right, bottom. All four must be there: at() throws for a missing
        // entry, and the margins read before it stay set.
        marginLeft = realFrom(value.at(0), -MAX_COORDINATE, MAX_COORDINATE);
        marginTop = realFrom(value.at(1), -MAX_COORDINATE, MAX_COORDINATE);
        marginRight = realFrom(value.at(2), -MAX_COORDINATE, MAX_COORDINATE);
        marginBottom = realFrom(value.at(3), -MAX_COORDINATE, MAX_COORDINATE);
        return true;
    }
    return Control::setProperty(key, value);
}

}  // namespace qv
