#pragma once
// The pictures the windows show. A control names a picture file of the system; when the
// family folder has no such file, the program's own picture of that name is shown: the
// diskette and the red cross of the declaration lists and the logo of the About box are
// drawn for this program and built into it (src/gui/images), so a fresh installation shows
// them too.
#include <QPixmap>

#include <string>
#include <string_view>
#include <vector>

namespace zev::gui {

// The picture file `path` (the system's own path text), or else the program's picture of the
// same name; a null pixmap when there is neither.
QPixmap PictureOf(const std::string& path);

// The program's own picture called `name`: a file name whose folder, extension and case do
// not count ("C:\ZEV\0917\DISQUETE.BMP" and "disquete" name the same); null when none.
QPixmap OwnPicture(std::string_view name);

// The names of the program's own pictures.
std::vector<std::string> OwnPictureNames();

}  // namespace zev::gui
