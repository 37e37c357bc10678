// The host's tools and the hand review over the real table scene of the stand-in game
// server, with the stand-in front-end server for the buy-in applications: the busy overlay
// and the toasts written down through the ui links, the menu touched as a player would.
#pragma once

#include "Classes/Scenes/Game/scene/TableSceneFixture.h"

#include "Scenes/Game/controls/InteractiveLayer.h"

#include <string>
#include <vector>

namespace tabletest {

class HostToolsTest : public TableSceneTest {
protected:
    void SetUp() override
    {
        TableSceneTest::SetUp();
        ui::Links links;
        links.switchScene = [this](int id) { switches.push_back(id); };
        links.showLoading = [this] { loading.push_back("show"); };
        links.hideLoading = [this] { loading.push_back("hide"); };
        links.showBox = [this](const ui::Box& box) { boxTexts.push_back(box.text); };
        links.showToast = [this](const std::string& text, float seconds) {
            toasts.push_back(text);
            toastSeconds.push_back(seconds);
        };
        ui::setLinks(std::move(links));
    }

    // Ann hosts a six-seat table and sits on seat 0; Bob (seat 1) and Cid (seat 4) play.
    static Snapshot hostedTable()
    {
        Snapshot s = table(6, 0);
        s.match.ownerId = kSelfId;
        s.match.ownerName = "Ann";
        return s;
    }

    // The action bar's menu opened, then one of its entries touched.
    bool touchMenu(int id)
    {
        if (!kit.tap("interactive_layer/BUTTON_SETTING"))
            return false;
        return kit.tap(
            "interactive_layer/BACKGROUND/BUTTON_" + std::to_string(id - InteractiveLayer::kBtnMenuStandup));
    }

    // The scene's children of a kind, in child order.
    template <class T> std::vector<T*> childrenOf() const
    {
        std::vector<T*> found;
        for (engine::Node* child : kit.scene()->getChildren()) {
            if (auto* view = dynamic_cast<T*>(child))
                found.push_back(view);
        }
        return found;
    }

    // Every request sent before this call has reached the game server once it returns (one
    // connection keeps its order): checks that nothing was sent read the server after it.
    void fence()
    {
        const size_t before = server.countOf(gamemsg::kScoreboardRequest);
        model->RequestMatchChipsStatus();
        EXPECT_TRUE(stepUntil([&] { return server.countOf(gamemsg::kScoreboardRequest) > before; }));
    }

    std::vector<std::string> loading;
    std::vector<std::string> boxTexts;
    std::vector<std::string> toasts;
    std::vector<float> toastSeconds;
};

} // namespace tabletest
