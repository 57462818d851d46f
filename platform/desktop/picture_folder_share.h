#pragma once
// Sharing on the desktop: the picture is moved into the user's pictures
// folder (xdg_folders.h) as "Glimmerbake-<date>-<time>.png" (a number is
// added when that name is taken; an existing file is never replaced).
#include "platform/services/share.h"

namespace gb {

class PictureFolderShare : public ImageShare {
public:
    ShareResult share_png(const std::string& png_file) override;
};

}  // namespace gb
