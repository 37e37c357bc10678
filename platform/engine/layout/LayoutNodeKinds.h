// The engine's plain nodes as layout kinds, beside the widgets' own (the widget table
// brings "Node" and "Sprite"): "Layer", "LayerColor" (colour and opacity are the node's),
// "Scale9Sprite" ("capInsets", "scale9Enabled" on top of Sprite's "file"), "Label"
// ("text", "fontName", "fontSize", "textColor", "dimensions", "maxLineWidth",
// "hAlignment", "vAlignment"; named as the Text widget's). CSLoader and the layout
// checker register them before they use the table, so a layout holds them like widgets.
#pragma once

namespace engine::ui {
class WidgetRegistry;
}

namespace engine {

// Adds the kinds that are missing; safe to call again.
void registerLayoutNodeKinds(ui::WidgetRegistry& registry);

} // namespace engine
