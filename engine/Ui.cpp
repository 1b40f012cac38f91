#include "engine/Ui.hpp"

#include <algorithm>

#include "engine/Utf8.hpp"

namespace qv {

const FontMetrics& fontMetrics(const std::string& name) {
    static const FontMetrics small{"4x6", 4, 7};
    static const FontMetrics normal{"5x7", 5, 8};
    return name == "4x6" ? small : normal;
}

std::vector<TextLine> wrapText(const std::u32string& text, std::size_t maxChars) {
    std::vector<TextLine> lines;
    maxChars = std::max<std::size_t>(maxChars, 1);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t newline = text.find(U'\n', start);
        const std::size_t hardEnd = newline == std::u32string::npos ? text.size() : newline;
        if (hardEnd - start <= maxChars) {
            lines.push_back({text.substr(start, hardEnd - start), start});
            start = hardEnd + 1;
            continue;
        }
        // Break at the last space that fits; a word longer than a line is cut.
        std::size_t cut = text.rfind(U' ', start + maxChars);
        if (cut == std::u32string::npos || cut <= start) {
            lines.push_back({text.substr(start, maxChars), start});
            start += maxChars;
        } else {
            lines.push_back({text.substr(start, cut - start), start});
            start = cut + 1;
        }
    }
    return lines;
}

Vec2 Control::combinedMinSize() const {
    const Vec2 c = contentMinSize();
    return {std::max(c.x, minSize.x), std::max(c.y, minSize.y)};
}

void Control::layout() {
    for (const auto& c : children()) {
        if (auto* ctl = dynamic_cast<Control*>(c.get())) {
            if (ctl->size.x <= 0 && ctl->size.y <= 0) ctl->size = ctl->combinedMinSize();
            ctl->layout();
        }
    }
}

Vec2 Control::origin() const {
    Vec2 sum = position;
    for (const Node* n = parent(); n != nullptr; n = n->parent()) {
        if (const auto* c = dynamic_cast<const Control*>(n)) {
            sum += c->position;
            continue;
        }
        if (const auto* n2 = dynamic_cast<const Node2D*>(n)) {
            sum += n2->globalPosition();
        }
        break;
    }
    return sum;
}

bool Control::inWorld() const {
    for (const Node* n = parent(); n != nullptr; n = n->parent()) {
        if (dynamic_cast<const Control*>(n) != nullptr) continue;
        return dynamic_cast<const Node2D*>(n) != nullptr;
    }
    return false;
}

bool Control::setProperty(const std::string& key, const Json& value) {
    if (key == "position") position = vec2From(value);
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
    constexpr std::size_t UNWRAPPED = static_cast<std::size_t>(-1);
    const FontMetrics& f = fontMetrics(font);
    const std::size_t width = !autowrap || size.x <= 0 ? UNWRAPPED
                                                       : static_cast<std::size_t>(std::min(size.x, 1.0e6)) /
                                                             static_cast<std::size_t>(f.advance);
    if (laidOut_ && width == laidOutWidth_ && text == laidOutText_) return lines_;
    const std::u32string chars = decodeUtf8(text);
    lines_ = wrapText(chars, width == UNWRAPPED ? chars.size() + 1 : width);
    characters_ = chars.size();
    laidOutText_ = text;
    laidOutWidth_ = width;
    laidOut_ = true;
    return lines_;
}

std::size_t Label::characterCount() const {
    lines();
    return characters_;
}

Vec2 Label::contentMinSize() const {
    const FontMetrics& f = fontMetrics(font);
    const auto& ls = lines();
    std::size_t widest = 0;
    for (const auto& l : ls) widest = std::max(widest, l.text.size());
    const double w = autowrap ? std::max(size.x, minSize.x) : static_cast<double>(widest * f.advance);
    return {w, static_cast<double>(std::max<std::size_t>(ls.size(), 1) * f.lineHeight)};
}

bool Label::setProperty(const std::string& key, const Json& value) {
    if (key == "text") text = value.get<std::string>();
    else if (key == "font") font = value.get<std::string>();
    else if (key == "color") color = colorFrom(value);
    else if (key == "autowrap") autowrap = value.get<bool>();
    else if (key == "visibleCharacters") visibleCharacters = static_cast<long>(wholeFrom(value, -1, 1L << 30));
    else if (key == "align") {
        const std::string a = value.get<std::string>();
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

Vec2 Button::contentMinSize() const {
    const FontMetrics& f = fontMetrics(font);
    const double w = static_cast<double>(characterCount() * f.advance) + 8;
    return {std::max(16.0, w), std::max(16.0, static_cast<double>(f.lineHeight) + 8)};
}

std::size_t Button::characterCount() const {
    if (countedText_ != text || (characters_ == 0 && !text.empty())) {
        characters_ = decodeUtf8(text).size();
        countedText_ = text;
    }
    return characters_;
}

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
    else return Control::setProperty(key, value);
    return true;
}

Vec2 BoxContainer::contentMinSize() const {
    Vec2 total;
    int shown = 0;
    for (const auto& c : children()) {
        const auto* ctl = dynamic_cast<const Control*>(c.get());
        if (ctl == nullptr || !ctl->visible) continue;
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

void BoxContainer::layout() {
    const Vec2 need = contentMinSize();
    if (size.x < need.x) size.x = need.x;
    if (size.y < need.y) size.y = need.y;
    double along = 0;
    if (centerChildren) along = ((vertical_ ? size.y - need.y : size.x - need.x)) / 2;
    for (const auto& c : children()) {
        auto* ctl = dynamic_cast<Control*>(c.get());
        if (ctl == nullptr || !ctl->visible) continue;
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
        ctl->layout();
    }
}

bool BoxContainer::setProperty(const std::string& key, const Json& value) {
    if (key == "separation") separation = realFrom(value, -MAX_COORDINATE, MAX_COORDINATE);
    else if (key == "center") centerChildren = value.get<bool>();
    else return Control::setProperty(key, value);
    return true;
}

Vec2 MarginContainer::contentMinSize() const {
    Vec2 inner;
    for (const auto& c : children()) {
        if (const auto* ctl = dynamic_cast<const Control*>(c.get()); ctl != nullptr && ctl->visible) {
            const Vec2 m = ctl->combinedMinSize();
            inner = {std::max(inner.x, m.x), std::max(inner.y, m.y)};
        }
    }
    return {inner.x + marginLeft + marginRight, inner.y + marginTop + marginBottom};
}

void MarginContainer::layout() {
    const Vec2 need = contentMinSize();
    if (size.x < need.x) size.x = need.x;
    if (size.y < need.y) size.y = need.y;
    for (const auto& c : children()) {
        if (auto* ctl = dynamic_cast<Control*>(c.get())) {
            ctl->position = {marginLeft, marginTop};
            ctl->size = {size.x - marginLeft - marginRight, size.y - marginTop - marginBottom};
            ctl->layout();
        }
    }
}

bool MarginContainer::setProperty(const std::string& key, const Json& value) {
    if (key == "margins") {
        marginLeft = realFrom(value.at(0), -MAX_COORDINATE, MAX_COORDINATE);
        marginTop = realFrom(value.at(1), -MAX_COORDINATE, MAX_COORDINATE);
        marginRight = realFrom(value.at(2), -MAX_COORDINATE, MAX_COORDINATE);
        marginBottom = realFrom(value.at(3), -MAX_COORDINATE, MAX_COORDINATE);
        return true;
    }
    return Control::setProperty(key, value);
}

}  // namespace qv
