/*
 * Turns a scene tree into a flat list of draw items, ordered so that later items cover earlier
 * ones. The tree is first walked into entries with a summed z, with screen layers set aside for
 * walks of their own; each group is then sorted by z and painted into items. World nodes go
 * through the current camera, while layers are painted without one. Picture sizes come from a
 * cache that reads file headers, and a size of zero tells the painting code that a picture can't
 * be used.
 */
#include "engine/Draw.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Camera.hpp"
#include "engine/Console.hpp"
#include "engine/Files.hpp"
#include "engine/SceneTree.hpp"
#include "engine/Ui.hpp"
#include "engine/Utf8.hpp"
#include "engine/Visuals.hpp"

namespace qv {

// Failures are cached as {0, 0} too, so a broken picture is read and reported once per path, not
// on every frame. A file that changes later keeps its first answer.
std::pair<int, int> TextureSizes::size(const std::string& path) {
    const auto it = cache_.find(path);
    if (it != cache_.end()) return it->second;
    std::pair<int, int> wh{0, 0};
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then 4 each for width and height, hence the offsets 16 and 20 below.
    const auto bytes = data_.readPrefix(path, 24);
    // PNG: 8-byte signature, then the IHDR chunk with width and height.
    if (bytes && bytes->size() >= 24 && bytes->compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) {
        auto be32 = [&](std::size_t at) {
            // Read as unsigned, since a plain char of 0x80 or more could be negative and spoil the
            // bits above it.
            const auto* b = reinterpret_cast<const unsigned char*>(bytes->data() + at);
            return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
        };
        // Sizes beyond any picture of ours are as good as broken.
        constexpr std::uint32_t MAX_SIDE = 16384;
        const std::uint32_t w = be32(16);
        const std::uint32_t h = be32(20);
        if (w > 0 && h > 0 && w <= MAX_SIDE && h <= MAX_SIDE) wh = {static_cast<int>(w), static_cast<int>(h)};
    }
    // Both sides are set together or not at all, so testing the width is enough. The last reason
    // also covers files that are too short and sides that are zero or too large.
    if (wh.first == 0 && console_ != nullptr) {
        const char* why = !bytes ? "missing or unreadable" : bytes->empty() ? "an empty file" : "not a PNG picture";
        console_->print("Picture could not be drawn: " + path + " (" + why + ")");
    }
    cache_[path] = wh;
    return wh;
}

namespace {

// Appends items to `out` in the order its methods are called. With a null camera, world and screen
// positions are the same and the zoom is 1.
struct Painter {
    TextureSizes& textures;
    const Camera* camera;
    std::vector<DrawItem>& out;
    const Button* focus = nullptr;  // drawn with the keyboard focus ring

    Vec2 toScreen(Vec2 world) const { return camera != nullptr ? camera->worldToScreen(world) : world; }
    Vec2 zoom() const { return camera != nullptr ? camera->zoom : Vec2{1, 1}; }

    // Only world rectangles are changed: the corner goes through the camera and the size is
    // divided by the zoom, so at zoom 2 a width of 16 becomes 8.
    Rect place(Rect r, bool world) const {
        if (!world) return r;
        const Vec2 a = toScreen({r.x, r.y});
        const Vec2 z = zoom();
        return {a.x, a.y, r.w / z.x, r.h / z.y};
    }

    void sprite(const Sprite& s) {
        if (s.texture.empty()) return;
        const auto [tw, th] = textures.size(s.texture);
        if (tw <= 0 || th <= 0) return;
        const double fw = static_cast<double>(tw) / s.hframes;
        const double fh = static_cast<double>(th) / s.vframes;
        const int frames = s.hframes * s.vframes;
        const int f = std::clamp(s.frame, 0, frames - 1);
        // Frames count along the rows, then down. On a 64x32 sheet with 4 columns and 2 rows,
        // frame 6 is column 2, row 1, so its source starts at (32, 16).
        const Rect src{(f % s.hframes) * fw, static_cast<double>(f / s.hframes) * fh, fw, fh};
        Vec2 topLeft = s.globalPosition() + s.offset;
        // Half sizes are rounded down to keep whole-pixel positions whole: a frame 15 wide moves
        // left by 7, not 7.5.
        if (s.centered) topLeft -= Vec2{std::floor(fw / 2), std::floor(fh / 2)};
        // The reference holds only until `out` grows again, so every field is filled before
        // anything else is appended.
        DrawItem& item = out.emplace_back();
        item.kind = DrawItem::Kind::Image;
        item.texture = s.texture;
        item.src = src;
        item.dst = place({topLeft.x, topLeft.y, fw, fh}, true);
        item.flipH = s.flipH;
        item.flipV = s.flipV;
        item.color = s.modulate;
    }

    void particles(const Particles& p) {
        if (!p.emitting || p.age <= 0) return;
        const Vec2 c = p.globalPosition();
        for (int i = 0; i < p.amount; ++i) {
            // A fixed fan of dots drifting out and up, looping every 30 frames.
            const double t = static_cast<double>((p.age + i * 7) % 30) / 30.0;
            // Spreads the dots from 0.15 to 0.85 of a half turn, left to right. The max avoids a
            // division by zero when there is a single dot.
            const double angle = 3.14159265 * (0.15 + 0.7 * i / std::max(1, p.amount - 1));
            // Sideways a dot starts at 0.4 of its reach, while its height starts at zero and grows
            // with t.
            const Vec2 at = c + Vec2{-std::cos(angle) * p.spread * (0.4 + t), -std::sin(angle) * p.spread * t};
            DrawItem item;
            item.kind = DrawItem::Kind::Fill;
            item.color = p.color;
            // Fades with t and replaces the alpha of the particle colour: 255 at t = 0, 127 at t =
            // 0.5.
            item.color.a = static_cast<unsigned char>(255 * (1 - t));
            item.dst = place({std::floor(at.x), std::floor(at.y), 1, 1}, true);
            out.push_back(std::move(item));
        }
    }

    // The first matching trait decides how a control is painted; one with none of these traits
    // adds nothing itself. A panel whose picture fails stays blank, whereas a button falls back to
    // a filled box.
    void control(const Control& c) {
        const bool world = c.inWorld();
        const Rect r = c.rect();
        if (c.is(Node::PANEL)) {
            const auto* panel = static_cast<const Panel*>(&c);
            if (!panel->texture.empty()) {
                const auto [tw, th] = textures.size(panel->texture);
                if (tw > 0) {
                    DrawItem item;
                    item.kind = DrawItem::Kind::Image;
                    item.texture = panel->texture;
                    item.src = {0, 0, static_cast<double>(tw), static_cast<double>(th)};
                    item.dst = place(r, world);
                    item.color = panel->modulate;
                    out.push_back(std::move(item));
                }
            } else {
                DrawItem fill;
                fill.kind = DrawItem::Kind::Fill;
                fill.color = panel->color;
                fill.dst = place(r, world);
                out.push_back(fill);
                DrawItem edge = fill;
                edge.kind = DrawItem::Kind::Outline;
                edge.color = panel->border;
                out.push_back(std::move(edge));
            }
        } else if (c.is(Node::TEXTURE_RECT)) {
            const auto* tex = static_cast<const TextureRect*>(&c);
            const auto [tw, th] = textures.size(tex->texture);
            if (tw > 0) {
                const double fw = static_cast<double>(tw) / tex->hframes;
                DrawItem item;
                item.kind = DrawItem::Kind::Image;
                item.texture = tex->texture;
                // Frames lie in a single row here, so only x depends on the frame and the full
                // height is used.
                item.src = {std::clamp(tex->frame, 0, tex->hframes - 1) * fw, 0, fw, static_cast<double>(th)};
                // A width or height of zero takes the frame's own size, each side separately.
                item.dst = place({r.x, r.y, r.w > 0 ? r.w : fw, r.h > 0 ? r.h : th}, world);
                item.color = tex->modulate;
                out.push_back(std::move(item));
            }
        } else if (c.is(Node::BUTTON)) {
            const auto* button = static_cast<const Button*>(&c);
            const bool down = button->pressedFrames > 0;
            // A pressed button moves down by one unit, and its picture, label and focus ring must
            // all use the same shift to stay together.
            const double sink = down ? 1 : 0;
            const auto [tw, th] = button->texture.empty() ? std::pair<int, int>{0, 0} : textures.size(button->texture);
            if (tw > 0) {
                DrawItem item;
                item.kind = DrawItem::Kind::Image;
                item.texture = button->texture;
                // The picture holds two states side by side: the left half is the button at rest,
                // the right half is the pressed one.
                item.src = {down ? tw / 2.0 : 0.0, 0, tw / 2.0, static_cast<double>(th)};
                item.dst = place({r.x, r.y + sink, r.w, r.h}, world);
                item.color = button->modulate;
                out.push_back(std::move(item));
            } else {
                DrawItem fill;
                fill.kind = DrawItem::Kind::Fill;
                fill.color = down ? Color{250, 200, 90, 255} : Color{52, 60, 104, 235};
                fill.dst = place({r.x, r.y + sink, r.w, r.h}, world);
                out.push_back(fill);
                DrawItem edge = fill;
                edge.kind = DrawItem::Kind::Outline;
                edge.color = down ? Color{255, 255, 255, 255} : Color{240, 220, 160, 255};
                out.push_back(std::move(edge));
            }
            const PixelFont& f = PixelFont::regular();
            const double textWidth = button->textWidth();
            // Centred, then rounded down: a 25-wide text in a 60-wide button starts 17 from its
            // left edge.
            const Vec2 at{std::floor(r.x + (r.w - textWidth) / 2), std::floor(r.y + sink + (r.h - f.lineHeight()) / 2 + 1)};
            text(button->text, button->font, at, down ? Color{30, 24, 40, 255} : Color{255, 255, 255, 255}, world);
            // Added after the button's own items so that it lies on top. The rectangle is placed
            // first, so the ring keeps its thickness at any zoom.
            if (button == focus) focusRing(place({r.x, r.y + sink, r.w, r.h}, world));
        } else if (c.is(Node::LABEL)) {
            labelText(static_cast<const Label&>(c), r, world);
        }
    }

    // Two pixels round the button: white, with a dark line outside it so it
    // reads on light and dark backgrounds alike.
    void focusRing(const Rect& r) {
        DrawItem ring;
        ring.kind = DrawItem::Kind::Outline;
        ring.color = {255, 255, 255, 255};
        ring.dst = {r.x - 1, r.y - 1, r.w + 2, r.h + 2};
        out.push_back(ring);
        ring.dst = {r.x - 2, r.y - 2, r.w + 4, r.h + 4};
        out.push_back(ring);
        ring.color = {12, 14, 28, 255};
        ring.dst = {r.x - 3, r.y - 3, r.w + 6, r.h + 6};
        out.push_back(ring);
    }

    void text(const std::string& s, const std::string& font, Vec2 at, Color color, bool world) {
        if (s.empty()) return;
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.text = s;
        item.font = font;
        item.color = color;
        // Text keeps its pixels whole at any zoom: placed from the world, drawn at scale 1.
        const Vec2 screen = world ? toScreen(at) : at;
        // Rounds to the nearest pixel after the camera has been applied; rounding earlier could
        // leave a fraction again.
        item.at = {std::floor(screen.x + 0.5), std::floor(screen.y + 0.5)};
        out.push_back(std::move(item));
    }

    void labelText(const Label& l, const Rect& r, bool world) {
        const PixelFont& f = PixelFont::regular();
        // A negative count means no limit, expressed as the largest possible size.
        const std::size_t shown =
            l.visibleCharacters < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(l.visibleCharacters);
        double y = r.y;
        for (const TextLine& line : l.lines()) {
            if (line.start >= shown) break;
            // The limit counts over the whole label. With 7 shown and lines starting at 0 and 5,
            // the second line gets 2 characters. The break above keeps this subtraction from
            // wrapping below zero.
            const std::size_t n = std::min(line.text.size(), shown - line.start);
            const std::u32string part = line.text.substr(0, n);
            // Measured on the full line, not the visible part, so aligned text doesn't shift while
            // it is being revealed.
            const double lineWidth = f.width(line.text);
            double x = r.x;
            if (l.align == Label::Align::Center) x = std::floor(r.x + (r.w - lineWidth) / 2);
            if (l.align == Label::Align::Right) x = r.x + r.w - lineWidth;
            text(encodeUtf8(part), l.font, {x, y}, l.color, world);
            y += f.lineHeight();
        }
    }
};

// Must cover each kind that paint() handles, or nodes of that kind would never be collected.
constexpr Node::Trait DRAWN = static_cast<Node::Trait>(Node::SPRITE | Node::PARTICLES | Node::CONTROL);

struct Entry {
    const Node* node;
    int z;
    std::size_t order;
};

// Drawable nodes of one space (the world, or one screen layer), without
// nested layers, in tree order.
// A node's z adds to its parent's.
void collect(const Node* node, std::vector<Entry>& world, std::vector<const CanvasLayer*>& layers, std::size_t& order,
             bool top, int z = 0) {
    // Layers are set aside rather than entered, except for the starting node, which is walked even
    // if it is a layer itself.
    if (!top && node->is(Node::CANVAS_LAYER)) {
        layers.push_back(static_cast<const CanvasLayer*>(node));
        return;
    }
    if (node->is(Node::CANVAS_ITEM)) {
        const auto* item = static_cast<const CanvasItem*>(node);
        // Hides the whole branch, including any screen layers below it, since they are never
        // reached.
        if (!item->visible) return;
        // z is passed by value, so the sum reaches descendants but not siblings: a child with 3
        // under a parent with 2 sorts at 5.
        z += item->zIndex;
        // Only what paints anything takes a place in the order.
        if (node->is(DRAWN)) world.push_back({node, z, order++});
    }
    for (const auto& c : node->children()) collect(c.get(), world, layers, order, false, z);
}

// Sorts the entries in place. The sort has to be stable because nodes with equal z must stay in
// tree order.
void paint(Painter& painter, std::vector<Entry>& entries) {
    const auto byZ = [](const Entry& a, const Entry& b) { return a.z < b.z; };
    // Mostly in order already (one z for all): then there is nothing to move.
    if (!std::is_sorted(entries.begin(), entries.end(), byZ)) std::stable_sort(entries.begin(), entries.end(), byZ);
    for (const Entry& e : entries) {
        const Node& n = *e.node;
        if (n.is(Node::SPRITE)) painter.sprite(static_cast<const Sprite&>(n));
        else if (n.is(Node::PARTICLES)) painter.particles(static_cast<const Particles&>(n));
        else if (n.is(Node::CONTROL)) painter.control(static_cast<const Control&>(n));
    }
}

}  // namespace

// Joins the parts from back to front: world, screen layers, overlay. Without a root the list is
// empty, overlay included.
std::vector<DrawItem> buildDrawList(const SceneTree& tree, TextureSizes& textures) {
    std::vector<DrawItem> out;
    out.reserve(64);
    const Node* root = tree.root();
    if (root == nullptr) return out;
    Painter painter{textures, tree.currentCamera(), out, tree.focus().shown()};

    std::vector<Entry> world;
    std::vector<const CanvasLayer*> layers;
    std::size_t order = 0;
    collect(root, world, layers, order, true);
    paint(painter, world);

    // Screen layers, each walked once; a nested layer joins the list when
    // found, and is drawn by its own visibility. Then lowest layer first.
    struct LayerContent {
        const CanvasLayer* layer;
        std::vector<Entry> entries;
    };
    std::vector<LayerContent> contents;
    // Goes by index and checks the size each time, because collect() appends nested layers to this
    // same vector, which would invalidate iterators.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        LayerContent content{layers[i], {}};
        std::size_t o = 0;
        // Starts from the children, since passing the layer itself would only put it back on the
        // list, without end. z starts again from 0 in each layer.
        for (const auto& c : content.layer->children()) collect(c.get(), content.entries, layers, o, false);
        contents.push_back(std::move(content));
    }
    // Layers with the same number keep the order in which they were found.
    std::stable_sort(contents.begin(), contents.end(),
                     [](const LayerContent& a, const LayerContent& b) { return a.layer->layer < b.layer->layer; });
    Painter screen{textures, nullptr, out, tree.focus().shown()};
    for (LayerContent& content : contents) {
        // Visibility is checked only here, after the walk, so that layers nested in a hidden one
        // have already been found.
        if (content.layer->visible) paint(screen, content.entries);
    }
    // Copied unchanged and last, so the overlay lies above every layer.
    out.insert(out.end(), tree.overlay.begin(), tree.overlay.end());
    return out;
}

}  // namespace qv
