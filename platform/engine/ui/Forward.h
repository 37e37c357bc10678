// Forward declarations of the ui folder, for headers that only pass pointers.
#pragma once

namespace engine::ui {
class Button;
class CheckBox;
class EditBox;
class EditBoxDelegate;
class ImageView;
class Layout;
class ListView;
class LoadingBar;
class PageView;
class RadioButton;
class RadioButtonGroup;
class ScrollView;
class Slider;
class Text;
class TextAtlas;
class TextBMFont;
class TextField;
class WebView;
class Widget;
class WidgetRegistry;
} // namespace engine::ui

namespace engine::extension {
class ScrollView;
class ScrollViewDelegate;
class TableView;
class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;
} // namespace engine::extension
