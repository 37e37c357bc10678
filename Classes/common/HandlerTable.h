// One table per message model: which handler answers which message id, and whether it
// needs the table scene. MessageListeners turns a table into one listener per entry, in the
// table's listening order: the ascending ids first, then the entries added with
// addAfterSorted in the order added.
//
//   HandlerTable<ClubData> table;
//   table.add(frontmsg::kClubListReply, &ClubData::UserClubListBack);
//   table.add(gamemsg::kSitNotice, &GameData::NotifyPlayerSitdown, TableScene::Needed);
//
// A handler takes the received event (whose user data is the message at its body) or, for
// the table model, the message itself; an event without a message never reaches the latter.
#pragma once

#include "Net/Net/QMessage.h"

#include "engine/event/EventCustom.h"

#include <functional>
#include <map>
#include <vector>

// Whether a handler has work only while the table scene is registered with its model.
enum class TableScene { NotNeeded, Needed };

template <typename Model> class HandlerTable {
public:
    using EventHandler = void (Model::*)(engine::EventCustom* event);
    using MessageHandler = void (Model::*)(QSystem::Net::QMessage& message);

    struct Entry {
        unsigned long msgId = 0;
        std::function<void(Model&, engine::EventCustom*)> call;
        TableScene scene = TableScene::NotNeeded;
    };

    // A second entry for the same id replaces the first.
    void add(unsigned long msgId, EventHandler handler, TableScene scene = TableScene::NotNeeded)
    {
        m_sorted[msgId] = { msgId,
            [handler](Model& model, engine::EventCustom* event) { (model.*handler)(event); }, scene };
    }

    void add(unsigned long msgId, MessageHandler handler, TableScene scene = TableScene::NotNeeded)
    {
        m_sorted[msgId] = { msgId,
            [handler](Model& model, engine::EventCustom* event) {
                auto* message = static_cast<QSystem::Net::QMessage*>(event ? event->getUserData() : nullptr);
                if (message)
                    (model.*handler)(*message);
            },
            scene };
    }

    // Listens after every entry of add, in the order of these calls.
    void addAfterSorted(unsigned long msgId, EventHandler handler)
    {
        m_after.push_back(
            { msgId, [handler](Model& model, engine::EventCustom* event) { (model.*handler)(event); },
                TableScene::NotNeeded });
    }

    std::vector<const Entry*> inListeningOrder() const
    {
        std::vector<const Entry*> entries;
        for (const auto& sorted : m_sorted)
            entries.push_back(&sorted.second);
        for (const Entry& after : m_after)
            entries.push_back(&after);
        return entries;
    }

    size_t size() const { return m_sorted.size() + m_after.size(); }

private:
    std::map<unsigned long, Entry> m_sorted;
    std::vector<Entry> m_after;
};
