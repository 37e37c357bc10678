/*
 * Renders a node tree off screen into a raster of the design size, saves it as a PNG and checks
 * what a player would see in it. A frame is refused before anything is written if the renderer
 * logged a line or every pixel has the same colour. The sight checks run last, on the draw
 * commands of that same frame, so a failed check leaves its picture on disk to look at. Results
 * come back as gtest assertion results, whose message holds the path on success.
 */
#include "kit/Screenshot.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/RasterTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "kit/SightCheck.h"
#include "kit/TestKit.h"

#include <cstring>

namespace engine::testkit {

namespace {

constexpr int kWidth = static_cast<int>(TestKit::kDesignWidth);
constexpr int kHeight = static_cast<int>(TestKit::kDesignHeight);

// The name is joined straight onto the screenshot folder, so separators and a leading dot are
// refused: "shop-page.v2" passes, "../shop" and "a/b" do not.
bool isFileName(const std::string& name)
{
    if (name.empty() || name.front() == '.')
        return false;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || c == '_' || c == '-' || c == '.';
        if (!plain)
            return false;
    }
    return true;
}

// Compares every pixel's four bytes with those of the first and stops at the first difference, so
// a drawn frame usually ends the loop early.
bool isOneColour(const RasterTarget& target)
{
    const size_t count = static_cast<size_t>(target.width) * target.height;
    for (size_t i = 1; i < count; ++i) {
        if (std::memcmp(target.pixels, target.pixels + i * 4, 4) != 0)
            return false;
    }
    return true;
}

// Climbs from inner through its parents. A node holds itself, and a null inner gives false.
bool holds(const Node* outer, const Node* inner)
{
    for (; inner; inner = inner->getParent()) {
        if (inner == outer)
            return true;
    }
    return false;
}

::testing::AssertionResult checkWhatAPlayerSees(TestKit& kit, Node* root,
    const std::vector<RenderCommand>& commands, const std::string& name, const SightExemptions& exempt)
{
    std::vector<SightExcuse> excuses;
    for (const SightExemption& exemption : exempt)
        excuses.push_back({ exemption.path, exemption.reason, kit.find(root, exemption.path) });
    // The input only points at the caller's commands, which must outlive the sightProblems call.
    // touchTaker stays unset unless root is running inside the kit's scene, so a detached node is
    // checked without touch probing.
    SightInput input;
    input.root = root;
    input.commands = &commands;
    // Probed, not touched: the page stays as the test left it.
    if (root->isRunning() && kit.scene() && holds(kit.scene(), root))
        input.touchTaker = [&kit](const Node* target, const Vec2& point, double& takerArea) {
            return touchTakerProbed(kit.dispatcher(), target, point, takerArea);
        };
    const std::vector<std::string> problems = sightProblems(name, input, excuses);
    if (problems.empty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "screenshot \"" << name << "\": what a player sees is wanting:";
    for (const std::string& problem : problems)
        failure << "\n  " << problem;
    return failure;
}

} // namespace

std::string screenshotFolder()
{
    return QV_SCREENSHOT_DIR "/";
}

::testing::AssertionResult screenshot(TestKit& kit, const std::string& name, const SightExemptions& exempt)
{
    Node* scene = kit.scene();
    if (!scene)
        return ::testing::AssertionFailure() << "screenshot \"" << name << "\": no running scene";
    return screenshot(kit, scene, name, exempt);
}

::testing::AssertionResult screenshot(
    TestKit& kit, Node* node, const std::string& name, const SightExemptions& exempt)
{
    if (!isFileName(name))
        return ::testing::AssertionFailure() << "screenshot: \"" << name << "\" is not a plain file name";
    if (!node)
        return ::testing::AssertionFailure() << "screenshot \"" << name << "\": no node";

    RasterTarget target;
    target.allocate(kWidth, kHeight);
    // Starts from opaque black, so a tree that draws nothing leaves one colour and is caught by
    // isOneColour. In the transform below, design y = 0 maps to row kHeight and y = kHeight to row
    // 0.
    target.clear(Color4B(0, 0, 0, 255));
    // Design y grows upwards, rows downwards.
    target.toPixels = AffineTransform { 1, 0, 0, -1, 0, static_cast<float>(kHeight) };
    Renderer renderer;
    renderer.setTarget(&target);
    renderer.beginFrame();
    // Only lines logged from here on count against this frame: with 3 before and 5 after, the
    // failure lists indexes 3 and 4.
    const size_t linesBefore = kit.console().lines().size();
    // Starting from the parent's world transform draws a nested node where it sits in the scene; a
    // node without a parent starts from identity.
    const Node* parent = node->getParent();
    node->visit(renderer, parent ? parent->getNodeToWorldTransform() : AffineTransform::IDENTITY, 0);
    renderer.render();
    const std::vector<std::string> lines = kit.console().lines();
    if (lines.size() > linesBefore) {
        ::testing::AssertionResult failure = ::testing::AssertionFailure();
        failure << "screenshot \"" << name << "\": the renderer reported:";
        for (size_t i = linesBefore; i < lines.size(); ++i)
            failure << "\n  " << lines[i];
        return failure;
    }
    if (isOneColour(target))
        return ::testing::AssertionFailure() << "screenshot \"" << name << "\": blank frame (one colour)\n"
                                             << TestKit::dumpTree(node);

    std::vector<uint8_t> png;
    if (!Image::encode(target.pixels, target.width, target.height, Image::Encoding::Png, false, png))
        return ::testing::AssertionFailure() << "screenshot \"" << name << "\": PNG encoding failed";
    FileUtils* files = FileUtils::getInstance();
    const std::string folder = screenshotFolder();
    const std::string path = folder + name + ".png";
    // The folder is created only when missing, and the write is attempted only once it exists.
    if ((!files->isDirectoryExist(folder) && !files->createDirectory(folder))
        || !files->writeDataToFile(png, path))
        return ::testing::AssertionFailure() << "screenshot \"" << name << "\": cannot write " << path;
    const std::vector<RenderCommand> commands = renderer.getCommands();
    ::testing::AssertionResult seen = checkWhatAPlayerSees(kit, node, commands, name, exempt);
    if (!seen)
        return seen << "\n(the frame: " << path << ")";
    return ::testing::AssertionSuccess() << path;
}

} // namespace engine::testkit
