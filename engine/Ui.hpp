#pragma once
#include <string>
#include <vector>

#include "engine/Node.hpp"

namespace qv {

// The monospace pixel fonts the game draws with.
struct FontMetrics {
    std::string name;
    int advance;     // pixels per character
    int lineHeight;  // pixels per line
};
const FontMetrics& fontMetrics(const std::string& name);

// Splits text into lines of at most `maxChars` characters at spaces. Each
// line keeps the index of its first character in the text, so a typewriter
// count of the whole text maps onto the lines.
struct TextLine {
    std::u32string text;
    std::size_t start;
};
std::vector<TextLine> wrapText(const std::u32string& text, std::size_t maxChars);

// A rectangle of the user interface, placed relative to its parent control,
// or to its screen layer or world node.
class Control : public CanvasItem {
public:
    explicit Control(std::string nodeName = {}) : CanvasItem(std::move(nodeName)) { addTrait(CONTROL); }

    Vec2 position;
    Vec2 size;
    Vec2 minSize;  // set by the scene; content may ask for more

    // The size the content needs.
    virtual Vec2 contentMinSize() const { return minSize; }
    Vec2 combinedMinSize() const;
    // Places the children (containers override it).
    virtual void layout();
    // Top left in the space this control is drawn in (screen or world).
    Vec2 origin() const;
    Rect rect() const { const Vec2 o = origin(); return {o.x, o.y, size.x, size.y}; }
    // Drawn in the world (under a Node2D) rather than on a screen layer.
    bool inWorld() const;
    bool setProperty(const std::string& key, const Json& value) override;
};

class Panel : public Control {
public:
    using Control::Control;
    Color color{20, 24, 40, 230};
    Color border{240, 220, 160, 255};
    std::string texture;  // optional nine-slice-free picture, stretched
    bool setProperty(const std::string& key, const Json& value) override;
};

class Label : public Control {
public:
    using Control::Control;
    std::string text;
    // Characters shown; -1 shows all (the typewriter sets it).
    long visibleCharacters = -1;
    std::string font = "5x7";
    Color color{255, 255, 255, 255};
    bool autowrap = false;
    enum class Align { Left, Center, Right } align = Align::Left;

    Vec2 contentMinSize() const override;
    // Decoded and wrapped again only when the text, width or font changed:
    // controls are laid out every frame, and a text may be long.
    const std::vector<TextLine>& lines() const;
    std::size_t characterCount() const;
    bool setProperty(const std::string& key, const Json& value) override;

private:
    mutable std::string laidOutText_;
    mutable std::size_t laidOutWidth_ = 0;
    mutable bool laidOut_ = false;
    mutable std::size_t characters_ = 0;
    mutable std::vector<TextLine> lines_;
};

class TextureRect : public Control {
public:
    using Control::Control;
    std::string texture;
    int hframes = 1;
    int frame = 0;
    bool setProperty(const std::string& key, const Json& value) override;
};

// A tap inside a visible button of a shown layer presses it.
class Button : public Control {
public:
    explicit Button(std::string nodeName = {});
    std::string text;
    std::string font = "5x7";
    // Optional picture of two frames side by side: normal, pressed.
    std::string texture;
    bool disabled = false;
    int pressedFrames = 0;  // feedback: drawn pressed while above 0
    Signal<> pressed{this, "pressed"};

private:
    mutable std::string countedText_;
    mutable std::size_t characters_ = 0;

public:

    Vec2 contentMinSize() const override;
    // Counted again only when the text changed.
    std::size_t characterCount() const;
    void press();
    void step() override;
    bool setProperty(const std::string& key, const Json& value) override;
};

class BoxContainer : public Control {
public:
    BoxContainer(std::string nodeName, bool vertical) : Control(std::move(nodeName)), vertical_(vertical) {}
    double separation = 2;
    bool centerChildren = false;
    Vec2 contentMinSize() const override;
    void layout() override;
    bool setProperty(const std::string& key, const Json& value) override;

private:
    bool vertical_;
};

class VBoxContainer : public BoxContainer {
public:
    explicit VBoxContainer(std::string nodeName = {}) : BoxContainer(std::move(nodeName), true) {}
};

class HBoxContainer : public BoxContainer {
public:
    explicit HBoxContainer(std::string nodeName = {}) : BoxContainer(std::move(nodeName), false) {}
};

class MarginContainer : public Control {
public:
    using Control::Control;
    double marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
    Vec2 contentMinSize() const override;
    void layout() override;
    bool setProperty(const std::string& key, const Json& value) override;
};

}  // namespace qv
