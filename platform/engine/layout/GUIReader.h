// The layout editor's reader for animation files ("Baccarat_Animation.ExportJson", our
// layout format with "animations"): builds the file's widget tree and registers its
// named animations with ActionManagerEx under the file name as the code gives it.
#pragma once

#include <string>

namespace engine {

namespace ui {
class Widget;
}

class GUIReader {
public:
    static GUIReader* getInstance();
    static void destroyInstance();

    // The tree's root, autoreleased; null (with a console line) when the file cannot be
    // loaded or its root is not a widget. The animations are registered only on success.
    ui::Widget* widgetFromJsonFile(const std::string& fileName);

private:
    GUIReader() = default;
};

} // namespace engine
