// The start of a club list row made from a layout (a join request, a member): the row's
// layout and the player's avatar, each at its place in the cell; the cell finds its
// widgets in the layout and fills both. Main thread only.
#pragma once

class AvartarView;
namespace engine {
class Node;
struct Vec2;
} // namespace engine

// Adds the layout's root and then a new avatar, named, to the cell. False when either cannot
// be made; the one made stays a child of the cell.
bool addClubRowLayout(engine::Node* cell, const char* layout, const engine::Vec2& layoutPlace,
    const char* avatarName, const engine::Vec2& avatarPlace, engine::Node*& root, AvartarView*& avatar);
