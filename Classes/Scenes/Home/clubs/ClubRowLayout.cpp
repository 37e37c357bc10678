/*
 * Creates a row's layout and avatar under the cell and hands both back through the reference
 * parameters.
 */
#include "Scenes/Home/clubs/ClubRowLayout.h"

#include "network/AvartarView.h"

#include "engine/layout/CSLoader.h"

bool addClubRowLayout(engine::Node* cell, const char* layout, const engine::Vec2& layoutPlace,
    const char* avatarName, const engine::Vec2& avatarPlace, engine::Node*& root, AvartarView*& avatar)
{
    root = engine::CSLoader::createNode(layout);
    // `avatar` is not written on this path, so the caller's pointer keeps whatever value it came
    // with.
    if (!root)
        return false;
    root->setPosition(layoutPlace);
    cell->addChild(root);
    avatar = AvartarView::create();
    if (!avatar)
        return false;
    avatar->setName(avatarName);
    avatar->setPosition(avatarPlace);
    cell->addChild(avatar);
    return true;
}
