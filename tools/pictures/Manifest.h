// The picture manifest as the drawing reads it: every picture row with what it says of its
// picture (Spec). Rows that are not pictures (".plist" effects) are left out.
#pragma once

#include "Pictures.h"

#include <string>
#include <vector>

namespace pictures {

// ".png", ".jpg" or ".jpeg" (lower case) for a picture name, else empty.
std::string pictureExtension(const std::string& name);

// Reads the manifest text. A bad row (no size, a name that leaves its folder) is left out
// and a bad member (an unknown kind, glyph or state, a colour that is not "#rrggbb[aa]") is
// ignored, each with a line in problems; false when the text is no manifest at all.
bool readManifest(const std::string& json, std::vector<Spec>& rows, std::vector<std::string>& problems);
bool readManifestFile(const std::string& path, std::vector<Spec>& rows, std::vector<std::string>& problems);

} // namespace pictures
