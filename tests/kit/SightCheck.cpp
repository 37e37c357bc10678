#include "kit/SightCheck.h"

#include "engine/event/TouchReach.h"
#include "engine/render/RasterTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/AbstractCheckButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widget.h"
#include "kit/SightDebts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace engine::testkit {

namespace {

constexpr int kScreenWidth = 720;
constexpr int kScreenHeight = 1280;
// Design points to pixel columns and rows (rows from the top).
constexpr AffineTransform kToPixels { 1, 0, 0, -1, 0, static_cast<float>(kScreenHeight) };
// A label's pixels the check counts as its text: drawn at least half opaque alone.
constexpr uint8_t kSolid = 128;
// Its core, where the colour of the text is read.
constexpr uint8_t kCore = 200;
// More of its text hidden than this is a label covered.
constexpr double kCoveredShare = 0.1;
// Less of its text off the screen than this is rounding at the edge.
constexpr double kOffScreenShare = 0.02;
constexpr double kMinContrast = 3.0;
// Pixels of another text this near a label's (a stroke's width) lie on its text, past the
// share of the smaller text's pixels.
constexpr int kStrokeReach = 2;
constexpr double kTextOverShare = 0.1;
// Commands drawn after a covered label that are tried, the largest on its box first.
constexpr size_t kCoverCandidates = 8;

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    Box intersect(const Box& o) const
    {
        return { std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1) };
    }
    bool intersects(const Box& o) const { return !intersect(o).empty(); }
    long area() const { return empty() ? 0 : static_cast<long>(width()) * height(); }
};

constexpr Box kScreen { 0, 0, kScreenWidth, kScreenHeight };

bool isStructural(const RenderCommand& c)
{
    return c.kind == "clip-begin" || c.kind == "clip-end" || c.kind == "clip-rect-begin"
        || c.kind == "clip-rect-end" || c.kind == "stencil";
}

// The pixels a command may touch; false when its rectangle says nothing (a draw node).
bool pixelBox(const RenderCommand& c, int margin, Box& out)
{
    if (c.rect.size.width <= 0 || c.rect.size.height <= 0)
        return false;
    const Rect r = (kToPixels * c.transform).apply(c.rect);
    out = { static_cast<int>(std::floor(r.getMinX())) - margin,
        static_cast<int>(std::floor(r.getMinY())) - margin, static_cast<int>(std::ceil(r.getMaxX())) + margin,
        static_cast<int>(std::ceil(r.getMaxY())) + margin };
    return true;
}

// The commands kept, drawn into a target covering the box of the screen's pixels.
class Region {
public:
    Region(const std::vector<RenderCommand>& commands, const Box& box, bool transparent,
        const std::function<bool(const RenderCommand&)>& keep)
        : m_box(box)
    {
        m_target.allocate(box.width(), box.height());
        m_target.clear(transparent ? Color4B(0, 0, 0, 0) : Color4B(0, 0, 0, 255));
        m_target.toPixels = AffineTransform { 1, 0, 0, -1, static_cast<float>(-box.x0),
            static_cast<float>(kScreenHeight - box.y0) };
        Renderer renderer;
        renderer.setMaxBands(1);
        renderer.setTarget(&m_target);
        for (const RenderCommand& c : commands) {
            if (c.kind == "custom" || !keep(c))
                continue;
            Box drawn;
            // A label's glyphs may reach a little past its box.
            if (!isStructural(c) && pixelBox(c, 4, drawn) && !drawn.intersects(box))
                continue;
            renderer.addCommand(c);
        }
        renderer.render();
    }
    const uint8_t* at(int x, int y) const
    {
        return m_target.pixels + (static_cast<size_t>(y - m_box.y0) * m_box.width() + (x - m_box.x0)) * 4;
    }

private:
    Box m_box;
    RasterTarget m_target;
};

bool samePixel(const uint8_t* a, const uint8_t* b)
{
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

std::string hex(double r, double g, double b)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<int>(std::lround(r)),
        static_cast<int>(std::lround(g)), static_cast<int>(std::lround(b)));
    return text;
}

std::string describe(const Node* node)
{
    std::string text = describeNodeForTouch(node);
    if (auto* label = dynamic_cast<const Label*>(node)) {
        std::string shown = label->getString();
        if (shown.size() > 40) {
            size_t cut = 40;
            while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80)
                --cut; // not inside a character
            shown = shown.substr(0, cut) + "...";
        }
        text += " (text \"" + shown + "\")";
    }
    return text;
}

bool isWithin(const Node* node, const Node* outer)
{
    for (; node; node = node->getParent()) {
        if (node == outer)
            return true;
    }
    return false;
}

bool isBlank(const std::string& text)
{
    return std::all_of(
        text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// The shown nodes below the root (the root's own ancestors are not looked at: a node drawn
// alone is shown as it stands).
void collectShown(const Node* node, std::vector<const Node*>& out)
{
    if (!node->isVisible())
        return;
    out.push_back(node);
    for (const Node* child : node->getChildren())
        collectShown(child, out);
}

class Checker {
public:
    explicit Checker(const SightInput& input)
        : m_input(input)
        , m_commands(*input.commands)
    {
        // The drawing order: global z, stably (clip groups are taken as they fall, which is
        // enough to tell what may lie over a label).
        std::vector<size_t> order(m_commands.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(),
            [&](size_t a, size_t b) { return m_commands[a].globalZOrder < m_commands[b].globalZOrder; });
        m_rank.resize(order.size());
        for (size_t i = 0; i < order.size(); ++i)
            m_rank[order[i]] = i;
        walk(input.root);
    }

    // Where each node draws in the walk: below-zero children first, then the node, then the
    // others, as a visit goes.
    void walk(const Node* node)
    {
        if (!node->isVisible())
            return;
        const std::vector<Node*>& children = node->getChildren();
        size_t i = 0;
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
            walk(children[i]);
        m_walk[node] = m_walk.size();
        for (; i < children.size(); ++i)
            walk(children[i]);
    }

    std::vector<SightFinding> run()
    {
        std::vector<const Node*> shown;
        collectShown(m_input.root, shown);
        for (const Node* node : shown) {
            if (auto* label = dynamic_cast<const Label*>(node))
                checkLabel(label);
        }
        if (m_input.touchTaker) {
            for (const Node* node : shown) {
                if (auto* widget = dynamic_cast<const ui::Widget*>(node))
                    checkControl(widget);
            }
            for (const Aim& aim : m_aims)
                checkTouch(aim.widget, aim.centre);
        }
        return std::move(m_findings);
    }

private:
    void add(const Node* node, const std::string& text)
    {
        m_findings.push_back({ node, describe(node) + ": " + text });
    }

    void checkLabel(const Label* label)
    {
        // Under half its opacity no glyph can show solid: a moment of a fade, not text to read.
        if (isBlank(label->getString()) || label->getDisplayedOpacity() < kSolid
            || label->getTextColor().a == 0)
            return;
        std::vector<size_t> own;
        for (size_t i = 0; i < m_commands.size(); ++i) {
            if (m_commands[i].node == label)
                own.push_back(i);
        }
        Box box;
        if (own.empty() || !pixelBox(m_commands[own.front()], 2, box)) {
            add(label, "it draws nothing");
            return;
        }
        const auto isOwn = [label](const RenderCommand& c) { return c.node == label; };
        const auto notOwn = [label](const RenderCommand& c) { return c.node != label; };

        // Alone and unclipped: is it text at all, and how much of it lies on the screen.
        long solidTotal = 0, solidOnScreen = 0;
        {
            const Region alone(m_commands, box, true, isOwn);
            for (int y = box.y0; y < box.y1; ++y) {
                for (int x = box.x0; x < box.x1; ++x) {
                    if (alone.at(x, y)[3] < kSolid)
                        continue;
                    ++solidTotal;
                    solidOnScreen += (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight) ? 1 : 0;
                }
            }
        }
        if (solidTotal == 0) {
            add(label, "it draws nothing (no glyph of its text shows)");
            return;
        }
        if (solidOnScreen == 0)
            return; // not on the screen: nothing a player sees now
        if (isDrawnOverByAPageOrBox(label, static_cast<long>(m_rank[own.front()]), (box.x0 + box.x1) / 2.0f,
                (box.y0 + box.y1) / 2.0f))
            return; // under a page or a box on top (dimmed by its mask, say)
        // The share off the screen among the pixels its clips leave: a row scrolled past the
        // screen's edge lies outside the list it scrolls in, which hides it first.
        long clippedTotal = 0, clippedOnScreen = 0;
        {
            const Region clipped(m_commands, box, true,
                [label](const RenderCommand& c) { return c.node == label || isStructural(c); });
            for (int y = box.y0; y < box.y1; ++y) {
                for (int x = box.x0; x < box.x1; ++x) {
                    if (clipped.at(x, y)[3] < kSolid)
                        continue;
                    ++clippedTotal;
                    clippedOnScreen += (x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight) ? 1 : 0;
                }
            }
        }
        if (clippedTotal == 0)
            return; // clipped away by the list it scrolls in
        const double offShare
            = 1.0 - static_cast<double>(clippedOnScreen) / static_cast<double>(clippedTotal);
        if (offShare > kOffScreenShare)
            add(label, "it lies partly off the screen (" + percent(offShare) + " of its text)");

        const Box region = box.intersect(kScreen);
        const Region clippedAlone(m_commands, region, true,
            [label](const RenderCommand& c) { return c.node == label || isStructural(c); });
        const Region with(m_commands, region, false, [](const RenderCommand&) { return true; });
        const Region without(m_commands, region, false, notOwn);

        long solid = 0;
        std::vector<std::pair<int, int>> hidden;
        for (int y = region.y0; y < region.y1; ++y) {
            for (int x = region.x0; x < region.x1; ++x) {
                if (clippedAlone.at(x, y)[3] < kSolid)
                    continue;
                ++solid;
                if (samePixel(with.at(x, y), without.at(x, y)))
                    hidden.push_back({ x, y });
            }
        }
        if (solid == 0)
            return; // clipped away by the list it scrolls in

        std::vector<bool> coveredMask;
        const size_t findingsBefore = m_findings.size();
        if (static_cast<double>(hidden.size()) > kCoveredShare * static_cast<double>(solid)
            && findCover(label, own.front(), region, solid, hidden, coveredMask))
            return;
        if (m_findings.size() == findingsBefore)
            findTextOver(label, m_rank[own.front()], region, solid, clippedAlone);

        // Contrast: the text's pixels as drawn against what lies beneath them.
        for (uint8_t threshold : { kCore, kSolid }) {
            double textLum = 0, backLum = 0, tr = 0, tg = 0, tb = 0, br = 0, bg = 0, bb = 0;
            long count = 0;
            for (int y = region.y0; y < region.y1; ++y) {
                for (int x = region.x0; x < region.x1; ++x) {
                    if (clippedAlone.at(x, y)[3] < threshold)
                        continue;
                    if (!coveredMask.empty()
                        && coveredMask[static_cast<size_t>(y - region.y0) * region.width() + (x - region.x0)])
                        continue;
                    const uint8_t* t = with.at(x, y);
                    const uint8_t* b = without.at(x, y);
                    textLum += relativeLuminance(t[0], t[1], t[2]);
                    backLum += relativeLuminance(b[0], b[1], b[2]);
                    tr += t[0], tg += t[1], tb += t[2];
                    br += b[0], bg += b[1], bb += b[2];
                    ++count;
                }
            }
            if (count < 4 && threshold != kSolid)
                continue;
            if (count == 0)
                return;
            const double n = static_cast<double>(count);
            const double ratio = contrastRatio(textLum / n, backLum / n);
            if (ratio < kMinContrast) {
                char text[160];
                std::snprintf(text, sizeof text, "its text (%s) on %s has a contrast of %.2f:1, below %.0f:1",
                    hex(tr / n, tg / n, tb / n).c_str(), hex(br / n, bg / n, bb / n).c_str(), ratio,
                    kMinContrast);
                add(label, text + beneath(label, own.front(), region));
            }
            return;
        }
    }

    // Whether another label drawn after this one lies on its text: their strokes cross
    // and hide little of each other's pixels, yet neither reads. A share of the smaller
    // text's pixels within a stroke's reach of the other's counts; text beside text, its
    // box touching the other's, comes that near only along the facing edges.
    void findTextOver(
        const Label* label, size_t labelRank, const Box& region, long solid, const Region& alone)
    {
        std::vector<const Label*> over;
        for (size_t i = 0; i < m_commands.size(); ++i) {
            const RenderCommand& c = m_commands[i];
            auto* other = dynamic_cast<const Label*>(c.node);
            Box drawn;
            if (!other || other == label || m_rank[i] <= labelRank || !pixelBox(c, 4, drawn)
                || !drawn.intersects(region) || isWithin(other, label) || isWithin(label, other)
                || isBlank(other->getString()) || other->getDisplayedOpacity() < kSolid
                || other->getTextColor().a == 0 || std::find(over.begin(), over.end(), other) != over.end())
                continue;
            over.push_back(other);
        }
        if (over.empty())
            return;
        // The label's text, widened by a stroke's reach.
        std::vector<bool> near(static_cast<size_t>(region.area()), false);
        for (int y = region.y0; y < region.y1; ++y) {
            for (int x = region.x0; x < region.x1; ++x) {
                if (alone.at(x, y)[3] < kSolid)
                    continue;
                for (int ny = std::max(region.y0, y - kStrokeReach);
                     ny <= std::min(region.y1 - 1, y + kStrokeReach); ++ny)
                    for (int nx = std::max(region.x0, x - kStrokeReach);
                         nx <= std::min(region.x1 - 1, x + kStrokeReach); ++nx)
                        near[static_cast<size_t>(ny - region.y0) * region.width() + (nx - region.x0)] = true;
            }
        }
        for (const Label* other : over) {
            const Region theirs(m_commands, region, true,
                [other](const RenderCommand& c) { return c.node == other || isStructural(c); });
            long theirSolid = 0, closeBy = 0;
            for (int y = region.y0; y < region.y1; ++y) {
                for (int x = region.x0; x < region.x1; ++x) {
                    if (theirs.at(x, y)[3] < kSolid)
                        continue;
                    ++theirSolid;
                    closeBy += near[static_cast<size_t>(y - region.y0) * region.width() + (x - region.x0)]
                        ? 1
                        : 0;
                }
            }
            // Their whole text, of which only a corner may reach this label's box.
            long theirTotal = theirSolid;
            Box theirBox;
            const auto first = std::find_if(m_commands.begin(), m_commands.end(),
                [other](const RenderCommand& c) { return c.node == other; });
            if (first != m_commands.end() && pixelBox(*first, 2, theirBox)) {
                theirBox = theirBox.intersect(kScreen);
                if (!theirBox.empty()) {
                    const Region whole(m_commands, theirBox, true,
                        [other](const RenderCommand& c) { return c.node == other || isStructural(c); });
                    theirTotal = 0;
                    for (int y = theirBox.y0; y < theirBox.y1; ++y)
                        for (int x = theirBox.x0; x < theirBox.x1; ++x)
                            theirTotal += whole.at(x, y)[3] >= kSolid ? 1 : 0;
                }
            }
            const long smaller = std::min(solid, std::max(theirSolid, theirTotal));
            if (smaller > 0 && static_cast<double>(closeBy) > kTextOverShare * static_cast<double>(smaller)) {
                add(label, "its text lies under the text of " + describe(other));
                return;
            }
        }
    }

    // What is drawn last under the middle of the label, before it: " (over Sprite "x" of "p.png")".
    std::string beneath(const Label* label, size_t labelCommand, const Box& region) const
    {
        const float x = (region.x0 + region.x1) / 2.0f, y = (region.y0 + region.y1) / 2.0f;
        const RenderCommand* under = nullptr;
        for (size_t i = 0; i < m_commands.size(); ++i) {
            const RenderCommand& c = m_commands[i];
            Box drawn;
            if (c.node == label || isStructural(c) || c.kind == "particles"
                || m_rank[i] > m_rank[labelCommand] || !pixelBox(c, 0, drawn) || x < drawn.x0 || x >= drawn.x1
                || y < drawn.y0 || y >= drawn.y1)
                continue;
            if (!under || m_rank[i] > m_rank[static_cast<size_t>(under - m_commands.data())])
                under = &c;
        }
        if (!under || !under->node)
            return "";
        std::string what = std::string(under->node->getClassName()) + " \"" + under->node->getName() + "\"";
        if (!under->what.empty() && under->kind != "label")
            what += " of \"" + under->what + "\"";
        return " (over " + what + ")";
    }

    // Whether what is drawn after the label on its box hides its text, and what that is: all
    // of it left out at once shows the text that was covered; each thing left out alone (the
    // largest first) names what covers it, or, when covers lie on covers, the boxes holding
    // the covered text do. Text wholly under a page or a box (a drawing of a fifth of the
    // screen or more) is not on the screen and is passed over: true.
    bool findCover(const Label* label, size_t labelCommand, const Box& region, long solid,
        const std::vector<std::pair<int, int>>& hidden, std::vector<bool>& coveredMask)
    {
        struct Candidate {
            const Node* node = nullptr;
            Box box;
            size_t rank = 0;
            long area = 0; // on the label's box
        };
        std::map<const Node*, Candidate> byNode;
        const size_t labelRank = m_rank[labelCommand];
        for (size_t i = 0; i < m_commands.size(); ++i) {
            const RenderCommand& c = m_commands[i];
            if (!c.node || c.node == label || isStructural(c) || c.kind == "custom" || c.kind == "particles"
                || m_rank[i] < labelRank)
                continue;
            Box drawn;
            if (!pixelBox(c, 0, drawn))
                drawn = region; // a drawing of its own shape: it may lie anywhere
            const long area = drawn.intersect(region).area();
            if (area <= 0)
                continue;
            Candidate& candidate = byNode[c.node];
            if (!candidate.node) {
                candidate.node = c.node;
                candidate.box = drawn;
            } else {
                candidate.box = { std::min(candidate.box.x0, drawn.x0), std::min(candidate.box.y0, drawn.y0),
                    std::max(candidate.box.x1, drawn.x1), std::max(candidate.box.y1, drawn.y1) };
            }
            candidate.rank = std::max(candidate.rank, m_rank[i]);
            candidate.area = std::max(candidate.area, area);
        }
        if (byNode.empty())
            return false;

        const auto index
            = [this](const RenderCommand& c) { return static_cast<size_t>(&c - m_commands.data()); };
        const Region behind(m_commands, region, false,
            [&](const RenderCommand& c) { return isStructural(c) || m_rank[index(c)] <= labelRank; });
        const Region behindWithout(m_commands, region, false, [&](const RenderCommand& c) {
            return isStructural(c) || (c.node != label && m_rank[index(c)] <= labelRank);
        });
        coveredMask.assign(static_cast<size_t>(region.area()), false);
        std::vector<std::pair<int, int>> covered;
        for (const auto& [x, y] : hidden) {
            if (samePixel(behind.at(x, y), behindWithout.at(x, y)))
                continue;
            coveredMask[static_cast<size_t>(y - region.y0) * region.width() + (x - region.x0)] = true;
            covered.push_back({ x, y });
        }
        const double share = static_cast<double>(covered.size()) / static_cast<double>(solid);
        if (share <= kCoveredShare) {
            coveredMask.clear(); // the text is there, drawn in the colour beneath it
            return false;
        }

        std::vector<Candidate> candidates;
        for (const auto& entry : byNode)
            candidates.push_back(entry.second);
        // Topmost first, so that where covers lie on covers the one seen is named.
        std::stable_sort(candidates.begin(), candidates.end(),
            [](const Candidate& a, const Candidate& b) { return a.rank > b.rank; });
        std::vector<std::pair<long, const Candidate*>> covers;
        for (const Candidate& candidate : candidates) {
            long held = 0;
            for (const auto& [x, y] : covered)
                held += (x >= candidate.box.x0 && x < candidate.box.x1 && y >= candidate.box.y0
                            && y < candidate.box.y1)
                    ? 1
                    : 0;
            if (held * 2 < static_cast<long>(covered.size()))
                continue;
            if (candidate.box.area() * 5 >= kScreen.area())
                return true; // under a page or a box on top
            covers.push_back({ held, &candidate });
        }
        if (covers.empty()) {
            // Several small things each over a part: the one over most of it, tried alone.
            std::vector<Candidate> bySize = candidates;
            std::stable_sort(bySize.begin(), bySize.end(),
                [](const Candidate& a, const Candidate& b) { return a.area > b.area; });
            if (bySize.size() > kCoverCandidates)
                bySize.resize(kCoverCandidates);
            for (const Candidate& candidate : bySize) {
                const Node* cover = candidate.node;
                const Region withText(
                    m_commands, region, false, [cover](const RenderCommand& c) { return c.node != cover; });
                const Region withoutText(m_commands, region, false,
                    [cover, label](const RenderCommand& c) { return c.node != cover && c.node != label; });
                long freed = 0;
                for (const auto& [x, y] : covered)
                    freed += samePixel(withText.at(x, y), withoutText.at(x, y)) ? 0 : 1;
                if (freed > 0)
                    covers.push_back({ freed,
                        &*std::find_if(candidates.begin(), candidates.end(),
                            [cover](const Candidate& c) { return c.node == cover; }) });
            }
            std::stable_sort(
                covers.begin(), covers.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        }
        std::string by;
        for (size_t i = 0; i < covers.size() && i < 2; ++i)
            by += (i ? "; and by " : " by ") + describeNodeForTouch(covers[i].second->node);
        add(label,
            "it is covered (" + percent(share) + " of its text)"
                + (by.empty() ? std::string(" by what is drawn after it") : by));
        return false;
    }

    void checkControl(const ui::Widget* widget)
    {
        const bool control = dynamic_cast<const ui::Button*>(widget)
            || dynamic_cast<const ui::AbstractCheckButton*>(widget) || dynamic_cast<const ui::Slider*>(widget)
            || dynamic_cast<const ui::TextField*>(widget) || dynamic_cast<const ui::EditBox*>(widget)
            || widget->hasTouchCallbacks();
        if (!control || !widget->isTouchEnabled() || !widget->isEnabled() || !widget->isRunning())
            return;
        const Size& size = widget->getContentSize();
        if (size.width <= 0 || size.height <= 0)
            return;
        const Vec2 centre = widget->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
        if (!widget->isClippingParentContainsPoint(centre))
            return; // scrolled out of its list's view
        const Rect world = widget->getNodeToWorldTransform().apply(Rect(Vec2::ZERO, size));
        const Rect screen(0, 0, kScreenWidth, kScreenHeight);
        if (!world.intersectsRect(screen))
            return; // wholly off the screen: nothing a player sees now
        constexpr float kSlack = 1;
        if (world.getMinX() < -kSlack || world.getMinY() < -kSlack || world.getMaxX() > kScreenWidth + kSlack
            || world.getMaxY() > kScreenHeight + kSlack) {
            char text[160];
            std::snprintf(text, sizeof text, "it lies partly off the screen, at (%.0f, %.0f) to (%.0f, %.0f)",
                world.getMinX(), world.getMinY(), world.getMaxX(), world.getMaxY());
            add(widget, text);
            if (centre.x < 0 || centre.x > kScreenWidth || centre.y < 0 || centre.y > kScreenHeight)
                return;
        }
        // Not seen at its centre (under a page on top): nothing a player aims at. A touch
        // area that draws nothing of its own is judged by its touch alone.
        const int cx = static_cast<int>(std::floor(centre.x)),
                  cy = kScreenHeight - static_cast<int>(std::ceil(centre.y));
        const Box spot = Box { cx - 2, cy - 2, cx + 3, cy + 3 }.intersect(kScreen);
        if (!spot.empty()) {
            const auto mine = [widget](const RenderCommand& c) { return c.node && isWithin(c.node, widget); };
            const Region alone(
                m_commands, spot, true, [&](const RenderCommand& c) { return mine(c) || isStructural(c); });
            bool draws = false;
            for (int y = spot.y0; y < spot.y1 && !draws; ++y) {
                for (int x = spot.x0; x < spot.x1 && !draws; ++x)
                    draws = alone.at(x, y)[3] > 0;
            }
            if (draws) {
                const Region with(m_commands, spot, false, [](const RenderCommand&) { return true; });
                const Region without(
                    m_commands, spot, false, [&](const RenderCommand& c) { return !mine(c); });
                bool seen = false;
                for (int y = spot.y0; y < spot.y1 && !seen; ++y) {
                    for (int x = spot.x0; x < spot.x1 && !seen; ++x)
                        seen = !samePixel(with.at(x, y), without.at(x, y));
                }
                if (!seen)
                    return;
            }
        }
        if (isUnderAPageOrBox(widget, centre))
            return;
        m_aims.push_back({ widget, centre });
    }

    // Something of a fifth of the screen or more (a page, a box, a box's dimming mask) is
    // drawn over the control's centre: it lies under it, and is not touched (a box that a
    // touch outside it closes would close).
    bool isUnderAPageOrBox(const ui::Widget* widget, const Vec2& centre) const
    {
        const float px = centre.x, py = static_cast<float>(kScreenHeight) - centre.y;
        const float z = widget->getGlobalZOrder();
        const auto walked = m_walk.find(widget);
        if (walked == m_walk.end())
            return false;
        for (const RenderCommand& c : m_commands) {
            Box drawn;
            if (!c.node || isWithin(c.node, widget) || isStructural(c) || c.kind == "particles"
                || c.kind == "custom" || c.color.a == 0 || !pixelBox(c, 0, drawn))
                continue;
            const auto at = m_walk.find(c.node);
            const bool after = c.globalZOrder > z
                || (c.globalZOrder == z && at != m_walk.end() && at->second > walked->second);
            if (after && px >= drawn.x0 && px < drawn.x1 && py >= drawn.y0 && py < drawn.y1
                && drawn.area() * 5 >= kScreen.area())
                return true;
        }
        return false;
    }

    // Something of a fifth of the screen or more, drawn after the rank, not part of the node,
    // lies over the pixel.
    bool isDrawnOverByAPageOrBox(const Node* node, long rank, float px, float py) const
    {
        for (size_t i = 0; i < m_commands.size(); ++i) {
            const RenderCommand& c = m_commands[i];
            Box drawn;
            if (static_cast<long>(m_rank[i]) <= rank || !c.node || isWithin(c.node, node) || isStructural(c)
                || c.kind == "particles" || c.kind == "custom" || c.color.a == 0 || !pixelBox(c, 0, drawn))
                continue;
            if (px >= drawn.x0 && px < drawn.x1 && py >= drawn.y0 && py < drawn.y1
                && drawn.area() * 5 >= kScreen.area())
                return true;
        }
        return false;
    }

    void checkTouch(const ui::Widget* widget, const Vec2& centre)
    {
        double takerArea = 0;
        const std::string taker = m_input.touchTaker(widget, centre, takerArea);
        if (taker.empty())
            return;
        // Taken by a page or a box on top (a fifth of the screen or more, its mask say): the
        // control lies under it, dimmed as it should be.
        if (takerArea * 5 >= static_cast<double>(kScreen.area()))
            return;
        char at[64];
        std::snprintf(at, sizeof at, "a touch at its centre (%.0f, %.0f) ", centre.x, centre.y);
        add(widget, at + taker);
    }

    static std::string percent(double share)
    {
        return std::to_string(static_cast<int>(std::lround(share * 100))) + "%";
    }

    const SightInput& m_input;
    const std::vector<RenderCommand>& m_commands;
    std::vector<size_t> m_rank;
    std::map<const Node*, size_t> m_walk;
    std::vector<SightFinding> m_findings;
    struct Aim {
        const ui::Widget* widget;
        Vec2 centre;
    };
    std::vector<Aim> m_aims; // the controls to touch, at their centres
};

} // namespace

double relativeLuminance(uint8_t r, uint8_t g, uint8_t b)
{
    const auto linear = [](uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double contrastRatio(double luminanceA, double luminanceB)
{
    const double light = std::max(luminanceA, luminanceB), dark = std::min(luminanceA, luminanceB);
    return (light + 0.05) / (dark + 0.05);
}

std::vector<SightFinding> checkSight(const SightInput& input)
{
    if (!input.root || !input.commands)
        return {};
    return Checker(input).run();
}

std::vector<std::string> sightProblems(
    const std::string& screenshot, const SightInput& input, const std::vector<SightExcuse>& excuses)
{
    std::vector<std::string> problems;
    std::map<const Node*, size_t> excused; // node -> its excuse
    for (size_t i = 0; i < excuses.size(); ++i) {
        if (excuses[i].reason.empty())
            problems.push_back("the exemption of \"" + excuses[i].path + "\" gives no reason");
        if (!excuses[i].node)
            problems.push_back("the exemption of \"" + excuses[i].path + "\" names no node");
        else
            excused[excuses[i].node] = i;
    }
    std::vector<bool> used(excuses.size(), false);
    for (const SightFinding& finding : checkSight(input)) {
        bool letOff = false;
        for (const Node* up = finding.node; up && !letOff; up = up->getParent()) {
            auto it = excused.find(up);
            if (it != excused.end()) {
                used[it->second] = true;
                letOff = true;
            }
            if (up == input.root)
                break;
        }
        if (!letOff && !isSightDebt(screenshot, finding.text))
            problems.push_back(finding.text);
    }
    for (size_t i = 0; i < excuses.size(); ++i) {
        const auto it = excuses[i].node ? excused.find(excuses[i].node) : excused.end();
        if (it != excused.end() && !used[it->second])
            problems.push_back("the exemption of \"" + excuses[i].path
                + "\" is not needed: nothing below it is found wanting");
    }
    return problems;
}

std::string touchTakerProbed(
    const EventDispatcher* dispatcher, const Node* target, const Vec2& point, double& takerArea)
{
    std::string taker;
    takerArea = 0;
    {
        const std::vector<TouchClaim> claims = probeTouchClaims(dispatcher, point);
        const bool reached = std::any_of(claims.begin(), claims.end(), [target](const TouchClaim& claim) {
            return claim.node && (isWithin(claim.node, target) || isWithin(target, claim.node));
        });
        if (const TouchClaim* claim = claimKeepingTouchFrom(claims, target)) {
            taker = "is taken by " + claim->description + " first";
            if (claim->node) {
                const Rect area = claim->node->getNodeToWorldTransform().apply(
                    Rect(Vec2::ZERO, claim->node->getContentSize()));
                takerArea = static_cast<double>(area.size.width) * area.size.height;
            }
        } else if (!reached)
            taker = claims.empty() ? std::string("reaches nothing")
                                   : "reaches " + claims.front().description + " and not the control";
    }
    return taker;
}

} // namespace engine::testkit
