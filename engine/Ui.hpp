#pragma once
#include <string>
#include <vector>

#include "engine/Node.hpp"
#include "engine/PixelFont.hpp"

namespace qv {

// Splits text into lines at most `maxWidth` pixels wide in `font`, at spaces
// (a word wider than a line is cut) and at newlines. Each line keeps the index
// of its first character in the text, so a typewriter count of the whole text
// maps onto the lines.
struct TextLine {
    std::u32string text;
    std::size_t start;
};
std::vector<TextLine> wrapText(const std::u32string& text, double maxWidth, const PixelFont& font);

// What the layout of a control reads and writes, as it was last seen.
struct LayoutMemo {
    Vec2 position, size, minSize;
    bool visible = true;
    std::string text, font;
    bool flag = false;
    double extra[4] = {0, 0, 0, 0};
    std::vector<const Node*> controls;  // the child controls, in order
};

// A rectangle of the user interface, placed relative to its parent control,
// or to its screen layer or world node.
class Control : public CanvasItem {
public:
    explicit Control(std::string nodeName = {}) : CanvasItem(std::move(nodeName)) { addTrait(CONTROL); }

    // Lays out this control and the controls under it, as the outermost one,
    // unless nothing the layout reads has changed since a layout that found
    // everything in place already (it would change nothing again). What is
    // hidden is laid out when it shows (and once at the start).
    void layoutIfChanged();

    Vec2 position;
    Vec2 size;
    Vec2 minSize;  // set by the scene; content may ask for more
    // While shown, the buttons in it can be walked with the keyboard focus
    // (a panel that opens over a layer that cannot).
    bool navigable = false;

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

protected:
    // Compares what the layout reads with the memo and updates it; true when
    // all was the same. A class whose contentMinSize() or layout() reads more
    // adds its fields.
    virtual bool keepLayoutInputs(LayoutMemo& memo) const;

private:
    bool keepSubtree();
    void markLaidOut();

    LayoutMemo memo_;
    bool layoutSettled_ = false;
    bool everLaidOut_ = false;  // by a layout of the outermost control, at least once
};

class Panel : public Control {
public:
    explicit Panel(std::string nodeName = {}) : Control(std::move(nodeName)) { addTrait(PANEL); }
    Color color{20, 24, 40, 230};
    Color border{240, 220, 160, 255};
    std::string texture;  // optional nine-slice-free picture, stretched
    bool setProperty(const std::string& key, const Json& value) override;
};

class Label : public Control {
public:
    explicit Label(std::string nodeName = {}) : Control(std::move(nodeName)) { addTrait(LABEL); }
    std::string text;
    // Characters shown; -1 shows all (the typewriter sets it).
    long visibleCharacters = -1;
    std::string font = "regular";
    Color color{255, 255, 255, 255};
    bool autowrap = false;
    enum class Align { Left, Center, Right } align = Align::Left;

    Vec2 contentMinSize() const override;
    // Decoded and wrapped again only when the text, width or font changed:
    // controls are laid out every frame, and a text may be long.
    const std::vector<TextLine>& lines() const;
    std::size_t characterCount() const;
    bool setProperty(const std::string& key, const Json& value) override;

protected:
    bool keepLayoutInputs(LayoutMemo& memo) const override;

private:
    mutable std::string laidOutText_;
    mutable double laidOutWidth_ = 0;
    mutable bool laidOut_ = false;
    mutable std::size_t characters_ = 0;
    mutable std::vector<TextLine> lines_;
};

class TextureRect : public Control {
public:
    explicit TextureRect(std::string nodeName = {}) : Control(std::move(nodeName)) { addTrait(TEXTURE_RECT); }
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
    std::string font = "regular";
    // Optional picture of two frames side by side: normal, pressed.
    std::string texture;
    bool disabled = false;
    // The close or back button of its dialog: Escape presses it; with
    // `cancelWhile` set, only while that node (a path from the button) is
    // shown: a toggle that also closes what it opened.
    bool cancel = false;
    std::string cancelWhile;
    // Keys that press it: "M", "Pad Y", ... (names as the platform gives them).
    std::vector<std::string> hotkeys;
    // Where the keyboard focus lands first in its layer.
    bool autofocus = false;
    int pressedFrames = 0;  // feedback: drawn pressed while above 0
    Signal<> pressed{this, "pressed"};

    Vec2 contentMinSize() const override;
    // The caption's width in pixels, measured again only when it changed.
    double textWidth() const;
    void press();
    void step() override;
    bool setProperty(const std::string& key, const Json& value) override;

protected:
    bool keepLayoutInputs(LayoutMemo& memo) const override;

private:
    mutable std::string measuredText_;
    mutable double measuredWidth_ = 0;
    mutable bool measured_ = false;
};

class BoxContainer : public Control {
public:
    BoxContainer(std::string nodeName, bool vertical) : Control(std::move(nodeName)), vertical_(vertical) {}
    double separation = 2;
    bool centerChildren = false;
    Vec2 contentMinSize() const override;
    void layout() override;
    bool setProperty(const std::string& key, const Json& value) override;

protected:
    bool keepLayoutInputs(LayoutMemo& memo) const override;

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

protected:
    bool keepLayoutInputs(LayoutMemo& memo) const override;
};

}  // namespace qv
