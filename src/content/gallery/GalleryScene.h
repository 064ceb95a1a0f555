#pragma once

namespace content::gallery {

// "gallery": every body style in rows, all playing the same clip; the arrow keys step through
// the clips.
void RegisterGalleryScene();

} // namespace content::gallery
