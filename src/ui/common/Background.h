#pragma once

class QPainter;
class QRegion;

namespace vocarium {

// The windows' background: slate blue-grey tiles under a soft light over the
// first 600 x 600 pixels from the top-left corner, fading into plain grey
// (128, 128, 128), which fills the rest. Drawn rather than decoded from a
// picture: a 600 x 600 picture costs the start-up several milliseconds to
// decode and over a megabyte to hold.
void paintBackground(QPainter& painter, const QRegion& region);

} // namespace vocarium
