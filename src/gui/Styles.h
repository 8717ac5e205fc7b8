#pragma once
// The application's styles: its own, made to share equal palettes, and the drop-down lists'
// narrow button over it.
class QStyle;

namespace zev::gui {

// Makes the application's style draw equal palettes under one key, so that the style's kept
// pictures of buttons and header sections serve every window.
void UseSharedPalettes();

// The style of drop-down lists: the application's, with the narrow drop-down button of the
// classic platform (16 pixels), so that the text has the room it was designed with (a RUC's
// eleven digits in a list 1370 twips wide), and a plain list opening below the box.
QStyle* ListStyle();

}  // namespace zev::gui
