#pragma once

#include "view/view_options.h"

namespace switchback {

/// Sets the content up in the running engine, lights and frames it, and saves the picture.
void ViewContent(const ViewOptions& options);

}  // namespace switchback
