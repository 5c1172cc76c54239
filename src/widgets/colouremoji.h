#pragma once

namespace Widgets {

class TextView;

// Makes view draw clusters with emoji presentation in the installed colour
// emoji font; with no such font installed the view draws as before.
void DrawEmojiInColour(TextView& view);

}  // namespace Widgets
